/*
 * Defines plain data messages, each followed by a MessagePackKeys overload that ties its members
 * to wire positions. Type is no stored member: it comes from the TypedMessage argument, so a
 * sender can't set it wrongly. A member left out of the key list doesn't travel, and changing a
 * position changes the wire form for both ends.
 */
#pragma once

#include "models/enums/enums.h"
#include "models/shared/char_stats.h"
#include "models/shared/s_native_id.h"
#include "models/shared/target_info.h"
#include "protocol/messages/message_members.h"

// Requests that start and stop attacks and skills, and spend stat points.

namespace ZOR::Mobile::Server::Shared::Models::Requests {

struct PlayerAttackRequest final : TypedMessage<Enums::EventTypesEnum::PlayerAttackRequest> {
    // The member has the same name as its enum, so the type is written with its namespace.
    Enumerators::CrowType CrowType{};
    std::uint16_t TargetID = 0;
    std::uint16_t AnimSelect = 0;
};

// The constraint admits this one class, and the pointer only selects the overload; its value is
// not read.
template <std::same_as<PlayerAttackRequest> R>
constexpr auto MessagePackKeys(const R*) {
    using MessagePack::Key;
    return MessagePack::Object<R>(Key<0>(&R::CrowType), Key<1>(&R::TargetID),
                                  Key<2>(&R::AnimSelect), Key<3>(&R::Type));
}

// Carries no target or skill; the event type alone is the message.
struct PlayerAttackCancelRequest final
    : TypedMessage<Enums::EventTypesEnum::PlayerAttackCancelRequest> {};

template <std::same_as<PlayerAttackCancelRequest> R>
constexpr auto MessagePackKeys(const R*) {
    using MessagePack::Key;
    return MessagePack::Object<R>(Key<0>(&R::Type));
}

struct PlayerActionSkillRequest final
    : TypedMessage<Enums::EventTypesEnum::PlayerActionSkillRequest> {
    GameModels::SNativeID SkillID{};
    engine::Vector3 TargetPosition{};
    bool IsDefenseSkill = false;
    // As many as TargetIDS holds.
    std::uint16_t TargetNum = 0;
    // None and an empty array are different values here. TargetNum is a separate member that isn't
    // derived from the array, so a sender with two targets fills in two elements and also sets
    // TargetNum to 2.
    Array<GameModels::TargetInfoID> TargetIDS;
};

template <std::same_as<PlayerActionSkillRequest> R>
constexpr auto MessagePackKeys(const R*) {
    using MessagePack::Key;
    // Type follows the five data members at position 5, so a new member placed before it would
    // move it.
    return MessagePack::Object<R>(Key<0>(&R::SkillID), Key<1>(&R::TargetPosition),
                                  Key<2>(&R::IsDefenseSkill), Key<3>(&R::TargetNum),
                                  Key<4>(&R::TargetIDS), Key<5>(&R::Type));
}

struct PlayerSkillCancelRequest final
    : TypedMessage<Enums::EventTypesEnum::PlayerSkillCancelRequest> {};

template <std::same_as<PlayerSkillCancelRequest> R>
constexpr auto MessagePackKeys(const R*) {
    using MessagePack::Key;
    return MessagePack::Object<R>(Key<0>(&R::Type));
}

struct PlayerRequireStatsUpRequest final
    : TypedMessage<Enums::EventTypesEnum::PlayerRequireStatsUpRequest> {
    GameModels::CharStats Stats{};
};

template <std::same_as<PlayerRequireStatsUpRequest> R>
constexpr auto MessagePackKeys(const R*) {
    using MessagePack::Key;
    return MessagePack::Object<R>(Key<0>(&R::Stats), Key<1>(&R::Type));
}

}  // namespace ZOR::Mobile::Server::Shared::Models::Requests
