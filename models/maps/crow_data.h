/*
 * Holds one spawn entry as plain data and ties each field to its JSON key through a tuple of name
 * and member pointer. MapCrowList keeps these entries in a vector, whose size
 * MapFiles::AttachLevel turns into a map's spawn count.
 */
#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/vector.h"
#include "models/data/json_property.h"
#include "models/maps/walk_point.h"
#include "models/shared/s_native_id.h"

namespace ZOR::Mobile::GameModels {

// One monster or NPC spawn of a level.
struct CrowData {
    SNativeID Crow;
    std::int32_t GenTime = 0;
    std::int32_t GenMinute = 0;
    std::int32_t GenHour = 0;
    // The day flags are independent, so several can be set together; with nothing read, no day is
    // set.
    bool Sunday = false;
    bool Monday = false;
    bool Tuesday = false;
    bool Wednesday = false;
    bool Thursday = false;
    bool Friday = false;
    bool Saturday = false;
    engine::Vector3 GenPos;
    // Starts empty, so a spawn need not have patrol points.
    std::vector<WalkPoint> WalkPoints;
    engine::Vector3 Rotation;  // Euler angles in degrees

    // Keep in step with the fields: one left out of the tuple has no JSON key.
    static auto JsonProperties() {
        using Json::Member;
        using R = CrowData;
        return std::tuple{Member("Crow", &R::Crow),
                          Member("GenTime", &R::GenTime),
                          Member("GenMinute", &R::GenMinute),
                          Member("GenHour", &R::GenHour),
                          Member("Sunday", &R::Sunday),
                          Member("Monday", &R::Monday),
                          Member("Tuesday", &R::Tuesday),
                          Member("Wednesday", &R::Wednesday),
                          Member("Thursday", &R::Thursday),
                          Member("Friday", &R::Friday),
                          Member("Saturday", &R::Saturday),
                          Member("GenPos", &R::GenPos),
                          Member("WalkPoints", &R::WalkPoints),
                          Member("Rotation", &R::Rotation)};
    }
};

}  // namespace ZOR::Mobile::GameModels
