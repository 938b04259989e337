#include "items/containers/inventory_object.h"

namespace items {

void InventoryObject::Clear() {
    for (std::size_t i = 0; i < Container.Slots.size(); ++i) {
        InventorySlot& slot = Container.Slots[i];
        slot.item = ZOR::Mobile::GameEntitiesDTM::Item();
        slot.amount = 0;
        slot.index = static_cast<std::int32_t>(i);
    }
}

}  // namespace items
