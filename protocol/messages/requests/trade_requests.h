/*
 * Gives the steps of a trade their message types, from asking a player to locking, agreeing or
 * cancelling. Each struct passes its event type to TypedMessage as a template argument, and the
 * MessagePackKeys overload below it numbers its fields. Own fields come first and the inherited
 * Type last, so the key of Type depends on the message: 0 for a lock, 1 for a money offer, 2 for
 * an answer.
 */
#pragma once

#include "protocol/messages/message_members.h"

// Requests of a trade with another player.

namespace ZOR::Mobile::Server::Shared::Models::Requests {

struct PlayerTradeRequest final : TypedMessage<Enums::EventTypesEnum::PlayerTradeRequest> {
    std::uint16_t TargetId = 0;
};

template <std::same_as<PlayerTradeRequest> R>
constexpr auto MessagePackKeys(const R*) {
    using MessagePack::Key;
    // R::Type depends on the template parameter, so the inherited member is looked up only when
    // the template is instantiated.
    return MessagePack::Object<R>(Key<0>(&R::TargetId), Key<1>(&R::Type));
}

struct PlayerTradeTargetAnswerRequest final
    : TypedMessage<Enums::EventTypesEnum::PlayerTradeTargetAnswerRequest> {
    std::uint16_t MasterId = 0;
    // The braces give the enum its zero value, so an answer that was never set is not
    // indeterminate.
    Enums::ResponseStatuses::TradeAnswerEnum AnswerEnum{};
};

template <std::same_as<PlayerTradeTargetAnswerRequest> R>
constexpr auto MessagePackKeys(const R*) {
    using MessagePack::Key;
    return MessagePack::Object<R>(Key<0>(&R::MasterId), Key<1>(&R::AnswerEnum), Key<2>(&R::Type));
}

struct PlayerTradeMoneyRequest final
    : TypedMessage<Enums::EventTypesEnum::PlayerTradeMoneyRequest> {
    std::int64_t Money = 0;
};

template <std::same_as<PlayerTradeMoneyRequest> R>
constexpr auto MessagePackKeys(const R*) {
    using MessagePack::Key;
    return MessagePack::Object<R>(Key<0>(&R::Money), Key<1>(&R::Type));
}

struct PlayerTradeItemRegisterRequest final
    : TypedMessage<Enums::EventTypesEnum::PlayerTradeItemRegisterRequest> {
    std::uint16_t Index = 0;
    std::uint16_t InventoryIndex = 0;
};

template <std::same_as<PlayerTradeItemRegisterRequest> R>
constexpr auto MessagePackKeys(const R*) {
    using MessagePack::Key;
    // Both own fields are std::uint16_t, so exchanging keys 0 and 1 would still compile but swap
    // the two indexes for the other side.
    return MessagePack::Object<R>(Key<0>(&R::Index), Key<1>(&R::InventoryIndex), Key<2>(&R::Type));
}

struct PlayerTradeItemRemoveRequest final
    : TypedMessage<Enums::EventTypesEnum::PlayerTradeItemRemoveRequest> {
    std::uint16_t Index = 0;
};

template <std::same_as<PlayerTradeItemRemoveRequest> R>
constexpr auto MessagePackKeys(const R*) {
    using MessagePack::Key;
    return MessagePack::Object<R>(Key<0>(&R::Index), Key<1>(&R::Type));
}

struct PlayerTradeLockRequest final : TypedMessage<Enums::EventTypesEnum::PlayerTradeLockRequest> {
};

template <std::same_as<PlayerTradeLockRequest> R>
constexpr auto MessagePackKeys(const R*) {
    using MessagePack::Key;
    // With no own fields, Type moves up to key 0; adding a field in front of it would push it to
    // key 1 and change the format.
    return MessagePack::Object<R>(Key<0>(&R::Type));
}

struct PlayerTradeAgreeRequest final
    : TypedMessage<Enums::EventTypesEnum::PlayerTradeAgreeRequest> {};

template <std::same_as<PlayerTradeAgreeRequest> R>
constexpr auto MessagePackKeys(const R*) {
    using MessagePack::Key;
    return MessagePack::Object<R>(Key<0>(&R::Type));
}

struct PlayerTradeCancelRequest final
    : TypedMessage<Enums::EventTypesEnum::PlayerTradeCancelRequest> {};

template <std::same_as<PlayerTradeCancelRequest> R>
constexpr auto MessagePackKeys(const R*) {
    using MessagePack::Key;
    // Lock, agree and cancel all reduce to this single key, so a reader can separate them only by
    // the value of Type.
    return MessagePack::Object<R>(Key<0>(&R::Type));
}

}  // namespace ZOR::Mobile::Server::Shared::Models::Requests
