/*
 * Plain records for authored spawns: a CrowList holds the crow's identifier, its timing and
 * weekday values, its placement and a nested list of WalkPoints. Each type's JsonProperties pairs
 * a key string with a member pointer, so that generic JSON code can walk a record without knowing
 * its type. Nothing here checks or converts a value, so ranges are up to the code that fills or
 * reads the records.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/vector.h"
#include "models/data/json_property.h"
#include "models/maps/crow_action.h"
#include "models/shared/s_native_id.h"

namespace world {

// A patrol point of an authored spawn.
struct WalkPoints {
    ZOR::Mobile::GameModels::Authoring::CrowAction action{};
    engine::Vector3 walkPoints;

    static auto JsonProperties() {
        using ZOR::Mobile::Json::Member;
        return std::tuple{Member("action", &WalkPoints::action),
                          Member("walkPoints", &WalkPoints::walkPoints)};
    }
};

// One authored monster or NPC spawn. The label "name" never reaches the level file.
struct CrowList {
    std::string name;
    ZOR::Mobile::GameModels::SNativeID crow;
    // A fresh record starts with 20 here and zero in the minute and hour fields.
    std::int32_t genTime = 20;
    std::int32_t genMinute = 0;
    std::int32_t genHour = 0;
    bool sunday = false;
    bool monday = false;
    bool tuesday = false;
    bool wednesday = false;
    bool thursday = false;
    bool friday = false;
    bool saturday = false;
    engine::Vector3 rotation;  // Euler angles in degrees, 0 up to 360
    engine::Vector3 genPos;
    std::vector<WalkPoints> walkPoints;

    // The strings are the file's keys: renaming a member is harmless, changing a string breaks
    // existing files.
    static auto JsonProperties() {
        using ZOR::Mobile::Json::Member;
        using R = CrowList;
        return std::tuple{Member("name", &R::name),
                          Member("crow", &R::crow),
                          Member("genTime", &R::genTime),
                          Member("genMinute", &R::genMinute),
                          Member("genHour", &R::genHour),
                          Member("sunday", &R::sunday),
                          Member("monday", &R::monday),
                          Member("tuesday", &R::tuesday),
                          Member("wednesday", &R::wednesday),
                          Member("thursday", &R::thursday),
                          Member("friday", &R::friday),
                          Member("saturday", &R::saturday),
                          Member("rotation", &R::rotation),
                          Member("genPos", &R::genPos),
                          Member("walkPoints", &R::walkPoints)};
    }
};

}  // namespace world
