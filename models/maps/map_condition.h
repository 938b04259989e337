/*
 * Groups what a level file can demand of a player entering a map, as plain data bound to JSON
 * keys; the level part is tested by LevelRequirement::IsMet.
 */
#pragma once

#include <cstdint>

#include "models/data/json_property.h"
#include "models/maps/level_requirement.h"
#include "models/shared/basic_point_requirement.h"
#include "models/shared/s_native_id.h"

namespace ZOR::Mobile::GameModels {

// Entry requirements of a map, as its level file holds them.
struct MapCondition {
    // Defaults to condition 0, which is Any, so an untouched requirement accepts every level.
    LevelRequirement ReqLevel;
    SNativeID ReqItem;
    SNativeID ReqSkill;
    // Quest numbers are plain integers, unlike the two-part identifiers of the item and skill
    // above.
    std::int32_t ReqComQuest = 0;
    std::int32_t ReqActQuest = 0;
    BasicPointRequirement ReqLifePoint;
    BasicPointRequirement ReqBrightPoint;
    BasicPointRequirement ReqActPoint;
    BasicPointRequirement ReqConPoint;
    bool PartyMember = false;

    // The tuple must name each field that is to be bound to the file.
    static auto JsonProperties() {
        using Json::Member;
        using R = MapCondition;
        return std::tuple{Member("ReqLevel", &R::ReqLevel),
                          Member("ReqItem", &R::ReqItem),
                          Member("ReqSkill", &R::ReqSkill),
                          Member("ReqComQuest", &R::ReqComQuest),
                          Member("ReqActQuest", &R::ReqActQuest),
                          Member("ReqLifePoint", &R::ReqLifePoint),
                          Member("ReqBrightPoint", &R::ReqBrightPoint),
                          Member("ReqActPoint", &R::ReqActPoint),
                          Member("ReqConPoint", &R::ReqConPoint),
                          Member("PartyMember", &R::PartyMember)};
    }
};

}  // namespace ZOR::Mobile::GameModels
