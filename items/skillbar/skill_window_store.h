#pragma once

namespace items {

// What the container holder needs of a skill container (the skill window or the skill hot-key
// bar) when the application quits.
class SkillWindowStore {
public:
    virtual ~SkillWindowStore() = default;
    virtual void Save() = 0;
    virtual void Clear() = 0;
};

}  // namespace items
