#pragma once

#include <memory>
#include <string>

#include "engine/platform/ping.h"
#include "engine/testing/ui_driver.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "items/locker/locker_storage_manager.h"
#include "items/panels/gui_xml.h"
#include "items/trade/trade_manager.h"
#include "items/upgrade/item_upgrade_manager.h"
#include "items/upgrade/upgrade_item_effect.h"
#include "tests/client/doubles/recording_connection.h"
#include "tests/client/doubles/recording_pinger.h"
#include "tests/client/items/containers/items_fixture.h"
#include "ui/dialog/dialog_layout.h"
#include "ui/hud/hud_layout.h"

namespace fixtures {

// The item fixture with the gameplay HUD and its trade, locker and upgrade windows, the shared
// dialog and the own unit (id 1) at the origin. The pinger and the connection only record.
class ItemWindows : public Items {
protected:
    ItemWindows() {
        engine::Ping::SetPinger(pinger);
        gui = services->AddComponent<items::GuiXML>();
        gui->MODAL_BUTTON = {"OK", "Cancel", "Yes", "No", "Back", "Revive", "Close"};
        auto& canvas = engine::RectTransform::Create("Canvas");
        canvas.gameObject().AddComponent<engine::Canvas>();
        hub = &ui::BuildHud(canvas);
        hub->pingAddress = "192.0.2.1";
        hub->connection = connection;
        dialog = &ui::BuildDialog(canvas);
        tradeWindow = items::TradeManager::instance.get();
        lockerWindow = items::LockerStorageManager::Instance.get();
        upgradeWindow = items::ItemUpgradeManager::Instance.get();
        ownPlayer = AddOwn({0, 0, 0});
        own->logic.CharData->Name = "Hero";
        own->logic.CharData->Money = 5000;
    }

    // Types into the shared dialog's field and presses its yes or no button.
    void Answer(const std::string& text, bool yes = true) {
        driver.Tap("Canvas/Dialog/TextField");
        driver.Type(text);
        driver.Tap(yes ? "Canvas/Dialog/Continue" : "Canvas/Dialog/Close");
        stepper.Step();
    }

    std::shared_ptr<doubles::RecordingPinger> pinger = std::make_shared<doubles::RecordingPinger>();
    std::shared_ptr<doubles::RecordingConnection> connection =
        std::make_shared<doubles::RecordingConnection>();
    engine::testing::UiDriver driver{stepper};
    items::GuiXML* gui = nullptr;
    ui::UIHUDFunctions* hub = nullptr;
    ui::GenericDialogBox* dialog = nullptr;
    items::TradeManager* tradeWindow = nullptr;
    items::LockerStorageManager* lockerWindow = nullptr;
    items::ItemUpgradeManager* upgradeWindow = nullptr;
    doubles::RecordingLocalPlayer* ownPlayer = nullptr;
};

}  // namespace fixtures
