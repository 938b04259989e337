#pragma once

#include <cstddef>

#include "models/shared/s_native_id.h"

namespace items {

// What the container holder and the item panels need of a skill container (the skill window
// or the skill hot-key bar).
class SkillWindowStore {
public:
    virtual ~SkillWindowStore() = default;
    virtual void Save() = 0;
    virtual void Clear() = 0;
    // A skill scroll was read: every slot holding that skill gets the learned mark 1. Gives the
    // number of such slots (each plays the learn effect).
    virtual std::size_t UpdateSkillOnScroll(const ZOR::Mobile::GameModels::SNativeID& skill) = 0;
};

}  // namespace items
