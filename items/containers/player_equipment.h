#pragma once

#include <cstdint>
#include <utility>

#include "engine/core/component.h"
#include "models/definitions/entity_item.h"
#include "models/enums/item_enums.h"
#include "models/items/item_slot.h"
#include "protocol/messages/responses/item_responses.h"

namespace items {

// The own player's equipment component: the one entry through which the server's slot changes
// reach the item containers and the character record.
class PlayerEquipment : public engine::Component {
public:
    using Item = ZOR::Mobile::GameEntitiesDTM::Item;
    using ItemSlotTypeEnum = ZOR::Mobile::Enumerators::ItemSlotTypeEnum;

    // Writes one slot; `channel` matters for the locker only. An index or channel outside the
    // addressed container is logged and ignored.
    static void UpdateItemSlot(ItemSlotTypeEnum type, std::uint8_t index, Item item,
                               std::int32_t stack, std::uint8_t channel);
    // Both slots of the message, with its one channel.
    static void OnItemSlotUpdate(
        const ZOR::Mobile::Server::Shared::Models::Responses::ItemSlotUpdateResponse& response);

    // The item and amount a server slot stands for: its instance (a single item counts 1) when
    // its definition exists, else an empty item with `missingAmount`.
    static std::pair<Item, std::int32_t> SlotItem(
        const ZOR::Mobile::GameModels::Item::ItemSlot& slot, std::int32_t missingAmount);
};

}  // namespace items
