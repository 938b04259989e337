#pragma once

#include <optional>
#include <string_view>

#include "protocol/messages/enums/chat_type.h"
#include "protocol/messages/enums/response_statuses.h"

// The fixed texts the handlers show or log for the messages, with the colour each is shown in.
// Colours are names of the shared colour table, looked up where the line is shown.
namespace ZOR::Mobile::Server::Shared::MessageTexts {

namespace ColourNames {
inline constexpr std::string_view DISABLE = "DISABLE";
inline constexpr std::string_view PALEGREEN = "PALEGREEN";
inline constexpr std::string_view LIGHTSKYBLUE = "LIGHTSKYBLUE";
inline constexpr std::string_view ORANGE = "ORANGE";
inline constexpr std::string_view DEFAULT = "DEFAULT";
inline constexpr std::string_view PRIVATE = "PRIVATE";
inline constexpr std::string_view AQUAMARINE = "AQUAMARINE";
inline constexpr std::string_view VIOLET = "VIOLET";
inline constexpr std::string_view HOTPINK = "HOTPINK";
inline constexpr std::string_view DARKTURQUOISE = "DARKTURQUOISE";
}  // namespace ColourNames

struct ColouredLine {
    std::string_view Text;
    std::string_view Colour;
    constexpr bool operator==(const ColouredLine&) const = default;
};

// Diagnostics.
inline constexpr std::string_view NotRegistered = "RESPONSE MESSAGE TYPE NOT REGISTERED! ";
inline constexpr std::string_view ValidationLogPrefix = "ValidationResponse => ";
inline constexpr std::string_view ClientIdLogPrefix = "Client ID: ";
inline constexpr std::string_view MobAttackTargetMissing =
    "MobAttackResponseMessage: target == NULL";
inline constexpr std::string_view UpdateStateControllerMissing =
    "UpdateStateBroadcastResponseMessage: controller == NULL";
inline constexpr std::string_view DropItemDefinitionMissing =
    "DropItemResponseMessage() Error: itemData == null";

// Another player in view: {0} the id, {1} the name.
inline constexpr std::string_view NewCharFeedback = "[{0}] New Char: {1}";
inline constexpr std::string_view AvatarNameClientId = " - Client ID: ";

// World entry: the character screen's error label; nothing for Success and
// UserStorageCannotLoad, nor for a value outside the members.
constexpr std::string_view ValidationStatusText(
    Enums::ResponseStatuses::ValidationResponseStatus status) {
    using enum Enums::ResponseStatuses::ValidationResponseStatus;
    switch (status) {
        case InvalidUserCreds:
            return "Invalid User Credentials";
        case AlreadyOnline:
            return "Account already logged in!";
        case InvalidCharSelect:
            return "Invalid Character Select";
        case AlreadyDeleted:
            return "Character Already Deleted";
        case AccountBlocked:
            return "Account Blocked";
        case CharCannotLoad:
            return "Character Cannot Load";
        case AccountNotVerified:
            return "Account not Verified";
        default:
            return {};
    }
}

// How a chat line is shown: Prefix, then the sender's name and ": " unless !ShowsSender,
// then the message; Bubble says whether it also shows over the sender.
struct ChatChannelStyle {
    std::string_view Prefix;
    std::string_view Colour;
    bool Bubble;
    bool ShowsSender;
    constexpr bool operator==(const ChatChannelStyle&) const = default;
};

inline constexpr std::string_view ChatSenderSeparator = ": ";

// Nothing for a channel outside the members.
constexpr std::optional<ChatChannelStyle> ChatChannelStyleOf(Enums::ChatType channel,
                                                             bool isShout) {
    using enum Enums::ChatType;
    switch (channel) {
        case General:
            if (isShout) {
                return ChatChannelStyle{"[Shout]", ColourNames::ORANGE, false, true};
            }
            return ChatChannelStyle{"[General]", ColourNames::DEFAULT, true, true};
        case Whisper:
            return ChatChannelStyle{"[Whisper]", ColourNames::PRIVATE, false, true};
        case Party:
            return ChatChannelStyle{"[Party]", ColourNames::AQUAMARINE, true, true};
        case Guild:
            return ChatChannelStyle{"[Guild]", ColourNames::VIOLET, true, true};
        case Alliance:
            return ChatChannelStyle{"[Alliance]", ColourNames::HOTPINK, true, true};
        case School:
            return ChatChannelStyle{"[Region]", ColourNames::DARKTURQUOISE, true, true};
        case Announcement:
            return ChatChannelStyle{"[Announcement]:", ColourNames::LIGHTSKYBLUE, false, false};
    }
    return std::nullopt;
}

// Growth: {0} the experience difference (received minus held) or the level.
inline constexpr ColouredLine ExperienceCost{"Cost '{0}' Experience.", ColourNames::DISABLE};
inline constexpr ColouredLine ExperienceGain{"Gained '{0}' Experience.", ColourNames::PALEGREEN};
inline constexpr ColouredLine LevelUp{
    "Congratulation you reach level '{0}' ! You may distribute the new stat points.",
    ColourNames::PALEGREEN};

// Items and gold: {0} the amount picked up; the item line is prefix, item name, suffix.
inline constexpr ColouredLine GoldGained{"Gained '{0}' gold.", ColourNames::PALEGREEN};
inline constexpr std::string_view PickUpItemPrefix = "Pick up item '";
inline constexpr std::string_view PickUpItemSuffix = "'.";
inline constexpr std::string_view PickUpItemColour = ColourNames::PALEGREEN;

// Nothing for EMTAKE_FB_OFF, EMTAKE_FB_DISTANCE and values outside the members.
constexpr std::optional<ColouredLine> ItemTakeLine(
    Enums::ResponseStatuses::PlayerItemTakeEnum feedback) {
    using enum Enums::ResponseStatuses::PlayerItemTakeEnum;
    switch (feedback) {
        case EMTAKE_FB_RESERVED:
            return ColouredLine{"Haven't obtain the ownership of the item yet!",
                                ColourNames::DISABLE};
        case EMTAKE_FB_INVEN_ERROR:
            return ColouredLine{"Inventory is Full!", ColourNames::DISABLE};
        case EMTAKE_FB_TOO_EVENT_ITEM:
            return ColouredLine{"Allowed to have 1 event item only.", ColourNames::DISABLE};
        default:
            return std::nullopt;
    }
}

// Trade: each line is prefix, the partner's name, suffix.
inline constexpr std::string_view TradeQuestionPrefix = "Do you wish to trade with '";
inline constexpr std::string_view TradeQuestionSuffix = "'?";
inline constexpr std::string_view TradeAutoDeclinedPrefix = "'";
inline constexpr ColouredLine TradeAutoDeclinedSuffix{
    "' had automatically declined the trade request.", ColourNames::DISABLE};
inline constexpr std::string_view TradeDeclinedPrefix = "'";
inline constexpr ColouredLine TradeDeclinedSuffix{"' had declined the trade request.",
                                                  ColourNames::DISABLE};
inline constexpr std::string_view TradeCompletePrefix = "Trade successfully! with '";
inline constexpr ColouredLine TradeCompleteSuffix{"'", ColourNames::PALEGREEN};
inline constexpr ColouredLine TradeAgreeTime{"Please try to confirm the trade again later.",
                                             ColourNames::DISABLE};

// A value outside the members still ends the trade, after an empty line.
constexpr ColouredLine TradeCancelLine(Enums::ResponseStatuses::TradeCancelTargetEnum reason) {
    using enum Enums::ResponseStatuses::TradeCancelTargetEnum;
    switch (reason) {
        case EMTRADE_CANCEL_NORMAL:
            return {"Trade cancelled!", ColourNames::DISABLE};
        case EMTRADE_CANCEL_OTHER:
            return {"The opposite side had canceled the trade.", ColourNames::DISABLE};
        case EMTRADE_CANCEL_MYINVEN:
            return {"You have not enough inventory space!", ColourNames::DISABLE};
        case EMTRADE_CANCEL_TARINVEN:
            return {"The person you are trading with does not have enough inventory space!",
                    ColourNames::DISABLE};
    }
    return {"", ColourNames::DISABLE};
}

// Item upgrade: a failure shows GrindingFailed, then the destroyed line (which wins) or the
// reset line when the response says so.
inline constexpr ColouredLine GrindingSucceeded{"Upgrade successful!", ColourNames::LIGHTSKYBLUE};
inline constexpr ColouredLine GrindingFailed{"Upgrade failed!", ColourNames::DISABLE};
inline constexpr ColouredLine GrindingTerminated{"Transformation failed in progress.",
                                                 ColourNames::DISABLE};
inline constexpr ColouredLine GrindingReset{
    "Upgrade failed! The level and stats of the item reverted to 0.", ColourNames::DISABLE};

}  // namespace ZOR::Mobile::Server::Shared::MessageTexts
