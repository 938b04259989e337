#pragma once

#include <cstdint>

#include "engine/math/vector.h"
#include "models/enums/crow_enums.h"
#include "models/shared/s_native_id.h"

namespace world {

// Every actor in the world: the local player, the other players' avatars, monsters and NPCs.
class IActor {
public:
    virtual ~IActor() = default;
    virtual std::int32_t GetId() const = 0;
    virtual ZOR::Mobile::Enumerators::CrowType GetCrow() const = 0;
    virtual std::uint16_t GetBodyRadius() const = 0;
    virtual engine::Vector3 GetPosition() const = 0;
    virtual bool ReceiveSkillFact(const ZOR::Mobile::GameModels::SNativeID& skillId,
                                  std::uint16_t level, std::uint16_t slot,
                                  ZOR::Mobile::Enumerators::CrowType casterCrow,
                                  std::uint32_t casterId, float age) = 0;
};

}  // namespace world
