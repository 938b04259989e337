/*
 * Follows a player's death through the rebirth prompt, its countdown and the request that ends it,
 * and then checks how scene-wide components keep a single instance. The rebirth tests share one
 * dialog between the prompt and other messages, so much of what they verify is who owns that
 * dialog at a given moment, tracked by showRebirthModal. The singleton tests build their objects
 * by hand, without the HUD fixture.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/scene_manager.h"
#include "engine/platform/application.h"
#include "engine/ui/standalone_input_module.h"
#include "tests/client/ui/hud/hud_fixture.h"
#include "ui/dialog/player_modal.h"
#include "ui/hud/scene_singletons.h"

namespace {

using CharacterClassEnum = ZOR::Mobile::Enumerators::CharacterClassEnum;
using ZOR::Mobile::Enumerators::ActionEnums;
using ZOR::Mobile::Enumerators::ActStateEnums;

class RebirthTest : public fixtures::Hud {
protected:
    // The player lives through one step before the action changes, so the HUD meets a living
    // character first and then sees it die. The second step gives the HUD its chance to react, so
    // callers can check the prompt at once.
    doubles::RecordingLocalPlayer* Dead() {
        auto* own = AddPlayer(CharacterClassEnum::ArcherFemale);
        stepper.Step();
        own->action = ActionEnums::GLAT_DIE;
        stepper.Step();
        return own;
    }
    std::size_t Requests() const {
        std::size_t n = 0;
        for (const auto& s : connection->sent)
            n += s == "RebirthRequest";
        return n;
    }
};

TEST_F(RebirthTest, DyingShowsThePromptOnceAndTheRequestFollowsTheCountdown) {
    auto* own = Dead();
    ASSERT_TRUE(dialog->IsShown());
    EXPECT_TRUE(modal->showRebirthModal);
    EXPECT_EQ(dialog->_dialogMessage->text(), "You have died.");
    EXPECT_EQ(dialog->_dialogButtonYes->text(), "Revive");
    stepper.StepFrames(5);
    EXPECT_TRUE(dialog->IsShown());

    driver.Tap("Canvas/Dialog/Continue");
    // Brackets the countdown: nothing has been sent after 5.8 seconds, and exactly one request has
    // gone out after 6.2.
    stepper.StepSeconds(5.8);
    EXPECT_EQ(Requests(), 0u);
    stepper.StepSeconds(0.4);
    EXPECT_EQ(Requests(), 1u);
    EXPECT_FALSE(dialog->IsShown());
    EXPECT_FALSE(modal->showRebirthModal);
    // Masks the state because it is a set of bits; only the death bit matters here, whatever else
    // is set.
    EXPECT_EQ(static_cast<int>(own->state) & static_cast<int>(ActStateEnums::EM_ACT_DIE),
              static_cast<int>(ActStateEnums::EM_ACT_DIE));
    // Still lying dead, but no longer freshly dead: no second prompt.
    stepper.StepFrames(10);
    EXPECT_FALSE(dialog->IsShown());
    EXPECT_EQ(tradeManager->cancels, 0);
}

TEST_F(RebirthTest, DyingDuringATradeCancelsItWhenTheRebirthIsRequested) {
    // The trade has to be open before the death, since the cancellation is tied to the rebirth
    // request and not to dying.
    hub->OpenTradeWindow();
    Dead();
    driver.Tap("Canvas/Dialog/Continue");
    stepper.StepSeconds(3);
    // Halfway through the countdown the trade is still untouched; it ends together with the
    // request, after 6.2 seconds in total.
    EXPECT_EQ(tradeManager->cancels, 0);
    stepper.StepSeconds(3.2);
    EXPECT_EQ(tradeManager->cancels, 1);
    EXPECT_FALSE(hub->IsTradeOpen());
    EXPECT_FALSE(hub->inventory->enabled());
}

TEST_F(RebirthTest, ANoticeReplacingThePromptBringsItBackOnceClosed) {
    Dead();
    ASSERT_TRUE(modal->showRebirthModal);
    // Takes over the dialog that the prompt was using, so the tap below answers this notice and
    // not the prompt.
    dialog->ShowDialog("Trade refused.", "OK", false, false, [] {});
    stepper.StepFrames(5);
    EXPECT_EQ(dialog->_dialogMessage->text(), "Trade refused.");
    driver.Tap("Canvas/Dialog/Continue");
    // Closing the notice lowers the flag although nobody accepted the rebirth. With the flag down
    // and the dialog free, the next step can show the prompt again.
    EXPECT_FALSE(modal->showRebirthModal);
    stepper.Step();
    ASSERT_TRUE(dialog->IsShown());
    EXPECT_EQ(dialog->_dialogMessage->text(), "You have died.");
}

TEST_F(RebirthTest, ThePromptWaitsForADialogThatIsUp) {
    // Opened before the death, so the prompt finds the dialog occupied. The death must stay
    // pending over several frames and surface one step after the dialog closes.
    dialog->ShowDialog(
        "Sell it?", "Yes", "No", false, [] {}, [] {});
    Dead();
    stepper.StepFrames(5);
    EXPECT_EQ(dialog->_dialogMessage->text(), "Sell it?");
    EXPECT_FALSE(modal->showRebirthModal);
    driver.Tap("Canvas/Dialog/Close");
    stepper.Step();
    EXPECT_EQ(dialog->_dialogMessage->text(), "You have died.");
}

TEST_F(RebirthTest, TheNoticesStillEndTheApplication) {
    modal->ShowDisconnectionModal();
    EXPECT_EQ(dialog->_dialogMessage->text(), "Connection lost.");
    EXPECT_TRUE(dialog->panelBlocker->activeSelf());
    driver.Tap("Canvas/Dialog/Continue");
    EXPECT_TRUE(engine::Application::isQuitRequested());
}

class SceneSingletonsTest : public ::testing::Test {
protected:
    engine::testing::Stepper stepper;
};

TEST_F(SceneSingletonsTest, EverySceneGetsAnEventSystem) {
    engine::SceneManager::Register("Plain", [](engine::Scene) {});
    auto* keeper = engine::GameObject::Create("EventSystemManager");
    keeper->AddComponent<ui::EventSystemManager>();
    // Checked without a step in between: the event system is there as soon as the manager has been
    // added.
    ASSERT_NE(engine::GameObject::Find("EventSystem"), nullptr);
    EXPECT_NE(
        engine::GameObject::Find("EventSystem")->GetComponent<engine::StandaloneInputModule>(),
        nullptr);
    engine::SceneManager::LoadScene("Plain");
    ASSERT_TRUE(stepper.StepUntil([] {
        return engine::SceneManager::GetActiveScene().name() == "Plain" &&
               engine::GameObject::Find("EventSystem") != nullptr;
    }));
    // Exactly one module may exist after the change of scene; two would mean a second event system
    // was created beside the first.
    EXPECT_EQ(engine::Object::FindObjectsOfType<engine::StandaloneInputModule>().size(), 1u);
}

TEST_F(SceneSingletonsTest, PersistentOnesKeepTheFirstCopy) {
    auto* first = engine::GameObject::Create("A")->AddComponent<ui::PersistentInstance>();
    engine::GameObject::Create("B")->AddComponent<ui::PersistentInstance>();
    auto* keeper = engine::GameObject::Create("C")->AddComponent<ui::EventSystemManager>();
    engine::GameObject::Create("D")->AddComponent<ui::EventSystemManager>();
    auto* gameplay = engine::GameObject::Create("E")->AddComponent<ui::UISceneGameplay>();
    engine::GameObject::Create("F")->AddComponent<ui::UISceneGameplay>();
    auto* texture = engine::GameObject::Create("G")->AddComponent<ui::GuiTexture>();
    engine::GameObject::Create("H")->AddComponent<ui::GuiTexture>();
    // Gives the duplicates a frame to disappear before they are searched for by name.
    stepper.Step();
    EXPECT_EQ(ui::PersistentInstance::instance.get(), first);
    EXPECT_EQ(ui::EventSystemManager::instance.get(), keeper);
    EXPECT_EQ(ui::UISceneGameplay::instance.get(), gameplay);
    EXPECT_EQ(ui::GuiTexture::instance.get(), texture);
    for (const char* later : {"B", "D", "F"})
        EXPECT_EQ(engine::GameObject::Find(later), nullptr) << later;
    // The second GuiTexture differs from the others: it does not become the instance, yet its
    // object stays in the scene.
    EXPECT_NE(engine::GameObject::Find("H"), nullptr);
}

}  // namespace
