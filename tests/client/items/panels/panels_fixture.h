/*
 * Assembles a complete item screen for a test: captions, item definitions, an NPC with a shop, the
 * HUD with its dialog and panels, and a player that follows the NPC. The constructor does all of
 * this in a fixed order, because building the HUD registers real managers that the recording
 * doubles then have to replace. Tests act through driver and read the outcome from the doubles or
 * from the global view instances behind the short accessors.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/platform/ping.h"
#include "engine/testing/ui_driver.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "items/npc/npc_talk_dialog.h"
#include "items/panels/generic_item_info_view.h"
#include "items/panels/generic_npc_modal.h"
#include "items/panels/gui_xml.h"
#include "items/panels/item_panels_layout.h"
#include "items/panels/user_interface.h"
#include "models/assets/crow_scrpt_table.h"
#include "models/assets/mob_npc_object.h"
#include "tests/client/doubles/recording_item_upgrade_manager.h"
#include "tests/client/doubles/recording_pinger.h"
#include "tests/client/doubles/recording_stores.h"
#include "tests/client/items/containers/items_fixture.h"
#include "ui/dialog/dialog_layout.h"
#include "ui/dialog/generic_dialog_box.h"
#include "ui/hud/hud_layout.h"
#include "ui/hud/ui_hud_functions.h"
#include "world/player/player_follow_to_attack.h"
#include "world/registry/unit_crow.h"

namespace fixtures {

// The item containers with the gameplay HUD, the shared dialog and the item panels on a
// canvas, the UI texts, an NPC with two shop tabs in view, and the own player following it.
class Panels : public Items {
public:
    // The constructor defines items for the first three ids but adds none for Helm.
    static constexpr int Scroll = 20, Refine = 21, Talisman = 22, Helm = 23;
    static constexpr std::uint16_t NpcId = 7;

    Panels() {
        engine::Ping::SetPinger(pinger);
        auto* texts = services->AddComponent<items::GuiXML>();
        // Captions are picked by position, so their order matters.
        texts->MODAL_BUTTON = {"OK", "Cancel", "Yes", "No", "Delete", "Revive", "Move"};
        texts->SPLIT_ITEM = "How many?";
        // The %s marks where a value is inserted. The two purchase texts have none and appear in
        // the modal exactly as written.
        texts->CHARACTERSTAGE_CAUTION_DROP = "Drop %s?";
        texts->CHARACTERSTAGE_CAUTION_SELL = "Sell %s?";
        texts->CHARACTERSTAGE_CAUTION_BUY = "Buy this?";
        texts->CHARACTERSTAGE_CAUTION_BUY_PILE = "Buy how many?";

        // A reference to the live table, so the definitions pushed below are visible to item
        // lookups straight away.
        auto& defs = table->database->ItemObjects;
        auto scroll = Define(Scroll, ItemTypeEnum::SkillScroll, false, 1);
        scroll->skillScroll = {40, 2};
        defs.push_back(scroll);
        defs.push_back(Define(Refine, ItemTypeEnum::Refines, true, 50));
        auto talisman = Define(Talisman, ItemTypeEnum::Talisman, true, 300);
        talisman->volume = 30;
        defs.push_back(talisman);
        // Runs after the pushes and also covers the definitions inherited from Items, giving item2
        // the icon "Icons/item2". A definition that a derived fixture adds later gets no icon from
        // this loop.
        for (auto& definition : defs)
            definition->IconSource = "Icons/" + definition->Name;

        skills = std::make_shared<doubles::RecordingSkillWindow>(
            std::make_shared<std::vector<std::string>>(), "skill");
        // The holder and the fixture share one object, so a test can read the calls made through
        // the holder.
        holder->skill = skills;

        upgradeManager =
            Service<doubles::RecordingItemUpgradeManager>(items::IItemUpgradeManager::Instance);

        auto* crows = services->AddComponent<ZOR::Mobile::GameModels::CrowScrptTable>();
        crows->database = std::make_shared<ZOR::Mobile::GameModels::MobNpcDatabaseObject>();
        npc = std::make_shared<ZOR::Mobile::GameModels::MobNpcObject>();
        // Must equal the crowDataId given to the crow further down, which ties the NPC in the
        // world to this shop data.
        npc->data = {30, 0};
        npc->Name = "Mira";
        // Tab 0 sells the sword at index 0 and the potion at index 1, and tab 1 sells just arrows.
        // The shop tests rely on these positions.
        npc->crowSale.resize(2);
        npc->crowSale[0].saleType = "Arms";
        npc->crowSale[0].npcInventory.resize(2);
        npc->crowSale[0].npcInventory[0].itemId = {static_cast<std::uint16_t>(Sword), 0};
        npc->crowSale[0].npcInventory[1].itemId = {static_cast<std::uint16_t>(Potion), 0};
        npc->crowSale[1].saleType = "Supplies";
        npc->crowSale[1].npcInventory.resize(1);
        npc->crowSale[1].npcInventory[0].itemId = {static_cast<std::uint16_t>(Arrow), 0};
        crows->database->mobNpcObject.push_back(npc);

        // The paths given to driver start with this object's name, so renaming it would break the
        // lookups. It is also kept alive across scene loads.
        auto& canvas = engine::RectTransform::Create("Canvas");
        engine::Object::DontDestroyOnLoad(&canvas.gameObject());
        canvas.gameObject().AddComponent<engine::Canvas>();
        hub = &ui::BuildHud(canvas);
        ui::BuildDialog(canvas);
        items::BuildItemPanels(canvas);
        // The world's doubles stay the HUD the items report to, and the recording trade,
        // locker and upgrade windows take their slots back from the real ones the HUD built.
        ui::IHudHub::Instance.Set(hud);
        items::ILockerStorageManager::Instance.Set(locker);
        items::ITradeManager::Instance.Set(trade);
        items::IItemUpgradeManager::Instance.Set(upgradeManager);

        // Inside this constructor the name means the game object, not the inherited own whose
        // character data the tests change.
        auto* own = engine::GameObject::Create("own player");
        follow = own->AddComponent<world::PlayerFollowToAttack>();
        hud->coordinate = &own->transform();
        crowObject = AddCrow(NpcId, {}, false);
        // The id is set before SetEnemy makes this crow the player's target, so the target is
        // already complete when the step below runs.
        crowObject->GetComponent<world::UnitCrow>()->crowDataId = {30, 0};
        follow->SetEnemy(ZOR::Mobile::Enumerators::CrowType::CROWNPC, &crowObject->gameObject());
        // Panels link to their containers during a step. Without this one, the first item a test
        // puts in a slot might not reach its view.
        stepper.Step();
    }

    // The MouseData fields are static and outlive the canvas. A hover or drag left by one test
    // would otherwise carry over into the next and refer to panels that no longer belong to it.
    ~Panels() override {
        items::IItemUpgradeManager::Instance.Reset();
        items::MouseData::interfaceMouseIsOver = nullptr;
        items::MouseData::slotHoveredOver = nullptr;
        items::MouseData::tempItemBeingDragged = nullptr;
    }

    // The path must name an object that has a Kind component, because the result is dereferenced
    // at once.
    template <class Kind = items::UserInterface>
    Kind& PanelAt(const std::string& path) {
        return *driver.Get(path).GetComponent<Kind>();
    }
    static std::string InventoryView(int index) {
        return "Canvas/HUD/Inventory/InventoryPanel/Slot" + std::to_string(index);
    }
    void OpenInventory() { hub->inventory->SetEnabled(true); }
    bool Shown(const std::string& path) { return driver.IsShown(path); }
    items::GenericItemInfoView& info() { return *items::GenericItemInfoView::Instance; }
    items::GenericNpcModal& modal() { return *items::GenericNpcModal::Instance; }
    ui::GenericDialogBox& dialog() { return *ui::GenericDialogBox::Instance; }
    std::string DialogMessage() { return dialog()._dialogMessage->text(); }

    std::shared_ptr<doubles::RecordingPinger> pinger = std::make_shared<doubles::RecordingPinger>();
    // Shares the stepper inherited from Items, so gestures and a test's own steps advance the same
    // run.
    engine::testing::UiDriver driver{stepper};
    std::shared_ptr<doubles::RecordingSkillWindow> skills;
    doubles::RecordingItemUpgradeManager* upgradeManager = nullptr;
    std::shared_ptr<ZOR::Mobile::GameModels::MobNpcObject> npc;
    ui::UIHUDFunctions* hub = nullptr;
    world::PlayerFollowToAttack* follow = nullptr;
    doubles::RecordingCrow* crowObject = nullptr;
};

}  // namespace fixtures
