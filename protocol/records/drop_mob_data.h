#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/math/vector.h"
#include "models/enums/actor_enums.h"
#include "models/shared/s_native_id.h"
#include "models/shared/target_info.h"
#include "protocol/msgpack/message_pack_object.h"
#include "protocol/records/drop_skill_fact_data.h"
#include "protocol/records/drop_state_blow_data.h"

namespace ZOR::Mobile::GameModels {

// A monster or NPC as sent when it comes into view.
struct DropMobData {
    // Holds SkillFactSize blank skill effects and BlowMultiSize blank state blows.
    DropMobData();

    std::uint16_t ClientId = 0;
    SNativeID MobId;
    engine::Vector3 Position;
    std::uint16_t NowHP = 0;
    std::uint16_t NowMP = 0;
    Enumerators::ActionEnums Action{};
    std::int32_t ActState = 0;
    std::optional<GameModels::TargetInfo> TargetID;
    // The arrays and each of their elements may be nil.
    std::optional<std::vector<std::optional<DropSkillFactData>>> SkillFacts;
    std::optional<std::vector<std::optional<DropStateBlowData>>> StateBlows;
    engine::Vector3 StartPosition;
    engine::Vector3 Rotation;  // degrees about x, y and z
    engine::Vector3 NextWayPoint;

    // No arrays yet; a read starts here so the filled arrays are only built when they did not
    // arrive.
    static DropMobData Blank();
    static void CompleteRead(DropMobData& value, std::uint32_t count);

private:
    struct BlankTag {};
    explicit DropMobData(BlankTag) {}
};

constexpr auto MessagePackKeys(const DropMobData*) {
    using R = DropMobData;
    using MessagePack::Key;
    return MessagePack::Object<R>(
               Key<0>(&R::ClientId), Key<1>(&R::MobId), Key<2>(&R::Position), Key<3>(&R::NowHP),
               Key<4>(&R::NowMP), Key<5>(&R::Action), Key<6>(&R::ActState), Key<7>(&R::TargetID),
               Key<8>(&R::SkillFacts), Key<9>(&R::StateBlows), Key<10>(&R::StartPosition),
               Key<11>(&R::Rotation), Key<12>(&R::NextWayPoint))
        .StartingFrom(&R::Blank)
        .CompletedBy(&R::CompleteRead);
}

}  // namespace ZOR::Mobile::GameModels
