/*
 * Gives each test a fresh registry, recording doubles behind the interfaces the world calls, and a
 * stepper that moves time on by hand. The constructor puts the registry and the doubles on one
 * Services object and sets each double as the Instance of its interface. Tests bring in actors
 * through the Add methods or messages through Feed, let frames pass with Step, and then read the
 * doubles and the captured log.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/resources.h"
#include "engine/testing/log_capture.h"
#include "engine/testing/stepper.h"
#include "frontend/data/character_select_data_so.h"
#include "net/client.h"
#include "net/thread_manager.h"
#include "tests/client/doubles/recording_actors.h"
#include "world/registry/player_handler.h"
#include "world/registry/resources_manager.h"

namespace fixtures {

// The world's registry on the stepper, one physics step per frame, with stand-in actors, HUD,
// chat and character screen.
class World : public ::testing::Test {
protected:
    using PlayerHandler = world::PlayerHandler;

    // Static because it runs while stepper is being initialised, before the constructor body. Feed
    // relies on one Step being one physics step.
    static engine::testing::Stepper::Options OneStepPerFrame() {
        engine::testing::Stepper::Options o;
        o.frameSeconds = 1.0 / 30.0;
        return o;
    }

    World() {
        for (const char* body : {"m_player", "w_player", "m_playerClient", "w_playerClient"})
            engine::Resources::RegisterTemplate(std::string("Prefabs/") + body,
                                                engine::ObjectTemplate(body, nullptr));
        services = engine::GameObject::Create("Services");
        engine::Object::DontDestroyOnLoad(services);
        handler = services->AddComponent<PlayerHandler>();
        services->AddComponent<world::ResourcesManager>();
        factory = services->AddComponent<doubles::RecordingActorFactory>();
        // GoogleTest builds a new fixture for every test, so each Instance points at this test's
        // doubles before its body runs.
        world::IActorFactory::Instance.Set(factory);
        hud = services->AddComponent<doubles::RecordingHudHub>();
        ui::IHudHub::Instance.Set(hud);
        chat = services->AddComponent<doubles::RecordingChat>();
        ui::IHeadChatDisplay::Instance.Set(chat);
        screens = services->AddComponent<doubles::RecordingWorldScreens>();
        world::IWorldScreens::Instance.Set(screens);
        // The registry and the test share this record, so a test can still fill it after the
        // constructor has run.
        handler->characterSelect = record;
        handler->clientId = 1;
        handler->SetMaxPlayerClient(1000);
    }

    // Queues messages as the socket worker would and runs one physics step.
    template <class... M>
    void Feed(M... messages) {
        (net::ThreadManager::ExecuteOnMainThread(
             [m = std::make_shared<M>(std::move(messages))] { net::Client::OnMessageReceived(m); }),
         ...);
        // The fold queues the messages left to right, and this single step comes after the last of
        // them, so they all wait for the same frame.
        stepper.Step();
    }

    // A registered other player with a stand-in avatar.
    doubles::RecordingAvatar* AddAvatar(std::uint16_t id, engine::Vector3 position = {}) {
        auto* object = engine::GameObject::Create("avatar" + std::to_string(id));
        object->transform().SetPosition(position);
        auto* unit = object->AddComponent<world::Unit>();
        unit->unitID = id;
        unit->charName = "Player" + std::to_string(id);
        auto* avatar = object->AddComponent<doubles::RecordingAvatar>();
        avatar->id = id;
        handler->AddPlayer(*unit);
        return avatar;
    }

    // Takes the id from handler->clientId at the time of the call. The skill fixture registers
    // player 1 itself, so tests built on it do not need this method.
    doubles::RecordingLocalPlayer* AddOwn(engine::Vector3 position = {}) {
        auto* object = engine::GameObject::Create("player1");
        object->transform().SetPosition(position);
        auto* unit = object->AddComponent<world::Unit>();
        unit->unitID = handler->clientId;
        auto* own = object->AddComponent<doubles::RecordingLocalPlayer>();
        own->id = handler->clientId;
        handler->AddPlayer(*unit);
        return own;
    }

    doubles::RecordingCrow* AddCrow(std::uint16_t id, engine::Vector3 position = {},
                                    bool monster = true) {
        auto* object = engine::GameObject::Create("crow" + std::to_string(id));
        object->transform().SetPosition(position);
        auto* crow = object->AddComponent<world::UnitCrow>();
        crow->crowID = id;
        auto* actor = object->AddComponent<doubles::RecordingCrow>();
        actor->id = id;
        // With monster false the crow is still registered and differs only in this flag.
        actor->hasCrowData = monster;
        handler->AddCrow(*crow);
        return actor;
    }

    // Members are initialised before the constructor body, so the stepper and the log capture
    // exist before the first object is created.
    engine::testing::Stepper stepper{OneStepPerFrame()};
    engine::testing::LogCapture log;
    std::shared_ptr<frontend::CharacterSelectDataSO> record =
        std::make_shared<frontend::CharacterSelectDataSO>();
    engine::GameObject* services = nullptr;
    PlayerHandler* handler = nullptr;
    doubles::RecordingActorFactory* factory = nullptr;
    doubles::RecordingHudHub* hud = nullptr;
    doubles::RecordingChat* chat = nullptr;
    doubles::RecordingWorldScreens* screens = nullptr;
};

}  // namespace fixtures
