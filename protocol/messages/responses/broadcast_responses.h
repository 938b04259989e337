/*
 * Describes the state, attacks, skills and item questions of an actor as seen by others. Each
 * struct carries a 16-bit ClientId beside its own data, and the MessagePackKeys overload after it
 * assigns the integer keys. The place of ClientId is not fixed: it has key 0 in a level-up, 1 in a
 * move state and 5 in a skill fact, so it can be found only once the message type is known. Type
 * has the highest key in each layout. One attack message sits in the Requests namespace, which is
 * why Responses is closed and opened again halfway.
 */
#pragma once

#include "models/enums/enums.h"
#include "models/items/item_question_fact.h"
#include "models/shared/pa_data.h"
#include "models/shared/s_native_id.h"
#include "models/shared/target_info.h"
#include "protocol/messages/message_members.h"

// What the server tells every client in view about one actor. PlayerAttackBroadcastResponse lives
// in the requests namespace, as on the server.

namespace ZOR::Mobile::Server::Shared::Models::Responses {

struct PlayerMoveStateBroadcastResponse final
    : TypedMessage<Enums::EventTypesEnum::PlayerMoveStateBroadcastResponse> {
    std::int32_t ActState = 0;
    std::uint16_t ClientId = 0;
};

template <std::same_as<PlayerMoveStateBroadcastResponse> R>
constexpr auto MessagePackKeys(const R*) {
    using MessagePack::Key;
    // Only numbers and member pointers are passed on, not names: renaming a field leaves the keys
    // as they are, while renumbering one changes the format for both sides.
    return MessagePack::Object<R>(Key<0>(&R::ActState), Key<1>(&R::ClientId), Key<2>(&R::Type));
}

struct UpdateStateBroadcastResponse final
    : TypedMessage<Enums::EventTypesEnum::UpdateStateBroadcastResponse> {
    // The state travels as a whole PAData record under one key, so a change to the keys of PAData
    // also changes this message.
    Record<GameModels::PAData> SHP;
    std::uint16_t ClientId = 0;
};

template <std::same_as<UpdateStateBroadcastResponse> R>
constexpr auto MessagePackKeys(const R*) {
    using MessagePack::Key;
    return MessagePack::Object<R>(Key<0>(&R::SHP), Key<1>(&R::ClientId), Key<2>(&R::Type));
}

struct PlayerRequireGestureBroadcastResponse final
    : TypedMessage<Enums::EventTypesEnum::PlayerRequireGestureBroadcastResponse> {
    std::uint16_t Id = 0;
    std::uint16_t ClientId = 0;
};

template <std::same_as<PlayerRequireGestureBroadcastResponse> R>
constexpr auto MessagePackKeys(const R*) {
    using MessagePack::Key;
    // Id and ClientId have the same type, so only their key numbers keep the gesture apart from
    // the actor.
    return MessagePack::Object<R>(Key<0>(&R::Id), Key<1>(&R::ClientId), Key<2>(&R::Type));
}

struct PlayerRequireLevelUpBroadcastResponse final
    : TypedMessage<Enums::EventTypesEnum::PlayerRequireLevelUpBroadcastResponse> {
    // Declaring the constructor below suppresses the implicit default one, so it is asked for
    // here; without it the message could not be created empty and filled afterwards.
    PlayerRequireLevelUpBroadcastResponse() = default;
    // Explicit, so that a bare std::uint16_t does not turn into a message by accident. The
    // argument replaces the default of 0 on ClientId.
    explicit PlayerRequireLevelUpBroadcastResponse(std::uint16_t clientId) : ClientId(clientId) {}

    std::uint16_t ClientId = 0;
};

template <std::same_as<PlayerRequireLevelUpBroadcastResponse> R>
constexpr auto MessagePackKeys(const R*) {
    using MessagePack::Key;
    return MessagePack::Object<R>(Key<0>(&R::ClientId), Key<1>(&R::Type));
}

}  // namespace ZOR::Mobile::Server::Shared::Models::Responses

namespace ZOR::Mobile::Server::Shared::Models::Requests {

struct PlayerAttackBroadcastResponse final
    : TypedMessage<Enums::EventTypesEnum::PlayerAttackBroadcastResponse> {
    // The type is written with its namespace because the member has the same name and hides it
    // inside the struct.
    Enumerators::CrowType CrowType{};
    std::uint16_t TargetID = 0;
    std::uint16_t AnimSelect = 0;
    std::uint16_t ClientId = 0;
};

// Stands in the same namespace as its message, since argument-dependent lookup on the pointer
// searches there; moved into Responses, it would not be found that way.
template <std::same_as<PlayerAttackBroadcastResponse> R>
constexpr auto MessagePackKeys(const R*) {
    using MessagePack::Key;
    return MessagePack::Object<R>(Key<0>(&R::CrowType), Key<1>(&R::TargetID),
                                  Key<2>(&R::AnimSelect), Key<3>(&R::ClientId), Key<4>(&R::Type));
}

}  // namespace ZOR::Mobile::Server::Shared::Models::Requests

namespace ZOR::Mobile::Server::Shared::Models::Responses {

struct PlayerAttackCancelBroadcastResponse final
    : TypedMessage<Enums::EventTypesEnum::PlayerAttackCancelBroadcastResponse> {
    std::uint16_t ClientId = 0;
};

template <std::same_as<PlayerAttackCancelBroadcastResponse> R>
constexpr auto MessagePackKeys(const R*) {
    using MessagePack::Key;
    return MessagePack::Object<R>(Key<0>(&R::ClientId), Key<1>(&R::Type));
}

struct PlayerAttackDamageBroadcastResponse final
    : TypedMessage<Enums::EventTypesEnum::PlayerAttackDamageBroadcastResponse> {
    Enumerators::CrowType CrowType{};
    std::uint16_t TargetID = 0;
    // Unsigned 16-bit, so one message can report at most 65535.
    std::uint16_t Damage = 0;
    Enumerators::DamageTypeEnum DamageType{};
    std::uint16_t ClientId = 0;
};

template <std::same_as<PlayerAttackDamageBroadcastResponse> R>
constexpr auto MessagePackKeys(const R*) {
    using MessagePack::Key;
    // Keys 0 to 3 match PlayerAttackDamageResponse. The broadcast then inserts ClientId at key 4,
    // which moves Type to 5.
    return MessagePack::Object<R>(Key<0>(&R::CrowType), Key<1>(&R::TargetID), Key<2>(&R::Damage),
                                  Key<3>(&R::DamageType), Key<4>(&R::ClientId), Key<5>(&R::Type));
}

struct PlayerAttackAvoidBroadcastResponse final
    : TypedMessage<Enums::EventTypesEnum::PlayerAttackAvoidBroadcastResponse> {
    Enumerators::CrowType CrowType{};
    std::uint16_t TargetID = 0;
    std::uint16_t ClientId = 0;
};

template <std::same_as<PlayerAttackAvoidBroadcastResponse> R>
constexpr auto MessagePackKeys(const R*) {
    using MessagePack::Key;
    return MessagePack::Object<R>(Key<0>(&R::CrowType), Key<1>(&R::TargetID), Key<2>(&R::ClientId),
                                  Key<3>(&R::Type));
}

struct PlayerActionSkillBroadcastResponse final
    : TypedMessage<Enums::EventTypesEnum::PlayerActionSkillBroadcastResponse> {
    GameModels::SNativeID SkillID{};
    engine::Vector3 TargetPosition{};
    // Kept as it arrived: users bound it by the length of TargetIDS.
    std::uint16_t TargetNum = 0;
    Enumerators::CrowType CrowType{};
    std::uint16_t ClientId = 0;
    // The array has its own length, independent of TargetNum. If TargetNum is 5 and three ids
    // arrived, both facts are kept, and a loop must stop after index 2.
    Array<GameModels::TargetInfoID> TargetIDS;
    std::uint16_t Level = 0;
};

template <std::same_as<PlayerActionSkillBroadcastResponse> R>
constexpr auto MessagePackKeys(const R*) {
    using MessagePack::Key;
    // Level comes after the array at key 6, away from SkillID at key 0, although the hold message
    // puts the two side by side.
    return MessagePack::Object<R>(Key<0>(&R::SkillID), Key<1>(&R::TargetPosition),
                                  Key<2>(&R::TargetNum), Key<3>(&R::CrowType), Key<4>(&R::ClientId),
                                  Key<5>(&R::TargetIDS), Key<6>(&R::Level), Key<7>(&R::Type));
}

struct PlayerSkillCancelBroadcastResponse final
    : TypedMessage<Enums::EventTypesEnum::PlayerSkillCancelBroadcastResponse> {
    std::uint16_t ClientId = 0;
};

template <std::same_as<PlayerSkillCancelBroadcastResponse> R>
constexpr auto MessagePackKeys(const R*) {
    using MessagePack::Key;
    // Same layout as the attack cancel, a ClientId and Type, so the event type alone says which of
    // the two was cancelled.
    return MessagePack::Object<R>(Key<0>(&R::ClientId), Key<1>(&R::Type));
}

struct PlayerSkillFactBroadcastResponse final
    : TypedMessage<Enums::EventTypesEnum::PlayerSkillFactBroadcastResponse> {
    Record<GameModels::TargetInfo> Actor;
    // A plain 32-bit number here, whereas the field of the same name in MobDamageResponse is a
    // DamageTypeEnum; the two cannot be assigned to each other without a cast.
    std::uint32_t DamageFlag = 0;
    // VarHP, VarMP and VarSP are signed and can go either way. VarHP has 32 bits and can hold
    // -40000; the other two stop at -32768 and 32767.
    std::int32_t VarHP = 0;
    std::int16_t VarMP = 0;
    std::int16_t VarSP = 0;
    std::uint16_t ClientId = 0;
    Enumerators::CrowType CrowType{};
};

template <std::same_as<PlayerSkillFactBroadcastResponse> R>
constexpr auto MessagePackKeys(const R*) {
    using MessagePack::Key;
    return MessagePack::Object<R>(Key<0>(&R::Actor), Key<1>(&R::DamageFlag), Key<2>(&R::VarHP),
                                  Key<3>(&R::VarMP), Key<4>(&R::VarSP), Key<5>(&R::ClientId),
                                  Key<6>(&R::CrowType), Key<7>(&R::Type));
}

struct PlayerSkillHoldBroadcastResponse final
    : TypedMessage<Enums::EventTypesEnum::PlayerSkillHoldBroadcastResponse> {
    GameModels::SNativeID SkillID{};
    std::uint16_t Level = 0;
    std::uint16_t SelectSlot = 0;
    // Two actors are named in this message, each by a CrowType and an id: CasterCrow with
    // CasterId, and CrowType with ClientId.
    Enumerators::CrowType CasterCrow{};
    std::uint16_t CasterId = 0;
    std::uint16_t ClientId = 0;
    Enumerators::CrowType CrowType{};
};

template <std::same_as<PlayerSkillHoldBroadcastResponse> R>
constexpr auto MessagePackKeys(const R*) {
    using MessagePack::Key;
    // The pairs run in opposite order: type then id for the caster at keys 3 and 4, but id then
    // type for the other actor at 5 and 6.
    return MessagePack::Object<R>(Key<0>(&R::SkillID), Key<1>(&R::Level), Key<2>(&R::SelectSlot),
                                  Key<3>(&R::CasterCrow), Key<4>(&R::CasterId),
                                  Key<5>(&R::ClientId), Key<6>(&R::CrowType), Key<7>(&R::Type));
}

struct PlayerStateBlowBroadcastResponse final
    : TypedMessage<Enums::EventTypesEnum::PlayerStateBlowBroadcastResponse> {
    Enumerators::StateBlowEnum BlowEnum{};
    float Age = 0;
    float StateVar1 = 0;
    float StateVar2 = 0;
    std::uint16_t ClientId = 0;
    Enumerators::CrowType CrowType{};
};

template <std::same_as<PlayerStateBlowBroadcastResponse> R>
constexpr auto MessagePackKeys(const R*) {
    using MessagePack::Key;
    // Keys 1 to 3 are all floats, so a mistake in their order would show up only as wrong values,
    // never as a compile error.
    return MessagePack::Object<R>(Key<0>(&R::BlowEnum), Key<1>(&R::Age), Key<2>(&R::StateVar1),
                                  Key<3>(&R::StateVar2), Key<4>(&R::ClientId), Key<5>(&R::CrowType),
                                  Key<6>(&R::Type));
}

struct PlayerItemQuestionBroadcastResponse final
    : TypedMessage<Enums::EventTypesEnum::PlayerItemQuestionBroadcastResponse> {
    std::uint16_t ClientId = 0;
    // The qualified type name is needed, because inside the struct ItemQuestionFact on its own
    // means this member.
    Record<GameModels::Item::ItemQuestionFact> ItemQuestionFact;
};

template <std::same_as<PlayerItemQuestionBroadcastResponse> R>
constexpr auto MessagePackKeys(const R*) {
    using MessagePack::Key;
    // Here the actor comes first: ClientId has key 0 and the payload key 1, the reverse of
    // UpdateStateBroadcastResponse.
    return MessagePack::Object<R>(Key<0>(&R::ClientId), Key<1>(&R::ItemQuestionFact),
                                  Key<2>(&R::Type));
}

struct PlayerItemQuestionEndBroadcastResponse final
    : TypedMessage<Enums::EventTypesEnum::PlayerItemQuestionEndBroadcastResponse> {
    // Restores the default constructor that the one-argument constructor would otherwise remove.
    PlayerItemQuestionEndBroadcastResponse() = default;
    explicit PlayerItemQuestionEndBroadcastResponse(std::uint16_t clientId) : ClientId(clientId) {}

    std::uint16_t ClientId = 0;
};

template <std::same_as<PlayerItemQuestionEndBroadcastResponse> R>
constexpr auto MessagePackKeys(const R*) {
    using MessagePack::Key;
    return MessagePack::Object<R>(Key<0>(&R::ClientId), Key<1>(&R::Type));
}

}  // namespace ZOR::Mobile::Server::Shared::Models::Responses
