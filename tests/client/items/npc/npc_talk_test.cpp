/*
 * Runs the NPC talk dialog from opening to each kind of answer. The fixture registers a two-page
 * talk as a resource, points the NPC at it and opens it through INpcTalk::Instance. NextPage
 * answers switch the page by id, while Function answers open the shop or the locker, or leave the
 * talk. Opening also loads the NPC's first shop list and labels the shop tabs, which the shop
 * answer then relies on. The last test reads the talk from the data folder instead.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "engine/core/resources.h"
#include "engine/testing/stepper.h"
#include "items/npc/npc_talk_dialog.h"
#include "tests/client/items/panels/panels_fixture.h"

namespace {

using items::NpctalkObject;
using items::TalkAnswer;
using items::TalkBasicDesc;
using items::TalkConversation;
using items::TalkType;

// The function is filled in even for NextPage answers, where it defaults to Open_Locker. The
// dialog must therefore go by actionType first: "More" has to turn the page, not open the locker.
TalkAnswer Answer(const char* caption, TalkType type, int data = 0,
                  TalkBasicDesc function = TalkBasicDesc::Open_Locker) {
    TalkAnswer answer;
    answer.answer = caption;
    answer.actionType = type;
    answer.actionData = data;
    answer.function = function;
    return answer;
}

// Wraps one page as one entry of a talk. NextPage refers to the id, not to the position, so data 2
// leads to the entry at position 1.
items::BasicConversation Page(int id, const char* text, std::vector<TalkAnswer> answers) {
    TalkConversation page;
    page.id = id;
    page.conversation = text;
    page.answer = std::move(answers);
    return items::BasicConversation{{page}};
}

class NpcTalk : public fixtures::Panels {
protected:
    NpcTalk() {
        auto talk = std::make_shared<NpctalkObject>();
        talk->basic.push_back(
            Page(1, "Hello.",
                 {Answer("Wares", TalkType::Function, 0, TalkBasicDesc::Shop),
                  Answer("Storage", TalkType::Function, 0, TalkBasicDesc::Open_Locker),
                  Answer("More", TalkType::NextPage, 2), Answer("Nowhere", TalkType::NextPage, 99),
                  Answer("Heal", TalkType::Function, 0, TalkBasicDesc::Heal),
                  Answer("Bye", TalkType::Function, 0, TalkBasicDesc::Exit)}));
        talk->basic.push_back(Page(2, "Greenvale.", {Answer("Back", TalkType::NextPage, 1)}));
        engine::Resources::RegisterAsset("Talk/Test", talk);
        npc->talkFile = "Talk/Test";
        // The second list is loaded on purpose, so the opening test can see it replaced by the
        // first.
        holder->inventoryNPC->LoadByte(&npc->crowSale[1]);
    }

    // Opens the talk from the crow object and runs one frame before the caller looks at the
    // dialog. A failed ASSERT leaves only this helper, not the calling test.
    void Open() {
        ASSERT_TRUE(items::INpcTalk::Instance);
        items::INpcTalk::Instance.get()->OpenNpcTalk(crowObject->gameObject());
        stepper.Step();
    }
    // The captions of the answer buttons shown, in order.
    std::vector<std::string> Captions() {
        std::vector<std::string> out;
        auto& answers = driver.Get("Canvas/HUD/NpcTalk/DialogBox/Answers");
        for (std::size_t k = 0; k < answers.childCount(); ++k) {
            auto* button = answers.GetChild(k);
            // Inactive buttons are skipped because they can remain as children without belonging
            // to the shown page.
            if (button->activeSelf())
                out.push_back(
                    button->GetChild(0)->GetChild(1)->GetComponent<engine::Label>()->text());
        }
        return out;
    }
    // Taps the centre of the first active button with this caption, so the answer travels through
    // the input path rather than a direct call. It returns right after the tap, since the answer
    // may have changed the buttons being walked. An unknown caption fails the test.
    void Choose(const std::string& caption) {
        auto& answers = driver.Get("Canvas/HUD/NpcTalk/DialogBox/Answers");
        for (std::size_t k = 0; k < answers.childCount(); ++k) {
            auto* button = answers.GetChild(k);
            if (button->activeSelf() &&
                button->GetChild(0)->GetChild(1)->GetComponent<engine::Label>()->text() ==
                    caption) {
                driver.TapAt(driver.CenterOf(*button));
                stepper.Step();
                return;
            }
        }
        FAIL() << "no answer " << caption;
    }
    std::string Message() { return driver.LabelText("Canvas/HUD/NpcTalk/DialogBox/Message"); }
};

TEST_F(NpcTalk, OpeningShowsTheFirstPageAndTheShopTabs) {
    Open();
    EXPECT_TRUE(items::INpcTalk::Instance.get()->NpcTalkOpen());
    EXPECT_FALSE(hub->mainView->enabled());
    EXPECT_EQ(driver.LabelText("Canvas/HUD/NpcTalk/DialogBox/Name"), "Mira");
    EXPECT_EQ(Message(), "Hello.");
    EXPECT_EQ(Captions(),
              (std::vector<std::string>{"Wares", "Storage", "More", "Nowhere", "Heal", "Bye"}));
    EXPECT_EQ(hub->npcTabIndex, 0);
    // Sword comes from the first list; the second one, loaded by the fixture, starts with Arrow.
    EXPECT_EQ(holder->inventoryNPC->GetSlots()[0].item.mainId, Sword);
    EXPECT_EQ(holder->inventoryNPC->GetSlots()[1].item.mainId, Potion);
    EXPECT_EQ(driver.LabelText("Canvas/HUD/NPC/Tab0/Text"), "Arms");
    EXPECT_EQ(driver.LabelText("Canvas/HUD/NPC/Tab1/Text"), "Supplies");
    EXPECT_TRUE(hub->npcTabs[1]->IsInteractable());
    // The NPC has two lists, so the third tab is disabled and its caption blank.
    EXPECT_FALSE(hub->npcTabs[2]->IsInteractable());
    EXPECT_EQ(driver.LabelText("Canvas/HUD/NPC/Tab2/Text"), "");
}

TEST_F(NpcTalk, PagesLeadToOneAnotherAndAMissingPageChangesNothing) {
    Open();
    Choose("More");
    EXPECT_EQ(Message(), "Greenvale.");
    EXPECT_EQ(Captions(), std::vector<std::string>{"Back"});
    Choose("Back");
    EXPECT_EQ(Message(), "Hello.");
    // This answer points to page 99, which doesn't exist, so the text and all six answers must
    // stay as they were.
    Choose("Nowhere");
    EXPECT_EQ(Message(), "Hello.");
    EXPECT_EQ(Captions().size(), 6u);
    // Heal neither closes the talk nor changes its page.
    Choose("Heal");
    EXPECT_TRUE(items::INpcTalk::Instance.get()->NpcTalkOpen());
    EXPECT_EQ(Captions().size(), 6u);
}

TEST_F(NpcTalk, TheShopAnswerOpensTheShopAndTheInventory) {
    Open();
    // The shop answer must flip this flag, so the test compares with the earlier value instead of
    // expecting a fixed one.
    const bool portrait = hub->characterRendererActivator;
    Choose("Wares");
    EXPECT_FALSE(items::INpcTalk::Instance.get()->NpcTalkOpen());
    EXPECT_TRUE(hub->NPC->enabled());
    EXPECT_TRUE(hub->inventory->enabled());
    // The main view stays hidden because the shop takes the talk's place; the exit answer is what
    // brings it back.
    EXPECT_FALSE(hub->mainView->enabled());
    EXPECT_NE(hub->characterRendererActivator, portrait);
    EXPECT_TRUE(Captions().empty());

    driver.Tap("Canvas/HUD/NPC/Tab1");
    EXPECT_EQ(hub->npcTabIndex, 1);
    EXPECT_EQ(holder->inventoryNPC->GetSlots()[0].item.mainId, Arrow);
    // The second list has a single entry, so the Potion that the first list left in slot 1 must be
    // cleared.
    EXPECT_TRUE(holder->inventoryNPC->GetSlots()[1].IsEmpty());
    // A tap on a disabled tab leaves the index at 1.
    driver.Tap("Canvas/HUD/NPC/Tab2");
    EXPECT_EQ(hub->npcTabIndex, 1);
}

TEST_F(NpcTalk, TheLockerAnswerAsksForTheTabsAndOpensTheLocker) {
    Open();
    Choose("Storage");
    // Exactly one initialization is expected, as each one asks the server for the tabs again.
    EXPECT_EQ(locker->initializations, 1);
    EXPECT_TRUE(driver.Get("Canvas/HUD/Locker").GetComponent<engine::Canvas>()->enabled());
    EXPECT_TRUE(hub->inventory->enabled());
    EXPECT_FALSE(items::INpcTalk::Instance.get()->NpcTalkOpen());
}

TEST_F(NpcTalk, TheExitAnswerBringsBackTheMainView) {
    Open();
    Choose("Bye");
    EXPECT_FALSE(items::INpcTalk::Instance.get()->NpcTalkOpen());
    EXPECT_TRUE(hub->mainView->enabled());
    EXPECT_TRUE(Captions().empty());
}

TEST_F(NpcTalk, ATalkWithoutPagesShowsNothing) {
    auto empty = std::make_shared<NpctalkObject>();
    // This adds an entry that holds no conversation, so the dialog must not reach for a first
    // page.
    empty->basic.emplace_back();
    engine::Resources::RegisterAsset("Talk/Empty", empty);
    npc->talkFile = "Talk/Empty";
    Open();
    EXPECT_EQ(Message(), "");
    EXPECT_TRUE(Captions().empty());
    npc->talkFile = "Talk/Missing";
    // Nothing is registered under this path; the dialog must accept whatever LoadTalk returns for
    // it and show no answers.
    items::NpcTalkDialog::instance->SetTalkDialog("Mira", items::NpcTalkDialog::LoadTalk("x/../y"));
    EXPECT_TRUE(Captions().empty());
}

TEST_F(NpcTalk, AnNpcWithoutShopListsKeepsTheShopAndDisablesTheTabs) {
    Open();
    // The lists vanish between two openings. With nothing to load, the second opening leaves the
    // Sword from the first in place and only disables the tabs.
    npc->crowSale.clear();
    Choose("Bye");
    Open();
    EXPECT_EQ(holder->inventoryNPC->GetSlots()[0].item.mainId, Sword);
    EXPECT_FALSE(hub->npcTabs[0]->IsInteractable());
}

// Uses its own stepper with the data path set to the source tree, so it checks the real talk file.
// The page count is fixed at two and has to change along with that file.
TEST(NpcTalkData, TheSampleNpcHasAnExitOnEveryPage) {
    engine::testing::Stepper::Options shipped;
    shipped.dataPath = std::string(ZOR_SOURCE_DIR) + "/data";
    engine::testing::Stepper stepper{shipped};
    auto talk = items::NpcTalkDialog::LoadTalk("Talk/Mira");
    ASSERT_EQ(talk->basic.size(), 2u);
    for (const auto& entry : talk->basic) {
        // Stops the test before front() would be called on an empty list.
        ASSERT_FALSE(entry.basicConversation.empty());
        const auto& answers = entry.basicConversation.front().answer;
        EXPECT_TRUE(std::any_of(answers.begin(), answers.end(), [](const TalkAnswer& a) {
            return a.actionType == TalkType::Function && a.function == TalkBasicDesc::Exit;
        }));
    }
}

}  // namespace
