/*
 * Lays out the trade messages step by step: a request, its answer, the gold and items put up, then
 * lock, agreement, cancellation or completion. Each step is a message of its own, and no struct
 * here keeps the state of the trade, so the receiver has to track it between messages. The gold,
 * item, lock and agree messages start with a ClientId, while cancellation and completion carry no
 * id at all. Type is the last element of each.
 */
#pragma once

#include "models/items/item_slot.h"
#include "protocol/messages/message_members.h"

// The trade between two players as the server arbitrates it.

namespace ZOR::Mobile::Server::Shared::Models::Responses {

// The only trade message whose id is called MasterId; it carries nothing else besides Type.
struct PlayerTradeTargetResponse final
    : TypedMessage<Enums::EventTypesEnum::PlayerTradeTargetResponse> {
    std::uint16_t MasterId = 0;
};

template <std::same_as<PlayerTradeTargetResponse> R>
constexpr auto MessagePackKeys(const R*) {
    using MessagePack::Key;
    return MessagePack::Object<R>(Key<0>(&R::MasterId), Key<1>(&R::Type));
}

// The id comes first and the answer second. The answer starts as the enum's zero value, so set it
// explicitly before sending.
struct PlayerTradeFeedBackResponse final
    : TypedMessage<Enums::EventTypesEnum::PlayerTradeFeedBackResponse> {
    std::uint16_t TargetId = 0;
    Enums::ResponseStatuses::TradeAnswerEnum AnswerEnum{};
};

template <std::same_as<PlayerTradeFeedBackResponse> R>
constexpr auto MessagePackKeys(const R*) {
    using MessagePack::Key;
    return MessagePack::Object<R>(Key<0>(&R::TargetId), Key<1>(&R::AnswerEnum), Key<2>(&R::Type));
}

// Money is a signed 64-bit value like the gold fields of the other messages, so amounts can be
// copied between them without narrowing. The type admits negative values, and the struct does not
// check for them.
struct PlayerTradeMoneyTargetResponse final
    : TypedMessage<Enums::EventTypesEnum::PlayerTradeMoneyTargetResponse> {
    std::uint16_t ClientId = 0;
    std::int64_t Money = 0;
};

template <std::same_as<PlayerTradeMoneyTargetResponse> R>
constexpr auto MessagePackKeys(const R*) {
    using MessagePack::Key;
    return MessagePack::Object<R>(Key<0>(&R::ClientId), Key<1>(&R::Money), Key<2>(&R::Type));
}

// Brings one slot record per message, so offering several items takes several messages.
struct PlayerTradeItemRegistrationTargetResponse final
    : TypedMessage<Enums::EventTypesEnum::PlayerTradeItemRegistrationTargetResponse> {
    std::uint16_t ClientId = 0;
    Record<GameModels::Item::ItemSlot> ItemSlot;
};

template <std::same_as<PlayerTradeItemRegistrationTargetResponse> R>
constexpr auto MessagePackKeys(const R*) {
    using MessagePack::Key;
    return MessagePack::Object<R>(Key<0>(&R::ClientId), Key<1>(&R::ItemSlot), Key<2>(&R::Type));
}

// Same shape as PlayerTradeAgreeTargetResponse, an id and then one status. The enum types differ,
// and on the wire Type is what keeps the two steps apart.
struct PlayerTradeLockTargetResponse final
    : TypedMessage<Enums::EventTypesEnum::PlayerTradeLockTargetResponse> {
    std::uint16_t ClientId = 0;
    Enums::ResponseStatuses::TradeLockFeedBackEnum LockEnum{};
};

template <std::same_as<PlayerTradeLockTargetResponse> R>
constexpr auto MessagePackKeys(const R*) {
    using MessagePack::Key;
    return MessagePack::Object<R>(Key<0>(&R::ClientId), Key<1>(&R::LockEnum), Key<2>(&R::Type));
}

// Agreement is separate from the lock: this message does not repeat the lock status, so a receiver
// that needs both must remember the earlier one.
struct PlayerTradeAgreeTargetResponse final
    : TypedMessage<Enums::EventTypesEnum::PlayerTradeAgreeTargetResponse> {
    std::uint16_t ClientId = 0;
    Enums::ResponseStatuses::TradeAgreeFeedBackEnum AgreeEnum{};
};

template <std::same_as<PlayerTradeAgreeTargetResponse> R>
constexpr auto MessagePackKeys(const R*) {
    using MessagePack::Key;
    return MessagePack::Object<R>(Key<0>(&R::ClientId), Key<1>(&R::AgreeEnum), Key<2>(&R::Type));
}

// Holds only a status, so the receiver must apply it to the trade it already has open.
struct PlayerTradeCancelTargetResponse final
    : TypedMessage<Enums::EventTypesEnum::PlayerTradeCancelTargetResponse> {
    Enums::ResponseStatuses::TradeCancelTargetEnum CancelEnum{};
};

template <std::same_as<PlayerTradeCancelTargetResponse> R>
constexpr auto MessagePackKeys(const R*) {
    using MessagePack::Key;
    return MessagePack::Object<R>(Key<0>(&R::CancelEnum), Key<1>(&R::Type));
}

// Carries a name in place of an id and no list of the exchanged items or gold.
struct PlayerTradeCompleteTargetResponse final
    : TypedMessage<Enums::EventTypesEnum::PlayerTradeCompleteTargetResponse> {
    Text Name;
};

template <std::same_as<PlayerTradeCompleteTargetResponse> R>
constexpr auto MessagePackKeys(const R*) {
    using MessagePack::Key;
    return MessagePack::Object<R>(Key<0>(&R::Name), Key<1>(&R::Type));
}

}  // namespace ZOR::Mobile::Server::Shared::Models::Responses
