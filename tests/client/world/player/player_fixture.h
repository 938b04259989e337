/*
 * Builds the real own character inside the test world and routes what it sends or calls into
 * recorders that the tests read. The constructor installs the recorders as the global link
 * instances and provides rule constants, an empty map and the character set. MakePlayer builds on
 * these and must be called before player, follow or clicker is used; tests that need other
 * constants change CharConst afterwards.
 */
#pragma once

#include <memory>

#include "engine/anim/animator.h"
#include "models/assets/default_charset.h"
#include "models/assets/default_charset_object.h"
#include "models/character/char_data.h"
#include "tests/client/doubles/recording_animation_strings.h"
#include "tests/client/doubles/recording_player_hud_link.h"
#include "tests/client/doubles/recording_player_item_link.h"
#include "tests/client/doubles/recording_player_skill_link.h"
#include "tests/client/doubles/recording_player_requests.h"
#include "tests/client/world/world_fixture.h"
#include "tests/models/rules/rules_fixture.h"
#include "world/player/player_controller.h"
#include "world/player/player_enemy_clicker.h"
#include "world/player/player_follow_to_attack.h"

namespace fixtures {

// The world with the real own character on the stepper: its requests go to a recorder, the
// HUD, item and skill sides are stand-ins.
class Player : public World {
protected:
    using ActionEnums = ZOR::Mobile::Enumerators::ActionEnums;
    using PC = world::PlayerController;

    Player() {
        // This runs after World's own constructor, so no factory is left in place when MakePlayer
        // adds the local player components itself.
        world::IActorFactory::Instance.Reset();
        hudLink = services->AddComponent<doubles::RecordingPlayerHudLink>();
        world::IPlayerHudLink::Instance.Set(hudLink);
        itemLink = services->AddComponent<doubles::RecordingPlayerItemLink>();
        world::IPlayerItemLink::Instance.Set(itemLink);
        skillLink = services->AddComponent<doubles::RecordingPlayerSkillLink>();
        world::IPlayerSkillLink::Instance.Set(skillLink);
        strings = services->AddComponent<doubles::RecordingAnimationStrings>();
        world::IAnimationStrings::Instance.Set(strings);
        // Gives the handler a map with default values, so that tests can set flags such as
        // peaceZone on it.
        handler->currentMap = ZOR::Mobile::GameModels::Maps{};
        charset = services->AddComponent<ZOR::Mobile::GameModels::DefaultCharset>();
        charset->defaultCharset2 = rules_test::MakeConstants();
        charset->defaultCharset = std::make_shared<ZOR::Mobile::GameModels::DefaultCharsetObject>();
        charset->defaultCharset->bodyRadius = 0.5f;
    }

    // The own character at a position, initialised and out of its waiting phase.
    PC* MakePlayer(engine::Vector3 position = {}, bool withAnimator = false) {
        auto* object = engine::GameObject::Create("player1");
        // Added ahead of AddLocalPlayer, so it is already on the object when the player components
        // are created.
        if (withAnimator)
            object->AddComponent<engine::Animator>();
        object->transform().SetPosition(position);
        auto* unit = object->AddComponent<world::Unit>();
        unit->unitID = handler->clientId;
        handler->AddPlayer(*unit);
        world::AddLocalPlayer(*object);
        player = object->GetComponent<PC>();
        follow = object->GetComponent<world::PlayerFollowToAttack>();
        clicker = object->GetComponent<world::PlayerEnemyClicker>();
        // Set ahead of the initialisation, so that a request made there already reaches the
        // recorder.
        player->requests = &sink;
        player->InitializeData(Record());
        player->SetId(handler->clientId);
        // Comes after InitializeData, so that the fixed speeds are not overwritten by the
        // initialisation.
        Walker();
        return player;
    }

    static std::shared_ptr<ZOR::Mobile::GameModels::DTM::CharData> Record() {
        // A new record on each call, so tests share no character data. The local hides the fixture
        // member of the same name, which tests fill directly.
        auto record = std::make_shared<ZOR::Mobile::GameModels::DTM::CharData>();
        record->Class = ZOR::Mobile::Enumerators::CharacterClassEnum::BrawlerMale;
        record->EquippedItemsData.resize(7);
        record->InventoryItemsData.resize(24);
        return record;
    }

    // Constant speeds, whatever the rule engine's update makes of them.
    void Walker() {
        player->CharConst.WalkVelocity = 3;
        player->CharConst.RunVelocity = 6;
        player->OptionMove = 1;
    }

    doubles::RecordingPlayerRequests sink;
    doubles::RecordingPlayerHudLink* hudLink = nullptr;
    doubles::RecordingPlayerItemLink* itemLink = nullptr;
    doubles::RecordingPlayerSkillLink* skillLink = nullptr;
    doubles::RecordingAnimationStrings* strings = nullptr;
    ZOR::Mobile::GameModels::DefaultCharset* charset = nullptr;
    // This pointer and the two after it stay null until MakePlayer has run.
    PC* player = nullptr;
    world::PlayerFollowToAttack* follow = nullptr;
    world::PlayerEnemyClicker* clicker = nullptr;
};

}  // namespace fixtures
