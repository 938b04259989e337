#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "models/definitions/skill.h"

namespace items {

class SkillSlot;

// The skill hot-key file: one binary object stream of SkillWindow {Slots}, SkillSlot
// {expSkills, skill, delayTime} and Skill {mainId, subId}. A Skill shared by several slots is
// written once and referred to by id after.
namespace skill_hotkey_file {

using Bytes = std::vector<std::uint8_t>;
using Skill = ZOR::Mobile::GameEntitiesDTM::Skill;

// The library the three classes are written as belonging to; any name is read.
inline constexpr const char* LibraryName =
    "ZOR.Mobile.Client, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

// A null slot is written as a null record.
Bytes Write(const std::vector<std::shared_ptr<SkillSlot>>& slots);

struct SavedSlot {
    bool present = false;  // false for a slot saved as null
    std::int32_t expSkills = 0;
    std::shared_ptr<Skill> skill;  // null for a skill saved as null; shared as it was saved
    float delayTime = 0;
};

// Exactly the layout Write produces, for `slotCount` slots: anything else (another record kind
// or class, a length or count beyond what is left, a dangling or repeated id, trailing bytes,
// another slot count) gives none, with the reason in `error`.
std::optional<std::vector<SavedSlot>> Read(const Bytes& bytes, std::size_t slotCount,
                                           std::string* error = nullptr);

}  // namespace skill_hotkey_file

}  // namespace items
