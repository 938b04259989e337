/*
 * Builds a world in which a test can define skills, place monsters and players, and read back whom
 * a cast chose. The constructor builds on the registry and services of the base fixture and adds
 * what casting reads. A test calls Define, adjusts the returned definition, makes it the caster's
 * active skill and adds actors. SelectSkillTarget on the casting component then fills the caster's
 * target list, which Entries turns into short names.
 */
#pragma once

#include <memory>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "items/panels/gui_xml.h"
#include "models/assets/default_charset.h"
#include "models/definitions/skill_database_object.h"
#include "models/definitions/skill_scrpt_table.h"
#include "tests/client/doubles/recording_actors.h"
#include "tests/client/doubles/recording_sized_actors.h"
#include "tests/client/doubles/recording_skill_caster.h"
#include "tests/client/doubles/recording_skill_hotkeys.h"
#include "tests/client/world/world_fixture.h"
#include "world/skills/skill_data.h"

namespace fixtures {

// The world with the skill table, the message texts, the constants asset, the hot-key bar and
// the own player (id 1) carrying a recording caster and the casting component. Every actor has
// a tall box so the raised line of line skills crosses it.
class Skills : public World {
public:
    using SNativeID = ZOR::Mobile::GameModels::SNativeID;
    using SkillObject = ZOR::Mobile::GameEntitiesDTM::SkillObject;
    using TargetInfo = ZOR::Mobile::GameModels::TargetInfo;
    using SkillTargetEnum = ZOR::Mobile::Enumerators::SkillTargetEnum;
    using SkillAreaEnum = ZOR::Mobile::Enumerators::SkillAreaEnum;
    using SkillSideEnum = ZOR::Mobile::Enumerators::SkillSideEnum;
    using CrowType = ZOR::Mobile::Enumerators::CrowType;

    Skills() {
        table = services->AddComponent<ZOR::Mobile::GameEntitiesDTM::SkillScrptTable>();
        texts = services->AddComponent<items::GuiXML>();
        texts->CHARACTERSTAGE_NO_TARGET_MOB = "Select a target first.";
        texts->SKILL_DELAYTIME = "Not ready yet.";
        texts->SKILL_NOITEM_1 = "Needs %s.";
        texts->SKILL_NOTMP = "Not enough MP.";
        texts->SKILL_NOTHP = "Not enough HP.";
        auto* constants = services->AddComponent<ZOR::Mobile::GameModels::DefaultCharset>();
        constants->defaultCharset =
            std::make_shared<ZOR::Mobile::GameModels::DefaultCharsetObject>();
        constants->defaultCharset->bodyRadius = 0.9f;
        hotkeys = services->AddComponent<doubles::RecordingSkillHotkeys>();
        world::ISkillHotkeys::Instance.Set(hotkeys);
        // The map needs a value before pkZone can be written, so emplace comes first. With pkZone
        // true, hostile searches find other players; a test sets it to false to rule them out.
        handler->currentMap.emplace();
        handler->currentMap->pkZone = true;

        player = engine::GameObject::Create("player1");
        auto* unit = player->AddComponent<world::Unit>();
        // The same id that the base constructor gives handler->clientId, so this object is the
        // registry's own player. Actors added later need other ids.
        unit->unitID = 1;
        own = player->AddComponent<doubles::RecordingLocalPlayer>();
        own->id = 1;
        caster = player->AddComponent<doubles::RecordingSkillCaster>();
        caster->logic.constants.BodyRadius = 1;
        skills = player->AddComponent<world::SkillData>();
        // Registered last, when the id and the components are in place.
        handler->AddPlayer(*unit);
        stepper.Step();
    }

    // A definition in the skill table, learned at level 0 unless told otherwise.
    SkillObject& Define(std::uint16_t sub, SkillTargetEnum target, SkillAreaEnum area,
                        SkillSideEnum side, bool learn = true) {
        auto skill = std::make_shared<SkillObject>();
        // The first part of the id is the same for every definition, so sub alone tells skills
        // apart and must differ between calls in one test.
        skill->data = SNativeID(7, sub);
        skill->skillTarget = target;
        skill->skillArea = area;
        skill->skillSide = side;
        skill->targetRange = 5;
        skillList.push_back(skill);
        // The table caches its first list, so each definition gets a fresh table.
        auto database = std::make_shared<ZOR::Mobile::GameEntitiesDTM::SkillDatabaseObject>();
        // The list holds the earlier definitions too, so a second Define keeps the first skill in
        // the table.
        database->skillObjectList = skillList;
        table->database = database;
        // With learn false the table knows the skill but the caster does not; the test of the
        // defence skill relies on that.
        if (learn)
            caster->logic.Learn(skill->data, 0);
        // The reference stays valid as long as the fixture, since skillList holds a share of the
        // object. Tests change settings through it after this call.
        return *skill;
    }

    doubles::SizedCrow* AddMonster(std::uint16_t id, engine::Vector3 position,
                                   std::uint16_t radius = 1) {
        auto* object = engine::GameObject::Create("crow" + std::to_string(id));
        object->transform().SetPosition(position);
        auto* crow = object->AddComponent<world::UnitCrow>();
        crow->crowID = id;
        auto* actor = object->AddComponent<doubles::SizedCrow>();
        actor->id = id;
        actor->bodyRadius = radius;
        // The box does not follow the radius, so a test can vary bodyRadius without changing what
        // a line crosses.
        actor->halfSize = {1, 20, 1};
        handler->AddCrow(*crow);
        return actor;
    }

    // Adds another player. Id 1 is taken by the caster, so the tests start at 2.
    doubles::SizedAvatar* AddPlayer(std::uint16_t id, engine::Vector3 position,
                                    std::uint16_t radius = 1) {
        auto* object = engine::GameObject::Create("avatar" + std::to_string(id));
        object->transform().SetPosition(position);
        auto* unit = object->AddComponent<world::Unit>();
        unit->unitID = id;
        auto* avatar = object->AddComponent<doubles::SizedAvatar>();
        avatar->id = id;
        avatar->bodyRadius = radius;
        avatar->halfSize = {1, 20, 1};
        handler->AddPlayer(*unit);
        return avatar;
    }

    // The filled entries as "P<id>" / "M<id>".
    std::vector<std::string> Entries() const {
        std::vector<std::string> out;
        const auto& list = caster->targets;
        // Only the first TargetNum entries count; whatever stands behind them is ignored here.
        for (std::size_t i = 0; i < list.TargetNum; ++i) {
            const auto& e = list.TargetInfoIDs[i];
            out.push_back((e.Crow == CrowType::CROWPC ? "P" : "M") + std::to_string(e.Id));
        }
        return out;
    }

    std::vector<std::shared_ptr<SkillObject>> skillList;
    ZOR::Mobile::GameEntitiesDTM::SkillScrptTable* table = nullptr;
    items::GuiXML* texts = nullptr;
    doubles::RecordingSkillHotkeys* hotkeys = nullptr;
    engine::GameObject* player = nullptr;
    doubles::RecordingLocalPlayer* own = nullptr;
    doubles::RecordingSkillCaster* caster = nullptr;
    world::SkillData* skills = nullptr;
};

}  // namespace fixtures
