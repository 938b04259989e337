#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "models/assets/default_charset_object.h"
#include "models/assets/mob_npc_database_object.h"
#include "models/character/default_char_set.h"
#include "models/definitions/item_database_object.h"
#include "models/definitions/skill_object.h"
#include "world/maps/crow_list.h"
#include "world/maps/edit_gate.h"

namespace app {

// The sample game data the play server serves from: each map's gates and monster and NPC
// spawns (its level file), the monster and NPC definitions and the item definitions.
struct WorldData {
    struct Map {
        std::uint16_t mainId = 0;
        std::string levelFile;
        std::vector<world::EditGate> gates;
        std::vector<world::CrowList> crows;
    };

    std::map<std::uint16_t, Map> maps;
    std::shared_ptr<ZOR::Mobile::GameModels::MobNpcDatabaseObject> crowDatabase;
    std::shared_ptr<ZOR::Mobile::GameEntitiesDTM::ItemDatabaseObject> itemDatabase;
    std::vector<std::shared_ptr<ZOR::Mobile::GameEntitiesDTM::SkillObject>> skills;
    // The game-logic constants as the data file holds them (the upgrade grades and rates among
    // them) and as the rule engines take them.
    std::shared_ptr<ZOR::Mobile::GameModels::DefaultCharsetObject> charset;
    std::shared_ptr<const ZOR::Mobile::GameModels::DefaultCharSet> constants;

    // Reads the data folder (the one holding "Resources"). Throws std::runtime_error naming the
    // file that cannot be read.
    static WorldData Load(const std::string& dataPath);

    const Map* FindMap(std::uint16_t mainId) const;
    const world::EditGate* FindGate(std::uint16_t mainId, std::int32_t gateId) const;
    const ZOR::Mobile::GameModels::MobNpcObject* FindCrow(
        const ZOR::Mobile::GameModels::SNativeID& id) const;
    // The item definition of an identifier; none for the empty one and unknown ones.
    const ZOR::Mobile::GameEntitiesDTM::ItemObject* FindItem(
        const ZOR::Mobile::GameModels::SNativeID& id) const;
    const ZOR::Mobile::GameEntitiesDTM::SkillObject* FindSkill(
        const ZOR::Mobile::GameModels::SNativeID& id) const;
};

}  // namespace app
