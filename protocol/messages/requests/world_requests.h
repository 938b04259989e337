/*
 * Declares what a client sends to enter a world, move, act, pass a gate, revive or gesture. Each
 * message is a plain struct whose event type is fixed by its TypedMessage argument, and a
 * MessagePackKeys overload beside it states which key holds which field. The structs do no
 * checking of their own, so ids, states and positions are carried just as they were set. Messages
 * without own fields consist of Type alone.
 */
#pragma once

#include "models/enums/enums.h"
#include "protocol/messages/message_members.h"

// Requests for entering the world, movement, action state, gates, revival and gestures.

namespace ZOR::Mobile::Server::Shared::Models::Requests {

struct ValidationRequest final : TypedMessage<Enums::EventTypesEnum::ValidationRequest> {
    Text UserId;
    Text Password;
    Text CharId;
};

// The pointer parameter has no name and is never read. It only carries the type, so a null pointer
// of type const ValidationRequest* selects this overload just as well.
template <std::same_as<ValidationRequest> R>
constexpr auto MessagePackKeys(const R*) {
    using MessagePack::Key;
    // The three own fields share the type Text, so the compiler would not notice two of them
    // trading keys; both sides must agree on this order.
    return MessagePack::Object<R>(Key<0>(&R::UserId), Key<1>(&R::Password), Key<2>(&R::CharId),
                                  Key<3>(&R::Type));
}

struct DisconnectRequest final : TypedMessage<Enums::EventTypesEnum::DisconnectRequest> {};

template <std::same_as<DisconnectRequest> R>
constexpr auto MessagePackKeys(const R*) {
    using MessagePack::Key;
    return MessagePack::Object<R>(Key<0>(&R::Type));
}

struct SpawnPlayerRequest final : TypedMessage<Enums::EventTypesEnum::SpawnPlayerRequest> {};

template <std::same_as<SpawnPlayerRequest> R>
constexpr auto MessagePackKeys(const R*) {
    using MessagePack::Key;
    return MessagePack::Object<R>(Key<0>(&R::Type));
}

struct RequiredReadyRequest final : TypedMessage<Enums::EventTypesEnum::RequiredReadyRequest> {};

template <std::same_as<RequiredReadyRequest> R>
constexpr auto MessagePackKeys(const R*) {
    using MessagePack::Key;
    return MessagePack::Object<R>(Key<0>(&R::Type));
}

struct GoToPositionRequest final : TypedMessage<Enums::EventTypesEnum::GoToPositionRequest> {
    engine::Vector3 TargetPosition{};
    std::int32_t ActState = 0;
    engine::Vector3 CurrentPosition{};
};

template <std::same_as<GoToPositionRequest> R>
constexpr auto MessagePackKeys(const R*) {
    using MessagePack::Key;
    // Keys 0 and 2 are both engine::Vector3 with ActState between them. Exchanging the two would
    // compile, yet the reader would take the target for the current position.
    return MessagePack::Object<R>(Key<0>(&R::TargetPosition), Key<1>(&R::ActState),
                                  Key<2>(&R::CurrentPosition), Key<3>(&R::Type));
}

struct ActionRequest final : TypedMessage<Enums::EventTypesEnum::ActionRequest> {
    // Value-initialised to zero, whether or not the enum has an enumerator with that value.
    Enumerators::ActionEnums Action{};
};

template <std::same_as<ActionRequest> R>
constexpr auto MessagePackKeys(const R*) {
    using MessagePack::Key;
    return MessagePack::Object<R>(Key<0>(&R::Action), Key<1>(&R::Type));
}

struct MoveToMapRequest final : TypedMessage<Enums::EventTypesEnum::MoveToMapRequest> {
    std::uint16_t GateId = 0;
};

template <std::same_as<MoveToMapRequest> R>
constexpr auto MessagePackKeys(const R*) {
    using MessagePack::Key;
    return MessagePack::Object<R>(Key<0>(&R::GateId), Key<1>(&R::Type));
}

struct PlayerMoveStateRequest final : TypedMessage<Enums::EventTypesEnum::PlayerMoveStateRequest> {
    std::int32_t ActState = 0;
};

template <std::same_as<PlayerMoveStateRequest> R>
constexpr auto MessagePackKeys(const R*) {
    using MessagePack::Key;
    // The pair of ActState at key 0 and Type at key 1 is also the layout of PlayerActStateRequest;
    // the two stay separate messages through their event types.
    return MessagePack::Object<R>(Key<0>(&R::ActState), Key<1>(&R::Type));
}

struct PlayerActStateRequest final : TypedMessage<Enums::EventTypesEnum::PlayerActStateRequest> {
    std::int32_t ActState = 0;
};

template <std::same_as<PlayerActStateRequest> R>
constexpr auto MessagePackKeys(const R*) {
    using MessagePack::Key;
    return MessagePack::Object<R>(Key<0>(&R::ActState), Key<1>(&R::Type));
}

struct RebirthRequest final : TypedMessage<Enums::EventTypesEnum::RebirthRequest> {};

template <std::same_as<RebirthRequest> R>
constexpr auto MessagePackKeys(const R*) {
    using MessagePack::Key;
    return MessagePack::Object<R>(Key<0>(&R::Type));
}

struct PlayerRequireGestureRequest final
    : TypedMessage<Enums::EventTypesEnum::PlayerRequireGestureRequest> {
    std::uint16_t Id = 0;
};

template <std::same_as<PlayerRequireGestureRequest> R>
constexpr auto MessagePackKeys(const R*) {
    using MessagePack::Key;
    return MessagePack::Object<R>(Key<0>(&R::Id), Key<1>(&R::Type));
}

}  // namespace ZOR::Mobile::Server::Shared::Models::Requests
