/*
 * Lays out the replies about stored items and gold, plus the grinding result. The storage contents
 * are split over messages: PlayerRequireGetStorageResponse gives the gold, an item count and a
 * channel but no slots, and each PlayerRequireStorageItemResponse brings one slot record with its
 * channel. A MessagePackKeys overload beside each struct sets the wire order, with Type last.
 */
#pragma once

#include "models/items/item_slot.h"
#include "protocol/messages/message_members.h"

// Locker gold and slots, and the result of an upgrade.

namespace ZOR::Mobile::Server::Shared::Models::Responses {

struct PlayerRequireGetStorageResponse final
    : TypedMessage<Enums::EventTypesEnum::PlayerRequireGetStorageResponse> {
    std::int64_t Money = 0;
    // Only a count; the 16 bits limit it to 65535.
    std::uint16_t LockerStorageItemCount = 0;
    std::uint8_t Channel = 0;
};

template <std::same_as<PlayerRequireGetStorageResponse> R>
constexpr auto MessagePackKeys(const R*) {
    using MessagePack::Key;
    return MessagePack::Object<R>(Key<0>(&R::Money), Key<1>(&R::LockerStorageItemCount),
                                  Key<2>(&R::Channel), Key<3>(&R::Type));
}

// One slot per message, so several slots take several messages; Channel is repeated in each
// because nothing else here links it to the others.
struct PlayerRequireStorageItemResponse final
    : TypedMessage<Enums::EventTypesEnum::PlayerRequireStorageItemResponse> {
    Record<GameModels::Item::ItemSlot> ItemSlot;
    std::uint8_t Channel = 0;
};

template <std::same_as<PlayerRequireStorageItemResponse> R>
constexpr auto MessagePackKeys(const R*) {
    using MessagePack::Key;
    return MessagePack::Object<R>(Key<0>(&R::ItemSlot), Key<1>(&R::Channel), Key<2>(&R::Type));
}

// Carries no channel, unlike the other two storage messages.
struct PlayerRequireStorageUpdateMoneyResponse final
    : TypedMessage<Enums::EventTypesEnum::PlayerRequireStorageUpdateMoneyResponse> {
    std::int64_t Money = 0;
};

template <std::same_as<PlayerRequireStorageUpdateMoneyResponse> R>
constexpr auto MessagePackKeys(const R*) {
    using MessagePack::Key;
    return MessagePack::Object<R>(Key<0>(&R::Money), Key<1>(&R::Type));
}

// The two flags are independent members: nothing in the struct rules out both being true, so a
// reader has to decide which one it tests first.
struct PlayerGrindingResponse final : TypedMessage<Enums::EventTypesEnum::PlayerGrindingResponse> {
    bool IsReset = false;
    bool IsTerminate = false;
    Enums::ResponseStatuses::ItemGrindingResultEnum GrindingResultEnum{};
};

template <std::same_as<PlayerGrindingResponse> R>
constexpr auto MessagePackKeys(const R*) {
    using MessagePack::Key;
    // Positions 0 and 1 are both bool, so swapping them would compile and exchange the meaning of
    // the flags.
    return MessagePack::Object<R>(Key<0>(&R::IsReset), Key<1>(&R::IsTerminate),
                                  Key<2>(&R::GrindingResultEnum), Key<3>(&R::Type));
}

}  // namespace ZOR::Mobile::Server::Shared::Models::Responses
