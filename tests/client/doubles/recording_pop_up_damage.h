/*
 * Records the damage numbers asked for, in order and with zeros included; the transform passed
 * along is ignored.
 */
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "world/actors/i_pop_up_damage.h"

namespace doubles {

class RecordingPopUpDamage : public engine::Component, public world::IPopUpDamage {
public:
    std::vector<std::int32_t> shown;
    void DoPopUpDamage(std::int32_t damage, engine::Transform&) override {
        shown.push_back(damage);
    }
};

}  // namespace doubles
