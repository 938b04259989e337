/*
 * Checks how macro texts are stored as bytes, saved per character and sent from a macro button.
 * The first part calls Write and Read on byte vectors alone, with Stream building the expected
 * bytes by hand. The second part saves and loads a three-entry list through real files and works a
 * button that shares the list's first entry, so an edit on the button shows up in the list. The
 * last test loads the starting texts from the source tree's data folder.
 */
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/application.h"
#include "engine/platform/file_system.h"
#include "tests/client/ui/chat/chat_fixture.h"
#include "ui/chat/chat_macro.h"
#include "ui/chat/chat_macro_file.h"
#include "ui/chat/macro_chat_data_list.h"

namespace {

using Bytes = std::vector<std::uint8_t>;
using Strings = std::vector<std::string>;
using ui::MacroChatDataList;
namespace file = ui::chat_macro_file;

// Builds one stream independently of the writer: 22 fixed bytes, the length, the text and a
// closing 11. "Hello" gives 22 + 1 + 5 + 1 = 29 bytes. The corrupt cases rely on these offsets,
// for example 22 for the length.
Bytes Stream(const std::string& text) {
    Bytes b{0, 1, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 1, 0, 0, 0, 0, 0, 0, 0, 6, 1, 0, 0, 0};
    // One length byte is enough only up to 127 bytes of text; longer texts need the multi-byte
    // form tested below.
    b.push_back(static_cast<std::uint8_t>(text.size()));
    b.insert(b.end(), text.begin(), text.end());
    b.push_back(11);
    return b;
}

TEST(ChatMacroFile, GoldenBytesOfOneStream) {
    const Bytes bytes = file::Write({"Hello"});
    EXPECT_EQ(bytes.size(), 29u);
    EXPECT_EQ(bytes, Stream("Hello"));
}

TEST(ChatMacroFile, LongTextsTakeAMultiByteLength) {
    const std::string text(300, 'a');
    const Bytes bytes = file::Write({text, ""});
    // Lower seven bits go first: 300 is 2 * 128 + 44, and 44 with the high bit set is 0xAC. The
    // remaining 2 fills the next byte.
    EXPECT_EQ(bytes[22], 0xAC);  // 300 = 0b10'0101100
    EXPECT_EQ(bytes[23], 0x02);
    // The empty second text comes back only if the reader stepped over exactly 300 bytes and the
    // closing byte.
    const auto read = file::Read(bytes, 2);
    EXPECT_TRUE(read.intact);
    EXPECT_EQ(read.texts, (Strings{text, ""}));
}

// One damaged input with the texts that must survive it.
struct Corrupt {
    const char* name;
    Bytes bytes;
    Strings texts;  // what is kept
};

class ChatMacroFileCorrupt : public ::testing::TestWithParam<Corrupt> {};

TEST_P(ChatMacroFileCorrupt, KeepsTheCompleteStreamsBeforeTheFault) {
    // The limit of 3 exceeds the complete streams in every case, so reading goes on into the
    // damaged part instead of stopping before it.
    const auto read = file::Read(GetParam().bytes, 3);
    EXPECT_FALSE(read.intact);
    EXPECT_EQ(read.texts, GetParam().texts);
}

Bytes Concat(Bytes a, const Bytes& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}
Bytes Changed(Bytes b, std::size_t at, std::uint8_t value) {
    b[at] = value;
    return b;
}
// Meant for shortening: a size above the current length would append zeros.
Bytes Cut(Bytes b, std::size_t size) {
    b.resize(size);
    return b;
}

// Streams before the damage are kept, and a partly read text is dropped: "abcd" cut to 24 bytes
// has one letter left and yields nothing. A length of 100 is refused because just three bytes
// follow it. Lengths may use at most five groups of seven bits, and the fifth is limited too: 0x08
// there means 8 shifted by 28, which is 2^31 and one more than a signed 32-bit number holds.
const Corrupt corrupt[] = {
    {"CutInTheHeader", Concat(Stream("ab"), Cut(Stream("cd"), 10)), {"ab"}},
    {"CutInTheText", Cut(Stream("abcd"), 24), {}},
    {"NoMessageEnd", Cut(Stream("abcd"), 26), {}},
    {"WrongRecordType", Changed(Stream("ab"), 17, 7), {}},
    {"WrongRootId", Changed(Stream("ab"), 1, 2), {}},
    {"LengthBeyondTheBytesLeft", Changed(Stream("ab"), 22, 100), {}},
    {"LengthOfMoreThanFiveGroups",
     Concat(Cut(Stream(""), 22), Bytes{0x80, 0x80, 0x80, 0x80, 0x80, 0x01, 11}),
     {}},
    {"FifthLengthGroupTooLarge",
     Concat(Cut(Stream(""), 22), Bytes{0x80, 0x80, 0x80, 0x80, 0x08, 11}),
     {}},
    {"GarbageAfterAStream", Concat(Stream("ok"), Bytes{1, 2, 3}), {"ok"}},
};

INSTANTIATE_TEST_SUITE_P(Files, ChatMacroFileCorrupt, ::testing::ValuesIn(corrupt),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ChatMacroFile, FewerStreamsThanButtonsIsNoFault) {
    const auto read = file::Read(Stream("one"), 3);
    EXPECT_TRUE(read.intact);
    EXPECT_EQ(read.texts, Strings{"one"});
    // In the opposite case, more streams than requested, the surplus is left out of the result.
    EXPECT_EQ(file::Read(file::Write({"a", "b", "c"}), 2).texts, (Strings{"a", "b"}));
}

// Provides a list with three known texts and one working macro button, placed on the canvas of the
// chat fixture.
class ChatMacros : public fixtures::Chat {
protected:
    ChatMacros() {
        // The id becomes the folder name in Path. It mixes letters of both cases, digits, an
        // underscore and a hyphen, all of which must be accepted.
        data->SelectData().m_id = "char_01-A";
        for (const char* text : {"Hi all", "Need help", "Thanks"}) {
            auto entry = std::make_shared<ui::MacroChatData>();
            entry->buttonText = text;
            list->chatMacro.push_back(entry);
        }
        auto* canvas = driver.Find("Canvas");
        auto& rect = engine::RectTransform::Create("Macro", &engine::RectTransform::Of(*canvas));
        rect.SetSizeDelta({120, 60});
        rect.SetAnchoredPosition({0, -300});
        rect.gameObject().AddComponent<engine::Image>();
        // The object stays inactive while it is put together, so the macro wakes with its label,
        // input field and entry already set.
        rect.gameObject().SetActive(false);
        rect.gameObject().AddComponent<engine::Button>();
        macro = rect.gameObject().AddComponent<ui::ChatMacro>();
        auto& caption = engine::RectTransform::Create("Caption", &rect);
        macro->buttonText = caption.gameObject().AddComponent<engine::Label>();
        // Keeps the caption from catching the tap that is meant for the button beneath it.
        macro->buttonText->raycastTarget = false;
        auto& edit = engine::RectTransform::Create("Edit", &rect);
        edit.SetSizeDelta({120, 60});
        edit.gameObject().AddComponent<engine::Image>();
        macro->inputField = edit.gameObject().AddComponent<engine::InputField>();
        macro->ChatInputField = chatInput;
        // Shares the entry instead of copying its text, which is why an edit on the button can be
        // read back from the list.
        macro->buttonData = list->chatMacro[0];
        rect.gameObject().SetActive(true);
    }

    // Has to match the place Save writes to, since tests read and write this file directly.
    std::string Path() const {
        return engine::Application::persistentDataPath() + "/char_01-A/chatMacro.save";
    }
    Strings Texts() const {
        Strings out;
        for (const auto& entry : list->chatMacro)
            out.push_back(entry->buttonText);
        return out;
    }

    std::shared_ptr<MacroChatDataList> list = std::make_shared<MacroChatDataList>();
    ui::ChatMacro* macro = nullptr;
};

TEST_F(ChatMacros, FirstStartKeepsTheAssetTextsAndAQuitWritesOneStreamPerButton) {
    list->Load();
    EXPECT_TRUE(log.Contains("No saved data found."));
    EXPECT_EQ(Texts(), (Strings{"Hi all", "Need help", "Thanks"}));
    list->Save();
    EXPECT_EQ(engine::File::ReadAllBytes(Path()),
              Concat(Concat(Stream("Hi all"), Stream("Need help")), Stream("Thanks")));
    // Clear replaces the texts in memory but leaves the file alone, so the Load below proves that
    // the texts come from disk.
    list->Clear();
    EXPECT_EQ(Texts(), (Strings{"HOLD TO EDIT", "HOLD TO EDIT", "HOLD TO EDIT"}));
    list->Load();
    EXPECT_EQ(Texts(), (Strings{"Hi all", "Need help", "Thanks"}));
}

TEST_F(ChatMacros, RoundTripOfNonAsciiAndEmptyTexts) {
    // Nine characters but 15 bytes in UTF-8, so a length counted in characters would cut the text.
    list->chatMacro[0]->buttonText = "Grüße, 世界";
    // A saved empty text must return as empty and not leave the placeholder set by Clear.
    list->chatMacro[1]->buttonText = "";
    list->Save();
    list->Clear();
    list->Load();
    EXPECT_EQ(Texts(), (Strings{"Grüße, 世界", "", "Thanks"}));
}

TEST_F(ChatMacros, ShortOrDamagedFileKeepsTheRemainingTexts) {
    // Nothing has been saved yet in this test, so the character's folder has to be created before
    // the file.
    engine::Directory::CreateDirectory(engine::Path::GetDirectoryName(Path()));
    // The second stream ends at byte 20, inside its fixed start. Only the first entry is replaced;
    // the others keep what they had.
    engine::File::WriteAllBytes(Path(), Concat(Stream("first"), Cut(Stream("second"), 20)));
    list->Load();
    EXPECT_EQ(Texts(), (Strings{"first", "Need help", "Thanks"}));
    EXPECT_TRUE(log.Contains("damaged"));
}

TEST_F(ChatMacros, ACharacterIdThatCouldNameAnotherFolderIsRefused) {
    for (const char* id : {"../evil", "a/b", "", "a b", "..", "ä"}) {
        data->SelectData().m_id = id;
        // Clearing the log in each round ties the "refused" message to the current id.
        log.Clear();
        list->Save();
        list->Load();
        EXPECT_TRUE(log.Contains("refused")) << id;
    }
    EXPECT_TRUE(engine::Directory::GetFiles(engine::Application::persistentDataPath()).empty());
    EXPECT_FALSE(engine::Directory::Exists(engine::Application::persistentDataPath() + "/evil"));
}

TEST_F(ChatMacros, ButtonShowsItsTextAndATapSendsItOnTheSelectedChannel) {
    EXPECT_EQ(macro->buttonText->text(), "Hi all");
    EXPECT_FALSE(macro->inputField->gameObject().activeSelf());
    chatInput->SetText("half typed");
    driver.Tap("Canvas/Macro");
    // The recorded form is channel, text in brackets, then the whisper target, which is empty for
    // ordinary lines.
    EXPECT_EQ(connection->sent, Strings{"General [Hi all] to []"});
    EXPECT_EQ(chatInput->text(), "");
}

TEST_F(ChatMacros, HoldOfLessThanASecondSendsAndOfASecondEdits) {
    driver.Hold("Canvas/Macro", 0.9);
    EXPECT_EQ(connection->sent.size(), 1u);
    EXPECT_FALSE(macro->isBeingEdited);
    driver.Hold("Canvas/Macro", 1.0);
    // The count is still 1 from the shorter hold, so the full second opened the editor without
    // sending.
    EXPECT_EQ(connection->sent.size(), 1u);
    EXPECT_TRUE(macro->isBeingEdited);
    EXPECT_FALSE(macro->buttonText->gameObject().activeSelf());
    EXPECT_TRUE(macro->inputField->gameObject().activeSelf());
    EXPECT_TRUE(macro->inputField->isFocused());
    macro->inputField->SetText("New text");
    macro->inputField->DeactivateInputField();
    // The test ends the edit itself by calling the handler, which updates both the label and the
    // shared list entry.
    macro->OnEndEdit(macro->inputField->text());
    EXPECT_FALSE(macro->isBeingEdited);
    EXPECT_EQ(macro->buttonText->text(), "New text");
    EXPECT_EQ(list->chatMacro[0]->buttonText, "New text");
    EXPECT_TRUE(macro->buttonText->gameObject().activeSelf());
    EXPECT_FALSE(macro->inputField->gameObject().activeSelf());
}

TEST_F(ChatMacros, OnTheWhisperChannelTheInputKeepsTheRememberedName) {
    channel->SetWhisperSection();
    chat->SetWhisperChatName("Zoë");
    driver.Tap("Canvas/Macro");
    // The input is set up for a further whisper to the remembered name, while the macro's own line
    // goes out without a target.
    EXPECT_EQ(chatInput->text(), "@Zoë ");
    EXPECT_EQ(macro->buttonText->text(), "Hi all");
    EXPECT_EQ(connection->sent, Strings{"Whisper [Hi all] to []"});
}

TEST_F(ChatMacros, SpecialCharactersStopAMacroAndAnEmptyOneSendsAnEmptyLine) {
    macro->buttonText->SetText("a#b");
    macro->OnButtonClick();
    EXPECT_TRUE(connection->sent.empty());
    macro->buttonText->SetText("");
    macro->OnButtonClick();
    EXPECT_EQ(connection->sent, Strings{"General [] to []"});
    // Typed into the chat input, this command requests a gesture; sent from a macro it must not.
    macro->buttonText->SetText("/dance");
    macro->OnButtonClick();
    EXPECT_TRUE(gestures->requests.empty());
}

}  // namespace

namespace {

TEST(ChatMacroAsset, ShippedStartingTextsLoadAndPublishTheList) {
    engine::testing::Stepper::Options shipped;
    // Points the engine at the real data folder, so this test fails if the starting texts there
    // are missing or empty.
    shipped.dataPath = std::string(ZOR_SOURCE_DIR) + "/data";
    engine::testing::Stepper stepper{shipped};
    const auto list = ui::MacroChatDataList::FromAsset();
    ASSERT_FALSE(list->chatMacro.empty());
    // The published instance is a weak reference, so the local list has to stay alive for this
    // comparison.
    EXPECT_EQ(ui::MacroChatDataList::instance.lock(), list);
    for (const auto& entry : list->chatMacro)
        EXPECT_FALSE(entry->buttonText.empty());
}

}  // namespace
