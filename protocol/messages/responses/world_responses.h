/*
 * Lays out the messages for entering the world, for other players appearing, moving, acting and
 * leaving, and for chat, map changes and rebirth. Each struct has a MessagePackKeys overload that
 * sets its wire order, with Type last except in DropPlayerDataResponse. That message is the one
 * with a special read path: it starts from Blank, receives the elements present, and is finished
 * by CompleteRead.
 */
#pragma once

#include "models/enums/enums.h"
#include "models/items/item_question_fact.h"
#include "models/rules/s_passive_skill_data.h"
#include "models/shared/pa_data.h"
#include "models/shared/s_native_id.h"
#include "protocol/messages/message_members.h"
#include "protocol/records/drop_skill_fact_data.h"
#include "protocol/records/drop_state_blow_data.h"
#include "protocol/records/item_client.h"

// World entry and the players around the local player.

namespace ZOR::Mobile::Server::Shared::Models::Responses {

// The same two-element shape as DropOutViewResponse, an id and Type, so only Type distinguishes a
// disconnect from a player leaving view.
struct DisconnectResponse final : TypedMessage<Enums::EventTypesEnum::DisconnectResponse> {
    DisconnectResponse() = default;
    explicit DisconnectResponse(std::uint16_t clientId) : ClientId(clientId) {}

    std::uint16_t ClientId = 0;
};

template <std::same_as<DisconnectResponse> R>
constexpr auto MessagePackKeys(const R*) {
    using MessagePack::Key;
    return MessagePack::Object<R>(Key<0>(&R::ClientId), Key<1>(&R::Type));
}

struct ValidationResponse final : TypedMessage<Enums::EventTypesEnum::ValidationResponse> {
    ValidationResponse() = default;
    // Sets only the id. Status, MaxClient and Position keep their zero defaults and must be
    // assigned separately.
    explicit ValidationResponse(std::uint16_t clientId) : ClientId(clientId) {}

    Enums::ResponseStatuses::ValidationResponseStatus Status{};
    std::uint16_t ClientId = 0;
    std::int32_t MaxClient = 0;
    engine::Vector3 Position{};
};

template <std::same_as<ValidationResponse> R>
constexpr auto MessagePackKeys(const R*) {
    using MessagePack::Key;
    return MessagePack::Object<R>(Key<0>(&R::Status), Key<1>(&R::ClientId), Key<2>(&R::MaxClient),
                                  Key<3>(&R::Position), Key<4>(&R::Type));
}

// Carries a status alone, with no id or position.
struct SpawnPlayerResponse final : TypedMessage<Enums::EventTypesEnum::SpawnPlayerResponse> {
    Enums::ResponseStatuses::SpawnPlayerResponseStatus Status{};
};

template <std::same_as<SpawnPlayerResponse> R>
constexpr auto MessagePackKeys(const R*) {
    using MessagePack::Key;
    return MessagePack::Object<R>(Key<0>(&R::Status), Key<1>(&R::Type));
}

// Six members, the records and record arrays, can be absent; the others are plain values with
// defaults. A default-constructed message has all six, but one from Blank lacks them until
// CompleteRead has run.
struct DropPlayerDataResponse final : TypedMessage<Enums::EventTypesEnum::DropPlayerDataResponse> {
    // Blank records and entries, replaced by whatever arrives at their positions.
    DropPlayerDataResponse();

    // A read starts without the blanks and builds only those whose positions did not arrive.
    static DropPlayerDataResponse Blank();
    // count is the number of elements that arrived, not an index. Only the position is tested, not
    // the content, so a member whose position did arrive is left exactly as the read set it. Plain
    // members need no work here, since they keep their initialisers.
    static void CompleteRead(DropPlayerDataResponse& value, std::uint32_t count);

    std::uint16_t ClientId = 0;
    Text Name;
    Enumerators::TribeEnum Tribe{};
    Enumerators::CharacterClassEnum Class{};
    Enumerators::SchoolEnum School{};
    std::uint16_t HairType = 0;
    std::uint16_t HairColorType = 0;
    std::uint16_t FaceType = 0;
    std::int32_t Bright = 0;
    std::uint16_t Level = 0;
    std::uint16_t PartyId = 0;
    std::uint16_t PartyMasterId = 0;
    // At position 12, the earliest member that CompleteRead may have to build.
    Record<GameModels::PAData> HP;
    engine::Vector3 Position{};
    Enumerators::ActionEnums Action{};
    std::int32_t ActState = 0;
    engine::Vector3 TargetPosition{};
    RecordArray<GameModels::DropSkillFactData> SkillFacts;
    RecordArray<GameModels::DropStateBlowData> StateBlows;
    // A blank array has seven entries, but an arriving one keeps the length it came with, so check
    // the size before indexing.
    RecordArray<GameModels::ItemClient> EquippedItems;
    std::uint16_t AnimationSubSelect = 0;
    Enumerators::UserRoleEnum UserRole{};
    std::uint32_t Flags = 0;
    Record<GameModels::Item::ItemQuestionFact> ItemQuestionFact;
    Record<GameModels::SPassiveSkillData> SumPassive;
    // Travels after Type.
    std::uint16_t AnimationSubGesture = 0;

private:
    // Private, so outside code can reach the form without blanks only through Blank. It saves
    // building records and arrays that the arriving data would replace.
    struct BlankTag {};
    explicit DropPlayerDataResponse(BlankTag) {}
};

template <std::same_as<DropPlayerDataResponse> R>
constexpr auto MessagePackKeys(const R*) {
    using MessagePack::Key;
    // Keys 12, 17, 18, 19, 23 and 24 are repeated as constants in the source file, so moving any
    // of them means changing both. AnimationSubGesture comes after Type at 26, which leaves
    // positions 0 to 25 the same for a 26-element array; the member then stays 0.
    return MessagePack::Object<R>(
               Key<0>(&R::ClientId), Key<1>(&R::Name), Key<2>(&R::Tribe), Key<3>(&R::Class),
               Key<4>(&R::School), Key<5>(&R::HairType), Key<6>(&R::HairColorType),
               Key<7>(&R::FaceType), Key<8>(&R::Bright), Key<9>(&R::Level), Key<10>(&R::PartyId),
               Key<11>(&R::PartyMasterId), Key<12>(&R::HP), Key<13>(&R::Position),
               Key<14>(&R::Action), Key<15>(&R::ActState), Key<16>(&R::TargetPosition),
               Key<17>(&R::SkillFacts), Key<18>(&R::StateBlows), Key<19>(&R::EquippedItems),
               Key<20>(&R::AnimationSubSelect), Key<21>(&R::UserRole), Key<22>(&R::Flags),
               Key<23>(&R::ItemQuestionFact), Key<24>(&R::SumPassive), Key<25>(&R::Type),
               Key<26>(&R::AnimationSubGesture))
        .StartingFrom(&R::Blank)
        .CompletedBy(&R::CompleteRead);
}

// ClientId leads here, whereas MobGoToPositionResponse starts with its two points and adds Trace,
// so the two movement layouts are not interchangeable.
struct GoToPositionResponse final : TypedMessage<Enums::EventTypesEnum::GoToPositionResponse> {
    std::uint16_t ClientId = 0;
    engine::Vector3 TargetPosition{};
    engine::Vector3 CurrentPosition{};
    std::int32_t ActState = 0;
};

template <std::same_as<GoToPositionResponse> R>
constexpr auto MessagePackKeys(const R*) {
    using MessagePack::Key;
    // Positions 1 and 2 hold the same type; exchanging them would compile and send the player's
    // target as its current place.
    return MessagePack::Object<R>(Key<0>(&R::ClientId), Key<1>(&R::TargetPosition),
                                  Key<2>(&R::CurrentPosition), Key<3>(&R::ActState),
                                  Key<4>(&R::Type));
}

// ClientId is third on the wire, after the action and its state, not first as in
// GoToPositionResponse.
struct ActionResponse final : TypedMessage<Enums::EventTypesEnum::ActionResponse> {
    Enumerators::ActionEnums Action{};
    std::int32_t ActState = 0;
    std::uint16_t ClientId = 0;
    Enumerators::CrowType CrowType{};
};

template <std::same_as<ActionResponse> R>
constexpr auto MessagePackKeys(const R*) {
    using MessagePack::Key;
    return MessagePack::Object<R>(Key<0>(&R::Action), Key<1>(&R::ActState), Key<2>(&R::ClientId),
                                  Key<3>(&R::CrowType), Key<4>(&R::Type));
}

// Carries both the sender's id and name, so the text can be attributed without looking up the id.
// Message is first and SenderName fifth; both are Text, so a swapped key would go unnoticed by the
// compiler.
struct GeneralChatResponse final : TypedMessage<Enums::EventTypesEnum::GeneralChatResponse> {
    Text Message;
    std::uint16_t ClientId = 0;
    Enums::ChatType ChatType{};
    bool IsShout = false;
    Text SenderName;
};

template <std::same_as<GeneralChatResponse> R>
constexpr auto MessagePackKeys(const R*) {
    using MessagePack::Key;
    return MessagePack::Object<R>(Key<0>(&R::Message), Key<1>(&R::ClientId), Key<2>(&R::ChatType),
                                  Key<3>(&R::IsShout), Key<4>(&R::SenderName), Key<5>(&R::Type));
}

// Names one player by id. Items and monsters leaving view have messages of their own,
// DropOutResponse and DropOutMobResponse.
struct DropOutViewResponse final : TypedMessage<Enums::EventTypesEnum::DropOutViewResponse> {
    std::uint16_t ClientId = 0;
};

template <std::same_as<DropOutViewResponse> R>
constexpr auto MessagePackKeys(const R*) {
    using MessagePack::Key;
    return MessagePack::Object<R>(Key<0>(&R::ClientId), Key<1>(&R::Type));
}

// Gives the gate, the destination map and the position together, so the receiver needs no second
// message for the place of arrival.
struct MoveToMapResponse final : TypedMessage<Enums::EventTypesEnum::MoveToMapResponse> {
    std::uint16_t GateId = 0;
    GameModels::SNativeID MapId{};
    engine::Vector3 Position{};
};

template <std::same_as<MoveToMapResponse> R>
constexpr auto MessagePackKeys(const R*) {
    using MessagePack::Key;
    return MessagePack::Object<R>(Key<0>(&R::GateId), Key<1>(&R::MapId), Key<2>(&R::Position),
                                  Key<3>(&R::Type));
}

// Three records of the same type followed by the id. Each is a Record, not a plain value, so one
// may be absent and should be tested before use.
struct UpdateStateResponse final : TypedMessage<Enums::EventTypesEnum::UpdateStateResponse> {
    // Unlike the blanks of DropPlayerDataResponse, these have no CompleteRead behind them: a
    // shorter array leaves the missing ones as they were initialised.
    Record<GameModels::PAData> SHP;
    Record<GameModels::PAData> SMP;
    Record<GameModels::PAData> SSP;
    std::uint16_t ClientId = 0;
};

template <std::same_as<UpdateStateResponse> R>
constexpr auto MessagePackKeys(const R*) {
    using MessagePack::Key;
    return MessagePack::Object<R>(Key<0>(&R::SHP), Key<1>(&R::SMP), Key<2>(&R::SSP),
                                  Key<3>(&R::ClientId), Key<4>(&R::Type));
}

// The members at positions 2 to 4 are plain 16-bit numbers, not the PAData records of
// UpdateStateResponse, so values above 65535 do not fit.
struct RebirthResponse final : TypedMessage<Enums::EventTypesEnum::RebirthResponse> {
    GameModels::SNativeID MapID{};
    engine::Vector3 Position{};
    std::uint16_t HP = 0;
    std::uint16_t MP = 0;
    std::uint16_t SP = 0;
    // Starts false, so a message whose array ends before position 5 reads as an entry that did not
    // fail.
    bool EntryFailed = false;
};

template <std::same_as<RebirthResponse> R>
constexpr auto MessagePackKeys(const R*) {
    using MessagePack::Key;
    return MessagePack::Object<R>(Key<0>(&R::MapID), Key<1>(&R::Position), Key<2>(&R::HP),
                                  Key<3>(&R::MP), Key<4>(&R::SP), Key<5>(&R::EntryFailed),
                                  Key<6>(&R::Type));
}

}  // namespace ZOR::Mobile::Server::Shared::Models::Responses
