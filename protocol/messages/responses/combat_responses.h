/*
 * Reports attacks, damage, avoided hits, skill results and growth. Each struct holds values that
 * are already worked out, and its MessagePackKeys overload gives them consecutive keys from 0,
 * ending with the inherited Type. The three Mob messages carry a ClientId; the Player messages do
 * not, which sets their attack results apart from the longer broadcast forms. The structs neither
 * calculate nor check anything, so related values such as Damage and NewHP agree only if the
 * sender filled them that way.
 */
#pragma once

#include "models/enums/enums.h"
#include "models/shared/char_stats.h"
#include "models/shared/s_native_id.h"
#include "protocol/messages/message_members.h"

// Outcomes of fights, skill checks and the character's growth.

namespace ZOR::Mobile::Server::Shared::Models::Responses {

struct MobAttackResponse final : TypedMessage<Enums::EventTypesEnum::MobAttackResponse> {
    std::uint16_t TargetId = 0;
    std::uint16_t AttackIndex = 0;
    std::uint16_t ClientId = 0;
};

template <std::same_as<MobAttackResponse> R>
constexpr auto MessagePackKeys(const R*) {
    using MessagePack::Key;
    // All three own fields are std::uint16_t, so the key numbers are the only thing that separates
    // target, attack and client.
    return MessagePack::Object<R>(Key<0>(&R::TargetId), Key<1>(&R::AttackIndex),
                                  Key<2>(&R::ClientId), Key<3>(&R::Type));
}

struct MobDamageResponse final : TypedMessage<Enums::EventTypesEnum::MobDamageResponse> {
    std::uint16_t TargetId = 0;
    std::uint16_t Damage = 0;
    std::uint16_t ClientId = 0;
    // Sent beside Damage, so a receiver can take over the value without subtracting. Unsigned, so
    // it cannot go below 0.
    std::uint16_t NewHP = 0;
    Enumerators::DamageTypeEnum DamageFlag{};
};

template <std::same_as<MobDamageResponse> R>
constexpr auto MessagePackKeys(const R*) {
    using MessagePack::Key;
    // NewHP follows ClientId at key 3 and is not next to Damage at key 1; the keys follow the
    // order of declaration.
    return MessagePack::Object<R>(Key<0>(&R::TargetId), Key<1>(&R::Damage), Key<2>(&R::ClientId),
                                  Key<3>(&R::NewHP), Key<4>(&R::DamageFlag), Key<5>(&R::Type));
}

struct MobAvoidResponse final : TypedMessage<Enums::EventTypesEnum::MobAvoidResponse> {
    std::uint16_t TargetId = 0;
    std::uint16_t ClientId = 0;
};

template <std::same_as<MobAvoidResponse> R>
constexpr auto MessagePackKeys(const R*) {
    using MessagePack::Key;
    return MessagePack::Object<R>(Key<0>(&R::TargetId), Key<1>(&R::ClientId), Key<2>(&R::Type));
}

struct PlayerAttackAvoidResponse final
    : TypedMessage<Enums::EventTypesEnum::PlayerAttackAvoidResponse> {
    Enumerators::CrowType CrowType{};
    std::uint16_t TargetID = 0;
};

template <std::same_as<PlayerAttackAvoidResponse> R>
constexpr auto MessagePackKeys(const R*) {
    using MessagePack::Key;
    // With no ClientId, Type has key 2. In the broadcast form that key holds ClientId, so the
    // layouts are not interchangeable.
    return MessagePack::Object<R>(Key<0>(&R::CrowType), Key<1>(&R::TargetID), Key<2>(&R::Type));
}

struct PlayerAttackDamageResponse final
    : TypedMessage<Enums::EventTypesEnum::PlayerAttackDamageResponse> {
    Enumerators::CrowType CrowType{};
    std::uint16_t TargetID = 0;
    std::uint16_t Damage = 0;
    Enumerators::DamageTypeEnum DamageType{};
};

template <std::same_as<PlayerAttackDamageResponse> R>
constexpr auto MessagePackKeys(const R*) {
    using MessagePack::Key;
    // A reader that took this for the broadcast would find Type at key 4, where it expects
    // ClientId, and nothing at key 5.
    return MessagePack::Object<R>(Key<0>(&R::CrowType), Key<1>(&R::TargetID), Key<2>(&R::Damage),
                                  Key<3>(&R::DamageType), Key<4>(&R::Type));
}

struct PlayerSkillConsumeResponse final
    : TypedMessage<Enums::EventTypesEnum::PlayerSkillConsumeResponse> {
    // The four own fields share one type and differ only by key, so a new field placed between
    // them would shift every later key, Type included.
    std::uint16_t TurnNum = 0;
    std::uint16_t NowHP = 0;
    std::uint16_t NowMP = 0;
    std::uint16_t NowSP = 0;
};

template <std::same_as<PlayerSkillConsumeResponse> R>
constexpr auto MessagePackKeys(const R*) {
    using MessagePack::Key;
    return MessagePack::Object<R>(Key<0>(&R::TurnNum), Key<1>(&R::NowHP), Key<2>(&R::NowMP),
                                  Key<3>(&R::NowSP), Key<4>(&R::Type));
}

struct PlayerRequireSkillResponse final
    : TypedMessage<Enums::EventTypesEnum::PlayerRequireSkillResponse> {
    // Zero until set, so a default-constructed message already holds the enum value 0 as its
    // result.
    Enumerators::SkillCheckEnum SkillCheckFlag{};
    Text Name;
};

template <std::same_as<PlayerRequireSkillResponse> R>
constexpr auto MessagePackKeys(const R*) {
    using MessagePack::Key;
    return MessagePack::Object<R>(Key<0>(&R::SkillCheckFlag), Key<1>(&R::Name), Key<2>(&R::Type));
}

struct PlayerDefenseSkillActiveResponse final
    : TypedMessage<Enums::EventTypesEnum::PlayerDefenseSkillActiveResponse> {
    Enumerators::CrowType CrowType{};
    std::uint16_t TargetID = 0;
    // Held directly as a value-initialised SNativeID, not inside a Record as PAData is in the
    // state broadcast.
    GameModels::SNativeID SkillID{};
    std::uint16_t Level = 0;
};

template <std::same_as<PlayerDefenseSkillActiveResponse> R>
constexpr auto MessagePackKeys(const R*) {
    using MessagePack::Key;
    return MessagePack::Object<R>(Key<0>(&R::CrowType), Key<1>(&R::TargetID), Key<2>(&R::SkillID),
                                  Key<3>(&R::Level), Key<4>(&R::Type));
}

// A float has 24 significant bits: 16777216 is stored exactly, but 16777217 is rounded to
// 16777216, so a gain of one point can disappear at that size.
struct PlayerUpdateExperienceResponse final
    : TypedMessage<Enums::EventTypesEnum::PlayerUpdateExperienceResponse> {
    // The experience now, not a difference; whole numbers are exact only up to 2^24.
    float CurrentExperience = 0;
};

template <std::same_as<PlayerUpdateExperienceResponse> R>
constexpr auto MessagePackKeys(const R*) {
    using MessagePack::Key;
    return MessagePack::Object<R>(Key<0>(&R::CurrentExperience), Key<1>(&R::Type));
}

struct PlayerRequireLevelUpResponse final
    : TypedMessage<Enums::EventTypesEnum::PlayerRequireLevelUpResponse> {
    std::uint16_t Level = 0;
    std::uint16_t StatsPoint = 0;
    // Twice as wide as StatsPoint, so code that handles both must not squeeze this one into 16
    // bits, where 65536 would become 0.
    std::uint32_t SkillPoint = 0;
    bool IsInitNowLevel = false;
    GameModels::SNativeID MapId{};
};

template <std::same_as<PlayerRequireLevelUpResponse> R>
constexpr auto MessagePackKeys(const R*) {
    using MessagePack::Key;
    // IsInitNowLevel and MapId sit at keys 3 and 4, between the points and Type; leaving either
    // out would shift the keys behind it.
    return MessagePack::Object<R>(Key<0>(&R::Level), Key<1>(&R::StatsPoint), Key<2>(&R::SkillPoint),
                                  Key<3>(&R::IsInitNowLevel), Key<4>(&R::MapId), Key<5>(&R::Type));
}

struct PlayerRequireStatsUpResponse final
    : TypedMessage<Enums::EventTypesEnum::PlayerRequireStatsUpResponse> {
    GameModels::CharStats Stats{};
    // Has the same name and width as the field in PlayerRequireLevelUpResponse and the same key,
    // 1, but there it follows Level instead of the stats.
    std::uint16_t StatsPoint = 0;
};

template <std::same_as<PlayerRequireStatsUpResponse> R>
constexpr auto MessagePackKeys(const R*) {
    using MessagePack::Key;
    return MessagePack::Object<R>(Key<0>(&R::Stats), Key<1>(&R::StatsPoint), Key<2>(&R::Type));
}

}  // namespace ZOR::Mobile::Server::Shared::Models::Responses
