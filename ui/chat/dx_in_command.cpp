/*
 * Decides what a typed line does before it is sent as chat, and sends the game-master panel's
 * requests. Command separates plain lines, which may play a gesture by a word they contain, from
 * lines starting with a slash, which open the admin panel, play a gesture by its command word or
 * list those words. The panel buttons, connected in Awake, check their widgets and send a request
 * over the connection if there is one.
 */
#include "ui/chat/dx_in_command.h"

#include <algorithm>
#include <charconv>
#include <cstddef>

#include "frontend/data/game_data_manager.h"
#include "models/shared/s_native_id.h"
#include "protocol/messages/requests/game_master_requests.h"
#include "ui/chat/character_emoticon.h"
#include "ui/chat/head_chat_display.h"
#include "ui/chat/i_chat_hud.h"
#include "ui/chat/i_gesture_player.h"
#include "ui/chat/zor_filter.h"

namespace ui {

namespace {

// An empty text counts as blank too, which is why Command may call front() afterwards.
bool IsBlank(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) {
        return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
    });
}

// False when there is no gesture player or it refuses the gesture, so callers go on to the next
// entry.
bool Gesture(std::size_t index) {
    IGesturePlayer* player = IGesturePlayer::Instance.get();
    return player && player->RequireGesture(static_cast<std::uint16_t>(index), true);
}

}  // namespace

void DxInCommand::Awake() {
    instance = this;
    if (executeGI)
        executeGI->onClick.AddListener([this] { GenItemCommand(); });
    if (executeKick)
        executeKick->onClick.AddListener([this] { KickAllCommand(); });
}

bool DxInCommand::IsAdmin() {
    frontend::GameDataManager* data = frontend::GameDataManager::instance.get();
    return data && data->AccountData().getAdminCredential();
}

// A blank line returns false and leaves the input as it is. Without a gesture list, plain lines
// are still sent and the admin command still works.
bool DxInCommand::Command(engine::InputField& input) {
    const std::string text = input.text();
    if (IsBlank(text))
        return false;
    CharacterEmoticon* emotes = CharacterEmoticon::instance.get();
    const auto* list = emotes && emotes->emote ? &emotes->emote->emoticons : nullptr;

    if (text.front() != '/') {
        for (std::size_t i = 0; list && i < list->size(); ++i) {
            const auto& terms = (*list)[i].termList;
            const auto found = ZorFilter::FilterEmoticon(text, terms);
            // The match must be one of this entry's own terms. The first gesture that is accepted
            // ends the search, and the line is sent as chat either way.
            if (found && std::find(terms.begin(), terms.end(), *found) != terms.end() && Gesture(i))
                break;
        }
        return true;
    }

    // For an account without admin rights the command falls through to the gesture lookup like any
    // other word.
    if (text == gameMasterCommand && IsAdmin()) {
        if (IChatHud* hud = IChatHud::Instance.get())
            hud->OpenAdminPanel();
    } else {
        // Drops the slash, so "/wave" is compared as "wave".
        const std::string_view word = std::string_view(text).substr(1);
        for (std::size_t i = 0; list && i < list->size(); ++i) {
            // Returns before the input is cleared, since the caller still has to send this line.
            if (word == (*list)[i].motion && Gesture(i))
                return true;
        }
        // Lists the command word of each gesture in the local chat log; nothing is sent.
        if (text == "/?" && list) {
            if (HeadChatDisplay* chat = HeadChatDisplay::instance.get()) {
                for (const Emoticons& entry : *list)
                    chat->DisplayChatMessage(entry.motion, "LIGHTSKYBLUE");
            }
        }
    }
    // Slash lines that played no gesture, unknown ones included, are removed from the input and
    // not sent.
    input.SetText("");
    return false;
}

std::optional<std::uint16_t> DxInCommand::ParseUInt16(std::string_view text) {
    if (text.empty() ||
        !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    std::uint16_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Overflow shows up as an error: "65535" gives 65535, "65536" gives nothing. Leading zeros are
    // accepted, so "007" gives 7.
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

void DxInCommand::GenItemCommand() {
    const auto Field = [](const engine::Ref<engine::InputField>& field) {
        return field ? ParseUInt16(field->text()) : std::nullopt;
    };
    const auto mainId = Field(genItemMainID);
    const auto subId = Field(genItemSubID);
    const auto quantity = Field(genItemQuantity);
    // One missing, empty or out-of-range field is enough to send nothing.
    if (!mainId || !subId || !quantity)
        return;
    ZOR::Mobile::Server::Shared::Models::Requests::GMGenerateItemRequest request;
    request.ItemId = ZOR::Mobile::GameModels::SNativeID(*mainId, *subId);
    request.Quantity = *quantity;
    if (connection)
        connection->SendMessage(request);
}

void DxInCommand::KickAllCommand() {
    // The switch acts as a confirmation: the button does nothing unless it is on.
    if (!kickAll || !kickAll->isOn())
        return;
    if (connection)
        connection->SendMessage(ZOR::Mobile::Server::Shared::Models::Requests::GameMasterRequests::
                                    GMKickAllUserRequest{});
}

}  // namespace ui
