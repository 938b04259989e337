/*
 * Serves the item side from fields a test fills in, while item definitions come from the shared
 * ItemScptTable instance, which a test must set up before lookups can find anything. Potion
 * requests are logged by slot index and accepted.
 */
#pragma once

#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "items/containers/i_local_player_items.h"
#include "items/containers/inventory_object.h"
#include "models/definitions/item_scpt_table.h"

namespace doubles {

// The own player's item side: a real rule engine, the definitions of the item table, a state
// word and a journal of potion requests.
class RecordingLocalPlayerItems : public engine::Component, public items::ILocalPlayerItems {
public:
    ZOR::Mobile::GameModels::CharLogic logic;
    std::int32_t actState = 0;
    bool validBody = true;
    std::vector<std::int32_t> drugRequests;
    std::vector<std::shared_ptr<items::InventoryObject>> channels;

    ZOR::Mobile::GameModels::CharLogic& GetCharLogic() override { return logic; }
    const ZOR::Mobile::GameEntitiesDTM::ItemObject* GetItemData(
        const ZOR::Mobile::GameModels::SNativeID& id) const override {
        // With no table instance the lookup gives null.
        const auto* table = ZOR::Mobile::GameEntitiesDTM::ItemScptTable::instance.get();
        return table ? table->GetItemObject(id.MainId, id.SubId) : nullptr;
    }
    bool IsState(ZOR::Mobile::Enumerators::ActStateEnums state) const override {
        // States are bits of one word: with actState 6, states of value 2 and 4 both match, while
        // a state of value 0 never does.
        return (actState & static_cast<std::int32_t>(state)) != 0;
    }
    bool IsValidBody() const override { return validBody; }
    bool RequireInventoryDrug(items::InventorySlot& slot) override {
        drugRequests.push_back(slot.index);
        // Accepted without looking at the slot's contents.
        return true;
    }
    std::vector<std::shared_ptr<items::InventoryObject>>& storageChannels() override {
        return channels;
    }
};

}  // namespace doubles
