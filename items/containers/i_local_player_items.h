#pragma once

#include <memory>
#include <vector>

#include "models/definitions/item_object.h"
#include "models/enums/actor_enums.h"
#include "models/rules/char_logic.h"
#include "models/shared/s_native_id.h"
#include "net/component_slot.h"

namespace items {

class InventoryObject;
struct InventorySlot;

// What the item containers ask of the own player's controller until the local-player issue
// brings it; the controller publishes itself in Instance when the character is set up.
class ILocalPlayerItems {
public:
    virtual ~ILocalPlayerItems() = default;
    // The own rule engine.
    virtual ZOR::Mobile::GameModels::CharLogic& GetCharLogic() = 0;
    // The definition of an item id, or none.
    virtual const ZOR::Mobile::GameEntitiesDTM::ItemObject* GetItemData(
        const ZOR::Mobile::GameModels::SNativeID& id) const = 0;
    virtual bool IsState(ZOR::Mobile::Enumerators::ActStateEnums state) const = 0;
    virtual bool IsValidBody() const = 0;
    // Checks the potion against the player's state and sends the potion request.
    virtual bool RequireInventoryDrug(InventorySlot& slot) = 0;
    // One container per locker tab, copies of the locker made at set-up.
    virtual std::vector<std::shared_ptr<InventoryObject>>& storageChannels() = 0;

    static inline net::ComponentSlot<ILocalPlayerItems> Instance;
};

}  // namespace items
