#pragma once

#include <cstdint>

#include "models/rules/skill_fact.h"
#include "models/shared/s_native_id.h"
#include "protocol/msgpack/message_pack_object.h"

namespace ZOR::Mobile::GameModels {

// One skill effect held by an actor, as it travels.
struct DropSkillFactData {
    DropSkillFactData() = default;
    // The skill itself is not copied: SNativeID stays empty.
    DropSkillFactData(const SkillFact& skillFact, std::uint16_t slot)
        : CasterCrow(skillFact.CasterCrow),
          CasterID(skillFact.CasterID),
          Slot(slot),
          Level(skillFact.Level),
          Age(skillFact.Age) {}

    GameModels::SNativeID SNativeID;
    std::uint16_t CasterCrow = 0;  // a CrowType value as a plain number
    std::uint32_t CasterID = 0;
    std::uint16_t Slot = 0;
    std::uint16_t Level = 0;
    float Age = 0;  // seconds left

    bool operator==(const DropSkillFactData&) const = default;
};

constexpr auto MessagePackKeys(const DropSkillFactData*) {
    using R = DropSkillFactData;
    using MessagePack::Key;
    return MessagePack::Object<R>(Key<0>(&R::SNativeID), Key<1>(&R::CasterCrow),
                                  Key<2>(&R::CasterID), Key<3>(&R::Slot), Key<4>(&R::Level),
                                  Key<5>(&R::Age));
}

}  // namespace ZOR::Mobile::GameModels
