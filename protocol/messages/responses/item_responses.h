/*
 * Lays out the messages that report slot, pickup and gold changes, each a struct with a
 * MessagePackKeys overload giving its wire order. Slot changes come in two weights: some messages
 * carry a whole ItemSlot record, others only an index with a TurnNum. Where a message has no
 * container type of its own, only its Type tells the receiver which container is meant. Type
 * closes each array except in ItemSlotUpdateResponse, where Channel follows it.
 */
#pragma once

#include "models/enums/enums.h"
#include "models/items/item_slot.h"
#include "models/shared/s_native_id.h"
#include "protocol/messages/message_members.h"

// The server's changes to the local player's item containers and gold.

namespace ZOR::Mobile::Server::Shared::Models::Responses {

// Reports two slots at once. The pairs are split on the wire: the records take positions 0 and 1
// and their container types 2 and 3, so position 0 belongs with 2 and position 1 with 3.
struct ItemSlotUpdateResponse final : TypedMessage<Enums::EventTypesEnum::ItemSlotUpdateResponse> {
    Record<GameModels::Item::ItemSlot> ItemSlot1;
    Record<GameModels::Item::ItemSlot> ItemSlot2;
    // The empty braces give the enum's zero value, so a message sent without setting it still has
    // defined content.
    Enumerators::ItemSlotTypeEnum ItemSlotTypeEnum1{};
    Enumerators::ItemSlotTypeEnum ItemSlotTypeEnum2{};
    std::uint16_t ClientId = 0;
    // Travels after Type; the 6-element form leaves it out (channel 0).
    std::uint8_t Channel = 0;
};

template <std::same_as<ItemSlotUpdateResponse> R>
constexpr auto MessagePackKeys(const R*) {
    using MessagePack::Key;
    // Channel is appended at position 6 so that positions 0 to 5 mean the same in the 6- and
    // 7-element forms. Putting it before Type would move Type and break the shorter form.
    return MessagePack::Object<R>(Key<0>(&R::ItemSlot1), Key<1>(&R::ItemSlot2),
                                  Key<2>(&R::ItemSlotTypeEnum1), Key<3>(&R::ItemSlotTypeEnum2),
                                  Key<4>(&R::ClientId), Key<5>(&R::Type), Key<6>(&R::Channel));
}

struct PlayerItemTakeResponse final : TypedMessage<Enums::EventTypesEnum::PlayerItemTakeResponse> {
    Enums::ResponseStatuses::PlayerItemTakeEnum PlayerItemTakeEnum{};
    // The member takes the name of its type. That works because the type is written with its
    // namespace; inside the struct the bare name means the member.
    Enumerators::CrowType CrowType{};
};

template <std::same_as<PlayerItemTakeResponse> R>
constexpr auto MessagePackKeys(const R*) {
    using MessagePack::Key;
    return MessagePack::Object<R>(Key<0>(&R::PlayerItemTakeEnum), Key<1>(&R::CrowType),
                                  Key<2>(&R::Type));
}

// Both amounts are signed 64-bit values and differ only by position, 0 for Money and 1 for
// PickUpAmount, so a swapped key would compile and exchange them.
struct PlayerPickupMoneyResponse final
    : TypedMessage<Enums::EventTypesEnum::PlayerPickupMoneyResponse> {
    std::int64_t Money = 0;
    std::int64_t PickUpAmount = 0;
};

template <std::same_as<PlayerPickupMoneyResponse> R>
constexpr auto MessagePackKeys(const R*) {
    using MessagePack::Key;
    return MessagePack::Object<R>(Key<0>(&R::Money), Key<1>(&R::PickUpAmount), Key<2>(&R::Type));
}

// Two ids of the same type: their order in the key table is all that tells ItemId from DisguiseId
// on the wire.
struct PlayerPickupItemResponse final
    : TypedMessage<Enums::EventTypesEnum::PlayerPickupItemResponse> {
    GameModels::SNativeID ItemId{};
    GameModels::SNativeID DisguiseId{};
};

template <std::same_as<PlayerPickupItemResponse> R>
constexpr auto MessagePackKeys(const R*) {
    using MessagePack::Key;
    return MessagePack::Object<R>(Key<0>(&R::ItemId), Key<1>(&R::DisguiseId), Key<2>(&R::Type));
}

// Carries the whole slot record and no separate index or container type.
struct PlayerInventoryInsertResponse final
    : TypedMessage<Enums::EventTypesEnum::PlayerInventoryInsertResponse> {
    Record<GameModels::Item::ItemSlot> ItemSlot;
};

template <std::same_as<PlayerInventoryInsertResponse> R>
constexpr auto MessagePackKeys(const R*) {
    using MessagePack::Key;
    return MessagePack::Object<R>(Key<0>(&R::ItemSlot), Key<1>(&R::Type));
}

// Sends only the slot number and a TurnNum, not the record, so the receiver must already hold the
// item it applies to.
struct PlayerInventorySlotUpdateResponse final
    : TypedMessage<Enums::EventTypesEnum::PlayerInventorySlotUpdateResponse> {
    std::uint8_t Index = 0;
    std::uint16_t TurnNum = 0;
};

template <std::same_as<PlayerInventorySlotUpdateResponse> R>
constexpr auto MessagePackKeys(const R*) {
    using MessagePack::Key;
    return MessagePack::Object<R>(Key<0>(&R::Index), Key<1>(&R::TurnNum), Key<2>(&R::Type));
}

// Names a slot by index, container type and channel, and carries no record or TurnNum. Copying
// Index into the 8-bit Index of another slot message would cut off values above 255.
struct PlayerItemSlotReleaseResponse final
    : TypedMessage<Enums::EventTypesEnum::PlayerItemSlotReleaseResponse> {
    // 16 bits here, 8 in the other slot messages.
    std::uint16_t Index = 0;
    Enumerators::ItemSlotTypeEnum ItemSlotTypeEnum{};
    std::uint8_t Channel = 0;
};

template <std::same_as<PlayerItemSlotReleaseResponse> R>
constexpr auto MessagePackKeys(const R*) {
    using MessagePack::Key;
    return MessagePack::Object<R>(Key<0>(&R::Index), Key<1>(&R::ItemSlotTypeEnum),
                                  Key<2>(&R::Channel), Key<3>(&R::Type));
}

// Holds a single amount, with no separate figure for the change as in PlayerPickupMoneyResponse.
struct PlayerUpdateMoneyResponse final
    : TypedMessage<Enums::EventTypesEnum::PlayerUpdateMoneyResponse> {
    std::int64_t Money = 0;
};

template <std::same_as<PlayerUpdateMoneyResponse> R>
constexpr auto MessagePackKeys(const R*) {
    using MessagePack::Key;
    return MessagePack::Object<R>(Key<0>(&R::Money), Key<1>(&R::Type));
}

// Has the same three-element layout as PlayerInventorySlotUpdateResponse. The value of Type alone
// separates the two, so neither can be read correctly without checking it first.
struct PlayerEquipmentSlotUpdateResponse final
    : TypedMessage<Enums::EventTypesEnum::PlayerEquipmentSlotUpdateResponse> {
    std::uint8_t Index = 0;
    std::uint16_t TurnNum = 0;
};

template <std::same_as<PlayerEquipmentSlotUpdateResponse> R>
constexpr auto MessagePackKeys(const R*) {
    using MessagePack::Key;
    return MessagePack::Object<R>(Key<0>(&R::Index), Key<1>(&R::TurnNum), Key<2>(&R::Type));
}

// The general form of the two index-and-TurnNum messages above: it adds the container type and
// channel, which puts Type at position 4 instead of 2.
struct PlayerItemSlotUpdateResponse final
    : TypedMessage<Enums::EventTypesEnum::PlayerItemSlotUpdateResponse> {
    std::uint8_t Index = 0;
    std::uint16_t TurnNum = 0;
    Enumerators::ItemSlotTypeEnum ItemSlotTypeEnum{};
    std::uint8_t Channel = 0;
};

template <std::same_as<PlayerItemSlotUpdateResponse> R>
constexpr auto MessagePackKeys(const R*) {
    using MessagePack::Key;
    return MessagePack::Object<R>(Key<0>(&R::Index), Key<1>(&R::TurnNum),
                                  Key<2>(&R::ItemSlotTypeEnum), Key<3>(&R::Channel),
                                  Key<4>(&R::Type));
}

// Sends the complete record where PlayerItemSlotUpdateResponse sends an index and TurnNum. No
// index travels beside the record here.
struct PlayerItemSlotFullUpdateResponse final
    : TypedMessage<Enums::EventTypesEnum::PlayerItemSlotFullUpdateResponse> {
    Record<GameModels::Item::ItemSlot> ItemSlot;
    Enumerators::ItemSlotTypeEnum ItemSlotTypeEnum{};
    std::uint8_t Channel = 0;
};

template <std::same_as<PlayerItemSlotFullUpdateResponse> R>
constexpr auto MessagePackKeys(const R*) {
    using MessagePack::Key;
    return MessagePack::Object<R>(Key<0>(&R::ItemSlot), Key<1>(&R::ItemSlotTypeEnum),
                                  Key<2>(&R::Channel), Key<3>(&R::Type));
}

}  // namespace ZOR::Mobile::Server::Shared::Models::Responses
