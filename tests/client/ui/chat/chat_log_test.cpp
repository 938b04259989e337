/*
 * Feeds chat lines to the chat display and checks where they end up: the channel tabs, the mini
 * chat and the bubbles over the units' heads. Lines arrive either through Receive, which queues a
 * server response and runs a step, or by calling the display directly. Bubble expiry depends on
 * the time the tests advance through the stepper. The last tests cover the single display instance
 * and the channel selector that decides which tab gets an extra copy.
 */
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/event_system.h"
#include "net/client.h"
#include "net/thread_manager.h"
#include "protocol/messages/responses/world_responses.h"
#include "tests/client/ui/chat/chat_fixture.h"
#include "ui/dialog/ui_text_control.h"

namespace {

using Strings = std::vector<std::string>;
using ChatType = ui::ButtonActivator::ChatType;
using ZOR::Mobile::Server::Shared::Models::Responses::GeneralChatResponse;

class ChatLog : public fixtures::Chat {
protected:
    // The name carries markup so that each expected string shows whether it was escaped. Id 2 is
    // the one the tests pass as sender.
    ChatLog() { other = AddPlayer(2, "<b>Zoë</b>"); }

    // A received line as the socket worker hands it over, applied in the next physics step.
    void Receive(std::uint16_t id, ChatType type, std::string message, bool shout = false) {
        auto m = std::make_shared<GeneralChatResponse>();
        m->ClientId = id;
        m->ChatType = type;
        m->IsShout = shout;
        m->SenderName = "<b>Zoë</b>";
        m->Message = std::move(message);
        // The lambda copies the shared pointer, so the response outlives this scope until the
        // queue runs it. Without the step below, the expectations would run before the line is
        // applied.
        net::ThreadManager::ExecuteOnMainThread([m] { net::Client::OnMessageReceived(m); });
        stepper.Step();
    }

    world::Unit* other = nullptr;
};

TEST_F(ChatLog, ReceivedLinesReachGeneralMiniChatAndTheSelectedTabEscapedOnce) {
    // Selecting Party makes tab 2 receive a copy besides General (tab 0) and the mini chat.
    channel->SetChatSection(static_cast<std::int32_t>(ChatType::Party));
    Receive(2, ChatType::Party, "1 < 2 & <i>x</i>");
    // Less-than signs and ampersands are replaced while greater-than signs stay as they are. A
    // second escaping pass would show up as a doubled ampersand entity.
    const Strings written{"[Party]&lt;b>Zoë&lt;/b>: 1 &lt; 2 &amp; &lt;i>x&lt;/i>"};
    EXPECT_EQ(Lines(Tab(0), false), written);
    EXPECT_EQ(Lines(MiniChat(), false), written);
    EXPECT_EQ(Lines(Tab(2), false), written);
    EXPECT_EQ(Lines(Tab(2)), Strings{"[Party]<b>Zoë</b>: 1 < 2 & <i>x</i>"});
    for (std::size_t tab : {1, 3, 4, 5, 6})
        EXPECT_EQ(Tab(tab)->childCount(), 0u) << tab;
    EXPECT_TRUE(background->enabled());
    const auto* label = Tab(0)->GetChild(0)->GetChild(0)->GetComponent<engine::Label>();
    EXPECT_EQ(label->color, ui::UITextControl::AQUAMARINE);
    // The bubble omits the channel prefix and puts the coloured name on its own line.
    EXPECT_EQ(BubbleText(other),
              "<color=green>&lt;b>Zoë&lt;/b></color>\n1 &lt; 2 &amp; &lt;i>x&lt;/i>");
}

TEST_F(ChatLog, GeneralSelectedAddsNoThirdCopyAndShoutsHaveNoBubble) {
    Receive(2, ChatType::General, "hey", true);
    EXPECT_EQ(Lines(Tab(0)), Strings{"[Shout]<b>Zoë</b>: hey"});
    // General is both the standing target and the selected tab here, so a copy per role would give
    // two children.
    EXPECT_EQ(Tab(0)->childCount(), 1u);
    EXPECT_FALSE(BubbleShown(other));
}

TEST_F(ChatLog, EachTabKeepsTheNewestTwoHundredLines) {
    channel->SetChatSection(static_cast<std::int32_t>(ChatType::Whisper));
    for (int i = 0; i < 205; ++i)
        chat->DisplayChatMessage("line " + std::to_string(i), "WHITE");
    for (engine::GameObject* tab : {Tab(0), Tab(1), MiniChat()}) {
        const Strings lines = Lines(tab);
        ASSERT_EQ(lines.size(), ui::HeadChatDisplay::MaxLines);
        EXPECT_EQ(lines.front(), "line 5");
        EXPECT_EQ(lines.back(), "line 204");
    }
    // The texts above are right at once; the raw child count is compared only after a step.
    stepper.Step();
    EXPECT_EQ(Tab(0)->childCount(), ui::HeadChatDisplay::MaxLines);
}

TEST_F(ChatLog, TwoLinesWithinTenSecondsKeepTheBubbleTenSecondsAfterTheSecond) {
    chat->ChatDisplay(2, "one", "line one", "WHITE");
    stepper.StepSeconds(6);
    chat->ChatDisplay(2, "two", "line two", "WHITE");
    // Now 12 seconds after the first line but 6 after the second, so the bubble stays only if the
    // second line restarted the time. The next 4.1 seconds bring it to 10.1.
    stepper.StepSeconds(6);
    EXPECT_TRUE(BubbleShown(other));
    EXPECT_FALSE(PlateShown(other));
    EXPECT_EQ(BubbleText(other), "<color=green>&lt;b>Zoë&lt;/b></color>\ntwo");
    stepper.StepSeconds(4.1);
    EXPECT_FALSE(BubbleShown(other));
    EXPECT_TRUE(PlateShown(other));
}

TEST_F(ChatLog, NoticesAndAbsentPlayersGetNoBubbleAndAVanishedUnitIsLeftAlone) {
    chat->ChatDisplay(ui::HeadChatDisplay::NoBubble, "", "notice", "PALEGREEN");
    // No unit has id 77, yet the line still has to reach the log.
    chat->ChatDisplay(77, "who", "line", "WHITE");
    EXPECT_EQ(Lines(Tab(0)), (Strings{"notice", "line"}));
    chat->ChatDisplay(2, "bye", "line", "WHITE");
    handler->RemovePlayer(2);
    engine::Object::Destroy(&other->gameObject());
    // Eleven seconds run past the bubble's ten-second end, when the display must cope with a unit
    // that is already destroyed.
    stepper.StepSeconds(11);
    EXPECT_EQ(Tab(0)->childCount(), 3u);
}

TEST_F(ChatLog, ALaterCopyRemovesItself) {
    auto* second = engine::GameObject::Create("Second");
    second->AddComponent<ui::HeadChatDisplay>();
    stepper.Step();
    EXPECT_EQ(second->GetComponent<ui::HeadChatDisplay>(), nullptr);
    EXPECT_EQ(ui::HeadChatDisplay::instance.get(), chat);
    EXPECT_EQ(ui::IHeadChatDisplay::Instance.get(), chat);
}

TEST_F(ChatLog, SelectorArrowsStopAtTheEndsAndShowOneTab) {
    driver.Tap("Canvas/Left");
    EXPECT_EQ(channel->chatType, ChatType::General);
    EXPECT_EQ(channel->chatTypePlaceHolder->text(), "Type here to chat on GENERAL...");
    channel->SetChatSection(5);
    EXPECT_EQ(channel->chatTypePlaceHolder->text(), "Type here to chat on SCHOOL...");
    // From 5 the first tap reaches 6, the last section, and the second tap must leave it there.
    driver.Tap("Canvas/Right");
    driver.Tap("Canvas/Right");
    EXPECT_EQ(channel->chatType, ChatType::Announcement);
    for (std::size_t i = 0; i < 7; ++i)
        EXPECT_EQ(Tab(i)->activeSelf(), i == 6) << i;
    // An index below the range is clamped to 0.
    channel->SetChatSection(-3);
    EXPECT_EQ(channel->chatTypeEnum, 0);
    chat->SetWhisperSection();
    EXPECT_EQ(chat->chatType(), ChatType::Whisper);
}

TEST_F(ChatLog, QuickEmoteShowsWhileTheSelectorIsHeld) {
    auto* quick = channel->_quickEmote.get();
    engine::EventSystem::current().SetSelectedGameObject(&channel->gameObject());
    channel->isPressed = true;
    stepper.Step();
    EXPECT_TRUE(quick->activeSelf());
    // The selector remains the selected object, so releasing the press alone has to hide the
    // emotes.
    channel->isPressed = false;
    stepper.Step();
    EXPECT_FALSE(quick->activeSelf());
}

}  // namespace
