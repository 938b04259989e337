/*
 * Defines the item requests as plain data, each with a MessagePackKeys overload that gives its
 * wire positions. Slots are named by an index together with a slot type, and in some messages a
 * channel as well. The position of Type differs between the messages: two of them place Channel
 * after it, so the order must be read from each key list and not assumed. No values are checked
 * here.
 */
#pragma once

#include "models/enums/enums.h"
#include "models/shared/s_native_id.h"
#include "protocol/messages/message_members.h"

// Requests that move, split, merge, drop, pick up, use, buy and sell items.

namespace ZOR::Mobile::Server::Shared::Models::Requests {

// Names two slots, each by its own index and slot type, so the two may be of different types.
struct ItemSlotUpdateRequest final : TypedMessage<Enums::EventTypesEnum::ItemSlotUpdateRequest> {
    std::uint16_t Index1 = 0;
    Enumerators::ItemSlotTypeEnum ItemSlotTypeEnum1{};
    std::uint16_t Index2 = 0;
    Enumerators::ItemSlotTypeEnum ItemSlotTypeEnum2{};
};

template <std::same_as<ItemSlotUpdateRequest> R>
constexpr auto MessagePackKeys(const R*) {
    using MessagePack::Key;
    // Index and slot type alternate on the wire: index 3 and index 7 travel at positions 0 and 2,
    // with their slot types at 1 and 3.
    return MessagePack::Object<R>(Key<0>(&R::Index1), Key<1>(&R::ItemSlotTypeEnum1),
                                  Key<2>(&R::Index2), Key<3>(&R::ItemSlotTypeEnum2),
                                  Key<4>(&R::Type));
}

struct LockerItemSlotUpdateRequest final
    : TypedMessage<Enums::EventTypesEnum::LockerItemSlotUpdateRequest> {
    std::uint16_t Index1 = 0;
    Enumerators::ItemSlotTypeEnum ItemSlotTypeEnum1{};
    std::uint16_t Index2 = 0;
    Enumerators::ItemSlotTypeEnum ItemSlotTypeEnum2{};
    // Travels after Type.
    std::uint8_t Channel = 0;
};

template <std::same_as<LockerItemSlotUpdateRequest> R>
constexpr auto MessagePackKeys(const R*) {
    using MessagePack::Key;
    // Positions 0 to 4 match ItemSlotUpdateRequest, Type included; Channel takes the next free
    // one, 5.
    return MessagePack::Object<R>(Key<0>(&R::Index1), Key<1>(&R::ItemSlotTypeEnum1),
                                  Key<2>(&R::Index2), Key<3>(&R::ItemSlotTypeEnum2),
                                  Key<4>(&R::Type), Key<5>(&R::Channel));
}

struct PlayerRequireInventoryItemSplitRequest final
    : TypedMessage<Enums::EventTypesEnum::PlayerRequireInventoryItemSplitRequest> {
    std::uint16_t Index = 0;
    // Starts at 0 like the other numbers, so a sender must set it; a forgotten count travels as 0
    // without an error here.
    std::uint16_t SplitCount = 0;
    Enumerators::ItemSlotTypeEnum ItemSlotTypeEnum{};
    std::uint8_t Channel = 0;
};

template <std::same_as<PlayerRequireInventoryItemSplitRequest> R>
constexpr auto MessagePackKeys(const R*) {
    using MessagePack::Key;
    // Channel comes before Type here, at 3, unlike in LockerItemSlotUpdateRequest.
    return MessagePack::Object<R>(Key<0>(&R::Index), Key<1>(&R::SplitCount),
                                  Key<2>(&R::ItemSlotTypeEnum), Key<3>(&R::Channel),
                                  Key<4>(&R::Type));
}

// Both indexes share one slot type and one channel, so this message can't name two slots of
// different types.
struct PlayerRequireItemCombineRequest final
    : TypedMessage<Enums::EventTypesEnum::PlayerRequireItemCombineRequest> {
    std::uint16_t Index1 = 0;
    std::uint16_t Index2 = 0;
    Enumerators::ItemSlotTypeEnum ItemSlotTypeEnum{};
    std::uint8_t Channel = 0;
};

template <std::same_as<PlayerRequireItemCombineRequest> R>
constexpr auto MessagePackKeys(const R*) {
    using MessagePack::Key;
    return MessagePack::Object<R>(Key<0>(&R::Index1), Key<1>(&R::Index2),
                                  Key<2>(&R::ItemSlotTypeEnum), Key<3>(&R::Channel),
                                  Key<4>(&R::Type));
}

struct PlayerRequireItemSlotToFieldRequest final
    : TypedMessage<Enums::EventTypesEnum::PlayerRequireItemSlotToFieldRequest> {
    std::uint16_t Index = 0;
    // Sent beside the slot index, so the message names both the place and the item expected there.
    GameModels::SNativeID ItemId{};
    Enumerators::ItemSlotTypeEnum ItemSlotTypeEnum{};
    // Travels after Type.
    std::uint8_t Channel = 0;
};

template <std::same_as<PlayerRequireItemSlotToFieldRequest> R>
constexpr auto MessagePackKeys(const R*) {
    using MessagePack::Key;
    // Type stays at 3 and Channel follows at 4; swapping them would put each value where the
    // receiver reads the other.
    return MessagePack::Object<R>(Key<0>(&R::Index), Key<1>(&R::ItemId),
                                  Key<2>(&R::ItemSlotTypeEnum), Key<3>(&R::Type),
                                  Key<4>(&R::Channel));
}

// Names the thing to pick up by Id and CrowType, but no inventory slot, so the sender doesn't
// choose where it lands.
struct PlayerRequireFieldToInventoryRequest final
    : TypedMessage<Enums::EventTypesEnum::PlayerRequireFieldToInventoryRequest> {
    std::uint16_t Id = 0;
    Enumerators::CrowType CrowType{};
    bool IsPet = false;
};

template <std::same_as<PlayerRequireFieldToInventoryRequest> R>
constexpr auto MessagePackKeys(const R*) {
    using MessagePack::Key;
    return MessagePack::Object<R>(Key<0>(&R::Id), Key<1>(&R::CrowType), Key<2>(&R::IsPet),
                                  Key<3>(&R::Type));
}

struct PlayerRequireInvenDrugRequest final
    : TypedMessage<Enums::EventTypesEnum::PlayerRequireInvenDrugRequest> {
    // Eight bits wide, while the slot indexes of the move and split requests have sixteen: an
    // index of 256 stored here would become 0.
    std::uint8_t InventoryIndex = 0;
};

template <std::same_as<PlayerRequireInvenDrugRequest> R>
constexpr auto MessagePackKeys(const R*) {
    using MessagePack::Key;
    return MessagePack::Object<R>(Key<0>(&R::InventoryIndex), Key<1>(&R::Type));
}

// The shop entry is given by tab and slot together, though BuyNum travels between them, at
// position 2. The two indexes hold at most 255, the amount at most 65535.
struct PlayerRequireBuyFromNpcRequest final
    : TypedMessage<Enums::EventTypesEnum::PlayerRequireBuyFromNpcRequest> {
    std::uint16_t NpcId = 0;
    std::uint8_t SlotIndex = 0;
    std::uint16_t BuyNum = 0;
    std::uint8_t NpcTabIndex = 0;
};

template <std::same_as<PlayerRequireBuyFromNpcRequest> R>
constexpr auto MessagePackKeys(const R*) {
    using MessagePack::Key;
    return MessagePack::Object<R>(Key<0>(&R::NpcId), Key<1>(&R::SlotIndex), Key<2>(&R::BuyNum),
                                  Key<3>(&R::NpcTabIndex), Key<4>(&R::Type));
}

// Carries no amount, unlike the buy request, so a sender can't ask for part of a stack.
struct PlayerRequireSaleToNpcRequest final
    : TypedMessage<Enums::EventTypesEnum::PlayerRequireSaleToNpcRequest> {
    std::uint16_t NpcId = 0;
    std::uint8_t SlotIndex = 0;
};

template <std::same_as<PlayerRequireSaleToNpcRequest> R>
constexpr auto MessagePackKeys(const R*) {
    using MessagePack::Key;
    return MessagePack::Object<R>(Key<0>(&R::NpcId), Key<1>(&R::SlotIndex), Key<2>(&R::Type));
}

}  // namespace ZOR::Mobile::Server::Shared::Models::Requests
