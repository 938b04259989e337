#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "models/assets/mob_npc_database_object.h"
#include "models/character/default_char_set.h"
#include "models/definitions/item_object.h"
#include "models/definitions/skill_object.h"
#include "world/maps/crow_list.h"
#include "world/maps/edit_gate.h"

namespace app {

// The sample game data the play server serves from: each map's gates and monster and NPC
// spawns (its level file) and the monster and NPC definitions.
struct WorldData {
    struct Map {
        std::uint16_t mainId = 0;
        std::string levelFile;
        std::vector<world::EditGate> gates;
        std::vector<world::CrowList> crows;
    };

    std::map<std::uint16_t, Map> maps;
    std::shared_ptr<ZOR::Mobile::GameModels::MobNpcDatabaseObject> crowDatabase;
    // The item and skill definitions and the rule engines' constants.
    std::vector<std::shared_ptr<ZOR::Mobile::GameEntitiesDTM::ItemObject>> items;
    std::vector<std::shared_ptr<ZOR::Mobile::GameEntitiesDTM::SkillObject>> skills;
    std::shared_ptr<const ZOR::Mobile::GameModels::DefaultCharSet> constants;

    // Reads the data folder (the one holding "Resources"). Throws std::runtime_error naming the
    // file that cannot be read.
    static WorldData Load(const std::string& dataPath);

    const Map* FindMap(std::uint16_t mainId) const;
    const world::EditGate* FindGate(std::uint16_t mainId, std::int32_t gateId) const;
    const ZOR::Mobile::GameModels::MobNpcObject* FindCrow(
        const ZOR::Mobile::GameModels::SNativeID& id) const;
    const ZOR::Mobile::GameEntitiesDTM::ItemObject* FindItem(
        const ZOR::Mobile::GameModels::SNativeID& id) const;
    const ZOR::Mobile::GameEntitiesDTM::SkillObject* FindSkill(
        const ZOR::Mobile::GameModels::SNativeID& id) const;
};

}  // namespace app
