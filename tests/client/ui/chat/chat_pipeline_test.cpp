/*
 * Types lines into the chat input and follows each one through the command check, word masking,
 * sending, local display and gestures. A table covers single lines, each starting from a fresh
 * fixture with its own selected channel. The tests after it cover what one line does to other
 * parts: the remembered whisper name, the bubble over the own head, and the administrator panel.
 * The name check, which uses the same word filter, comes last.
 */
#include <string>
#include <vector>

#include "tests/client/ui/chat/chat_fixture.h"

namespace {

using Strings = std::vector<std::string>;
using ChatType = ui::ButtonActivator::ChatType;

// One typed line with all its expected effects. Empty lists are checked too: they demand that
// nothing was sent, shown or requested.
struct Row {
    const char* name;
    ChatType selected;
    const char* typed;
    bool sentAsChat;  // the command check's answer
    Strings sent;
    Strings shown;  // the General tab, markup removed
    Strings gestures;
    // Null skips the check, so rows without a value say nothing about the input.
    const char* inputAfter = nullptr;  // for lines the command check kept back
};

// Adds two present players as whisper targets. The second name contains a banned word, to show
// that the target is read before masking.
class ChatPipeline : public fixtures::Chat, public ::testing::WithParamInterface<Row> {
protected:
    ChatPipeline() {
        AddPlayer(2, "Zoë");
        AddPlayer(4, "badguy");
        // Gesture 2 is "/sit": it is still requested, but the refusal keeps the line from being
        // sent.
        gestures->refused = {2};
    }
};

TEST_P(ChatPipeline, SendsShowsAndGestures) {
    const Row& row = GetParam();
    // The channel must be chosen before Say, because it decides where the line goes.
    channel->SetChatSection(static_cast<std::int32_t>(row.selected));
    EXPECT_EQ(Say(row.typed), row.sentAsChat);
    EXPECT_EQ(connection->sent, row.sent);
    EXPECT_EQ(Lines(Tab(0)), row.shown);
    EXPECT_EQ(gestures->requests, row.gestures);
    if (row.inputAfter) {
        EXPECT_EQ(chatInput->text(), row.inputAfter);
    }
}

// Masking writes one star per character: "BaDyy" becomes three stars and "yy", and the five-letter
// non-ASCII word gets five stars although it takes six bytes. In "worsebad" just "bad" is masked,
// since one list entry is applied per word. An ordinary line keeps its double spaces, while a
// whisper's text comes out with single ones. A whisper needs a present name followed by text;
// otherwise the whole line goes to the selected channel. General lines and targeted whispers show
// at once, but School lines are sent without a local copy.
const Row rows[] = {
    {"Blank", ChatType::General, "   ", false, {}, {}, {}, "   "},
    {"GestureWordInALine",
     ChatType::General,
     "why hello there",
     true,
     {"General [why hello there] to []"},
     {"[General]Me: why hello there"},
     {"0 typed"}},
    {"TermsStoredInCapitalsNeverMatch",
     ChatType::General,
     "party time",
     true,
     {"General [party time] to []"},
     {"[General]Me: party time"},
     {}},
    {"BannedWordMaskedOverItsOwnLettersWhateverTheCase",
     ChatType::General,
     "xxBaDyy  WORSE",
     true,
     {"General [xx***yy  *****] to []"},
     {"[General]Me: xx***yy  *****"},
     {}},
    {"OnlyTheFirstBannedWordOfTheListIsMaskedInAWord",
     ChatType::General,
     "worsebad",
     true,
     {"General [worse***] to []"},
     {"[General]Me: worse***"},
     {}},
    {"NonAsciiBannedWordMaskedPerCodePoint",
     ChatType::General,
     "ÄRGERlich",
     true,
     {"General [*****lich] to []"},
     {"[General]Me: *****lich"},
     {}},
    {"SpecialCharacterDropsTheLine", ChatType::General, "a#b", true, {}, {}, {}},
    {"WhisperToAPresentPlayerOnAnyChannel",
     ChatType::Guild,
     "@Zoë  hi  bad",
     true,
     {"Whisper [hi ***] to [Zoë]"},
     {"[Whisper to Zoë]: hi ***"},
     {"0 typed"}},
    {"WhisperTargetAsTyped",
     ChatType::General,
     "@zoë hey",
     true,
     {"Whisper [hey] to [zoë]"},
     {"[Whisper to zoë]: hey"},
     {}},
    {"WhisperTargetReadBeforeMasking",
     ChatType::General,
     "@badguy bad",
     true,
     {"Whisper [***] to [badguy]"},
     {"[Whisper to badguy]: ***"},
     {}},
    {"AtLineToAnAbsentNameIsOrdinaryOnGeneral",
     ChatType::General,
     "@Nobody hey",
     true,
     {"General [@Nobody hey] to []"},
     {"[General]Me: @Nobody hey"},
     {}},
    {"AtLineToAnAbsentNameOnWhisperGoesWithoutTarget",
     ChatType::Whisper,
     "@Nobody hey",
     true,
     {"Whisper [@Nobody hey] to []"},
     {},
     {}},
    {"NameAloneIsNoWhisper", ChatType::Whisper, "@Zoë", true, {"Whisper [@Zoë] to []"}, {}, {}},
    {"OtherChannelsWaitForTheServer",
     ChatType::School,
     "bad news",
     true,
     {"School [*** news] to []"},
     {},
     {}},
    {"OwnMarkupShownLiterally",
     ChatType::General,
     "<b>x</b> &amp;",
     true,
     {"General [<b>x</b> &amp;] to []"},
     {"[General]Me: <b>x</b> &amp;"},
     {}},
    {"QuestionMarkListsGestureCommands",
     ChatType::General,
     "/?",
     false,
     {},
     {"wave", "dance", "sit"},
     {},
     ""},
    {"GestureCommandIsSentAsALine",
     ChatType::General,
     "/dance",
     true,
     {"General [/dance] to []"},
     {"[General]Me: /dance"},
     {"1 typed"}},
    {"RefusedGestureCommandIsCleared", ChatType::General, "/sit", false, {}, {}, {"2 typed"}, ""},
    {"UnknownCommandIsCleared", ChatType::General, "/jump", false, {}, {}, {}, ""},
    {"GameMasterCommandWithoutTheFlag", ChatType::General, "/gm", false, {}, {}, {}, ""},
};

INSTANTIATE_TEST_SUITE_P(Lines, ChatPipeline, ::testing::ValuesIn(rows),
                         [](const auto& info) { return std::string(info.param.name); });

using ChatSend = fixtures::Chat;

TEST_F(ChatSend, WhisperRemembersTheNameAndBlankLinesKeepIt) {
    AddPlayer(2, "Zoë");
    EXPECT_TRUE(Say("@Zoë hi"));
    EXPECT_EQ(chat->GetWhisperChatName(), "Zoë");
    EXPECT_EQ(chat->whisperChatName(), "Zoë");
    // The name is absent, so this goes out as an ordinary line and the remembered name stays.
    EXPECT_TRUE(Say("@Nobody hi"));
    EXPECT_EQ(chat->GetWhisperChatName(), "Zoë");
    // The overload taking an object stores the name of the unit on it; the object passed below has
    // none to give, which empties the name.
    chat->SetWhisperChatName(&own->gameObject());
    EXPECT_EQ(chat->GetWhisperChatName(), "Me");
    chat->SetWhisperChatName(services);
    EXPECT_EQ(chat->GetWhisperChatName(), "");
}

// No server response is fed in here, so both the bubble and the log line come from sending alone.
// The name plate gives way to the bubble.
TEST_F(ChatSend, OwnGeneralLineShowsAsABubbleOverTheOwnHead) {
    EXPECT_TRUE(Say("hi <there>"));
    EXPECT_TRUE(BubbleShown(own));
    EXPECT_FALSE(PlateShown(own));
    EXPECT_EQ(BubbleText(own), "<color=green>Me</color>\nhi &lt;there>");
    EXPECT_EQ(Lines(Tab(0), false), Strings{"[General]Me: hi &lt;there>"});
    EXPECT_EQ(hud->calls, Strings{"OpenChatBox"});
}

TEST_F(ChatSend, GameMasterCommandOpensThePanelForAnAdministrator) {
    data->AccountData().is_admin = true;
    // False even for an administrator, because the answer tells whether the line went out as chat;
    // the command is handled locally and the input cleared.
    EXPECT_FALSE(Say("/gm"));
    EXPECT_EQ(hud->calls, Strings{"OpenAdminPanel"});
    EXPECT_EQ(chatInput->text(), "");
    EXPECT_TRUE(connection->sent.empty());
}

TEST_F(ChatSend, NameCheckRefusesBannedWordsInAnyWord) {
    EXPECT_TRUE(filter->FilterIGN("Good Name"));
    // The banned word sits inside the second word and in other letter case, so neither word
    // borders nor case may hide it.
    EXPECT_FALSE(filter->FilterIGN("Mr BADman"));
    EXPECT_FALSE(filter->FilterIGN("Ärgerlich"));
    EXPECT_EQ(ui::INameFilter::Instance.get(), filter);
}

}  // namespace
