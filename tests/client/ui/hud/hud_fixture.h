#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/platform/ping.h"
#include "engine/testing/log_capture.h"
#include "engine/testing/stepper.h"
#include "engine/testing/ui_driver.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "items/containers/instance_container.h"
#include "items/panels/gui_xml.h"
#include "tests/client/doubles/recording_actors.h"
#include "tests/client/doubles/recording_chat_send.h"
#include "tests/client/doubles/recording_connection.h"
#include "tests/client/doubles/recording_pinger.h"
#include "tests/client/doubles/recording_player_items.h"
#include "tests/client/doubles/recording_pop_up_damage.h"
#include "tests/client/doubles/recording_trade_manager.h"
#include "ui/dialog/dialog_layout.h"
#include "ui/dialog/player_modal.h"
#include "ui/dialog/ui_text_control.h"
#include "ui/hud/hud_layout.h"
#include "ui/hud/player_statistics.h"
#include "ui/hud/quest_log.h"
#include "ui/hud/scene_singletons.h"
#include "world/registry/unit.h"

namespace fixtures {

// The gameplay HUD on the stepper (one physics step per frame) with the shared dialog, the
// game-level modals and stand-ins for the connection, the ping, the chat, the trade and the
// player's items. Nothing leaves the process: the pinger only records.
class Hud : public ::testing::Test {
protected:
    using CharacterClassEnum = ZOR::Mobile::Enumerators::CharacterClassEnum;

    // Static because it is called in the stepper's initialiser, before the fixture is complete.
    // With a frame as long as a physics step, a test can count steps and know how often both kinds
    // of update ran.
    static engine::testing::Stepper::Options OneStepPerFrame() {
        engine::testing::Stepper::Options o;
        o.frameSeconds = 1.0 / 30.0;
        return o;
    }

    Hud() {
        engine::Ping::SetPinger(pinger);
        services = engine::GameObject::Create("Services");
        engine::Object::DontDestroyOnLoad(services);
        auto* texts = services->AddComponent<items::GuiXML>();
        texts->REBIRTH_DIALOGUE_TEXT = "You have died.";
        texts->PLAYINTERFACE_3 = "Server list?";
        texts->PLAYINTERFACE_5 = {"Connection lost.", "Leave the game?"};
        // The entries are picked by position, so their order matters and not just their wording.
        texts->MODAL_BUTTON = {"OK", "Cancel", "Yes", "No", "Back", "Revive", "Close"};
        chat = services->AddComponent<doubles::RecordingChatSend>();
        // Code under test reaches the chat through this slot, so setting it is all that is needed
        // to divert the messages to the recorder.
        ui::IChatSend::Instance.Set(chat);
        tradeManager = services->AddComponent<doubles::RecordingTradeManager>();
        playerItems = services->AddComponent<doubles::RecordingPlayerItems>();
        items::IPlayerItems::Instance.Set(playerItems);
        popUps = services->AddComponent<doubles::RecordingPopUpDamage>();
        world::IPopUpDamage::Instance.Set(popUps);
        holder = services->AddComponent<items::InstanceContainer>();
        // Shared with the container, so a test can fill the quest log through the fixture and the
        // HUD side sees the same object.
        questLog = std::make_shared<ui::QuestHolderObject>();
        holder->quest = questLog;

        auto& canvas = engine::RectTransform::Create("Canvas");
        canvas.gameObject().AddComponent<engine::Canvas>();
        canvas.gameObject().AddComponent<ui::UISceneGameplay>();
        hub = &ui::BuildHud(canvas);
        // In place of the HUD's own trade window.
        items::ITradeManager::Instance.Set(tradeManager);
        hub->pingAddress = "192.0.2.1";
        // A fixed clock keeps time labels the same on every run. tm_mon counts from 0, so this is
        // 7 March, 09:05.
        hub->localTime = [] {
            std::tm t{};
            t.tm_mon = 2;
            t.tm_mday = 7;
            t.tm_hour = 9;
            t.tm_min = 5;
            return t;
        };
        // The hub, the statistics window and the modal all get this one connection, so its record
        // keeps the requests of all three in the order they were sent.
        hub->connection = connection;
        dialog = &ui::BuildDialog(canvas);
        stats = driver.Get("Canvas/HUD/Stats").GetComponent<ui::DisplayStats>();
        stats->connection = connection;

        modal = services->AddComponent<ui::PlayerModal>();
        modal->connection = connection;
    }

    // The own player's object with its controller stand-in, unit and statistics; its unit
    // hands the position to the HUD when it starts.
    doubles::RecordingLocalPlayer* AddPlayer(CharacterClassEnum charClass,
                                             engine::Vector3 position = {}) {
        auto* object = engine::GameObject::Create("player1");
        object->transform().SetPosition(position);
        auto* unit = object->AddComponent<world::Unit>();
        unit->unitID = 1;
        unit->isPlayersUnit = true;
        auto* own = object->AddComponent<doubles::RecordingLocalPlayer>();
        // The same number as the unit's unitID, so controller and unit describe one player.
        own->id = 1;
        // A reference into the player's logic: what a test later writes through
        // own->logic.CharData is this same character.
        auto& data = *own->logic.CharData;
        data.Name = "Hero";
        data.Class = charClass;
        data.Level = 12;
        // The pairs are current value and maximum, shown as "150/200".
        data.SHP = {150, 200};
        data.SMP = {40, 80};
        data.SSP = {10, 20};
        // 250 of 2000 is an eighth, so experience bars fill to 0.125 and the text reads "12.50%".
        data.SExperience = {250, 2000};
        statistics = object->AddComponent<ui::PlayerStatistics>();
        return own;
    }

    std::string Text(const std::string& path) const {
        return driver.LabelText("Canvas/HUD/" + path);
    }
    bool Shown(const std::string& path) const { return driver.IsShown("Canvas/HUD/" + path); }

    // Built before and destroyed after everything below, since the driver refers to it and the
    // constructor body creates engine objects.
    engine::testing::Stepper stepper{OneStepPerFrame()};
    engine::testing::UiDriver driver{stepper};
    engine::testing::LogCapture log;
    std::shared_ptr<doubles::RecordingPinger> pinger = std::make_shared<doubles::RecordingPinger>();
    std::shared_ptr<doubles::RecordingConnection> connection =
        std::make_shared<doubles::RecordingConnection>();
    std::shared_ptr<ui::QuestHolderObject> questLog;
    // These pointers do not own anything; the engine objects they point into do. The statistics
    // pointer stays null until AddPlayer has run.
    engine::GameObject* services = nullptr;
    doubles::RecordingChatSend* chat = nullptr;
    doubles::RecordingTradeManager* tradeManager = nullptr;
    doubles::RecordingPlayerItems* playerItems = nullptr;
    doubles::RecordingPopUpDamage* popUps = nullptr;
    items::InstanceContainer* holder = nullptr;
    ui::UIHUDFunctions* hub = nullptr;
    ui::GenericDialogBox* dialog = nullptr;
    ui::DisplayStats* stats = nullptr;
    ui::PlayerModal* modal = nullptr;
    ui::PlayerStatistics* statistics = nullptr;
};

}  // namespace fixtures
