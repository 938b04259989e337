#pragma once

#include <cstdint>
#include <limits>

#include "engine/math/vector.h"
#include "models/enums/crow_enums.h"

namespace ZOR::Mobile::GameModels {

// A target of an attack, a skill or an approach; changed in place by its owner.
struct TargetInfo {
    ::ZOR::Mobile::Enumerators::CrowType CrowType = ::ZOR::Mobile::Enumerators::CrowType::CROWMOB;
    std::uint16_t Id = 0xFFFF;
    engine::Vector3 MyPosition;
    engine::Vector3 Position;
    float Range = std::numeric_limits<float>::max();

    constexpr TargetInfo() = default;
    constexpr TargetInfo(::ZOR::Mobile::Enumerators::CrowType crowType, std::uint16_t id)
        : CrowType(crowType), Id(id) {}
    constexpr TargetInfo(::ZOR::Mobile::Enumerators::CrowType crowType, std::uint16_t id,
                         engine::Vector3 position)
        : CrowType(crowType), Id(id), Position(position) {}

    // Back to no target; Range becomes 0, not the construction default.
    void Reset();
    // Kind and id only; positions and range are not compared.
    bool IsEqual(const TargetInfo& targetInfo) const {
        return Id == targetInfo.Id && CrowType == targetInfo.CrowType;
    }
    bool IsNotEqual(const TargetInfo& targetInfo) const { return !IsEqual(targetInfo); }
};

// Value snapshot of a TargetInfo, as carried in message arrays.
struct TargetInfoID {
    ::ZOR::Mobile::Enumerators::CrowType Crow = ::ZOR::Mobile::Enumerators::CrowType::CROWPC;
    std::uint16_t Id = 0;
    float Range = 0;
    engine::Vector3 Position;
    engine::Vector3 MyPosition;

    void Set(const TargetInfo& targetInfo);
    ::ZOR::Mobile::Enumerators::CrowType GetCrow() const { return Crow; }
    std::uint16_t GetId() const { return Id; }
    float TarRange() const { return Range; }
    engine::Vector3 GetTarPosition() const { return Position; }
    engine::Vector3 GetMyPosition() const { return MyPosition; }

    bool operator==(const TargetInfoID&) const = default;
};

}  // namespace ZOR::Mobile::GameModels
