/*
 * Exercises world::GateServices against recorders and real item and dialog components, to pin down
 * which service answers each question a gate asks. The fixture puts the texts, HUD recorder, item
 * container and player modal on one object, builds the dialog under a canvas and creates the gates
 * last. The tests then change those sources and read the result back through the gates, or call
 * the gates and look at the dialog or the recorder.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/game_object.h"
#include "engine/testing/stepper.h"
#include "engine/testing/ui_driver.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "items/containers/instance_container.h"
#include "items/containers/inventory_object.h"
#include "items/panels/gui_xml.h"
#include "items/skillbar/skill_window_object.h"
#include "tests/client/doubles/recording_actors.h"
#include "ui/dialog/dialog_layout.h"
#include "ui/dialog/generic_dialog_box.h"
#include "ui/dialog/player_modal.h"
#include "world/maps/gate_list_component.h"
#include "world/maps/gate_services_component.h"

namespace {

using ZOR::Mobile::GameModels::SNativeID;

class GateServicesTest : public ::testing::Test {
protected:
    GateServicesTest() {
        auto* services = engine::GameObject::Create("Services");
        texts = services->AddComponent<items::GuiXML>();
        texts->EMREQUIRE_LEVEL = "Level %d needed";
        texts->EMREQUIRE_ITEM = "You need %s";
        texts->CHARACTERSTAGE_MOVETOMAP = "Go to %s?";
        texts->MODAL_BUTTON = {"OK", "Cancel", "Yes", "No", "Back", "Revive", "Move"};
        hub = services->AddComponent<doubles::RecordingHudHub>();
        hub->currentLevel = 12;
        // The hub is reached through this global instance; nothing hands it to the gates directly.
        ui::IHudHub::Instance.Set(hub);
        holder = services->AddComponent<items::InstanceContainer>();
        holder->inventory = std::make_shared<items::InventoryObject>();
        modal = services->AddComponent<ui::PlayerModal>();
        auto& canvas = engine::RectTransform::Create("Canvas");
        canvas.gameObject().AddComponent<engine::Canvas>();
        dialog = &ui::BuildDialog(canvas);
        gates = engine::GameObject::Create("Gates")->AddComponent<world::GateServices>();
    }

    engine::testing::Stepper stepper;
    // Built from the stepper, which therefore has to be declared first: members initialise in
    // declaration order.
    engine::testing::UiDriver driver{stepper};
    items::GuiXML* texts = nullptr;
    doubles::RecordingHudHub* hub = nullptr;
    items::InstanceContainer* holder = nullptr;
    ui::PlayerModal* modal = nullptr;
    ui::GenericDialogBox* dialog = nullptr;
    world::GateServices* gates = nullptr;
};

TEST_F(GateServicesTest, TheGateChecksReadTheHudTheInventoryAndTheMessageTexts) {
    EXPECT_EQ(gates->GetLevel(), 12);
    EXPECT_EQ(gates->PrintMsgTextNum("EMREQUIRE_LEVEL", 20), "Level 20 needed");
    EXPECT_EQ(gates->PrintMsgText("EMREQUIRE_ITEM", "Blue Key"), "You need Blue Key");
    gates->MessageFeedbackDisable("You need Blue Key");
    // The hub recorder stores text and state as one string joined by a bar.
    EXPECT_EQ(hub->feedback, (std::vector<std::string>{"You need Blue Key|DISABLE"}));

    const SNativeID key{7, 1};
    EXPECT_FALSE(gates->InventoryHolds(key));
    holder->inventory->GetSlots()[3].item.mainId = 7;
    holder->inventory->GetSlots()[3].item.subId = 1;
    EXPECT_TRUE(gates->InventoryHolds(key));
    // Both halves of the id must match: 7/2 is not found although slot 3 holds 7/1.
    EXPECT_FALSE(gates->InventoryHolds(SNativeID{7, 2}));
    // Asked first with no skill window set and then, below, with an empty one; both count as not
    // held.
    EXPECT_FALSE(gates->SkillWindowHolds(key));
    auto window = std::make_shared<items::SkillWindowObject>();
    holder->skill = window;
    EXPECT_FALSE(gates->SkillWindowHolds(key));
    auto skill = std::make_shared<ZOR::Mobile::GameEntitiesDTM::Skill>();
    skill->mainId = 7;
    skill->subId = 1;
    window->GetSlots()[5]->UpdateSlot(skill);
    EXPECT_TRUE(gates->SkillWindowHolds(key));
}

TEST_F(GateServicesTest, TheMoveDialogIsTheOneButtonFormAndItsButtonMoves) {
    int moves = 0;
    gates->ShowMoveDialog("Field", [&moves] { ++moves; });
    ASSERT_TRUE(dialog->IsShown());
    EXPECT_EQ(dialog->_dialogMessage->text(), "Go to Field?");
    driver.Tap("Canvas/Dialog/Continue");
    EXPECT_EQ(moves, 1);
    EXPECT_FALSE(dialog->IsShown());

    gates->ShowMoveDialog("Field", [] {});
    gates->HideMoveDialog();
    EXPECT_FALSE(dialog->IsShown());
    // The second dialog got an empty callback, so a count still at 1 shows that hiding does not
    // run the first dialog's action again.
    EXPECT_EQ(moves, 1);
}

TEST_F(GateServicesTest, TheRebirthPromptIsReadFromThePlayerModal) {
    EXPECT_FALSE(gates->RebirthPromptShown());
    // The gates look at the modal's flag when asked, so setting it here is enough.
    modal->showRebirthModal = true;
    EXPECT_TRUE(gates->RebirthPromptShown());
    // No connection: the request goes nowhere.
    gates->SendMoveToMapRequest(3);
}

}  // namespace
