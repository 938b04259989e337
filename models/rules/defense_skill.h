/*
 * Plain record behind a granted defence skill. The monster step calls Reset, then the
 * special-effect rule writes id, level and rate straight into the public fields, so when several
 * effects grant one, the last wins.
 */
#pragma once

#include <cstdint>

#include "models/shared/s_native_id.h"

namespace ZOR::Mobile::GameModels {

// The defence skill an active effect grants.
class DefenseSkill {
public:
    const GameModels::SNativeID& SkillID() const { return skillID; }
    void SkillID(const GameModels::SNativeID& value) { skillID = value; }
    std::uint16_t Level() const { return level; }
    void Level(std::uint16_t value) { level = value; }
    float Rate() const { return fRate; }
    void Rate(float value) { fRate = value; }
    bool IsActive() const { return isActive; }
    void IsActive(bool value) { isActive = value; }

    void Reset() {
        skillID = GameModels::SNativeID();
        level = 0;
        fRate = 0.0f;
        isActive = false;
    }

    GameModels::SNativeID skillID;
    std::uint16_t level = 0;
    float fRate = 0.0f;
    bool isActive = false;
};

}  // namespace ZOR::Mobile::GameModels
