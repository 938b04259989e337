/*
 * Supplies animation names and a weapon prefix from values a test sets. Prefix is worked out on
 * each call, so a new subtype takes effect at once.
 */
#pragma once

#include <string>

#include "engine/core/component.h"
#include "world/player/player_links.h"

namespace doubles {

// The scene's animation names with a weapon family that prefixes them.
class RecordingAnimationStrings : public engine::Component, public world::IAnimationStrings {
public:
    Names values;
    world::WeaponAnimation subType = world::WeaponAnimation::NONE;
    const Names& names() const override { return values; }
    world::WeaponAnimation ANISUBTYPE() const override { return subType; }
    void SetANISUBTYPE(world::WeaponAnimation t) override { subType = t; }
    // NONE gives an empty prefix; a subtype numbered 3 gives "W3".
    std::string Prefix() const override {
        return subType == world::WeaponAnimation::NONE
                   ? std::string()
                   : "W" + std::to_string(static_cast<int>(subType));
    }
};

}  // namespace doubles
