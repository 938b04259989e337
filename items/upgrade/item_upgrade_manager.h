#pragma once

#include <optional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "items/upgrade/i_item_upgrade_manager.h"

namespace ZOR::Mobile::GameModels {
class DefaultCharsetObject;
}

namespace items {

// The upgrade window: registers an item and a refine with the server, refuses a grind its
// grade rules do not allow, and starts the ritual whose end asks the server to grind. The
// first copy that wakes publishes itself and wires the buttons; a later copy does neither.
class ItemUpgradeManager : public engine::Component, public IItemUpgradeManager {
public:
    static inline engine::Ref<ItemUpgradeManager> Instance;

    // Making it active starts the ritual.
    engine::Ref<engine::GameObject> ritualEffect;
    engine::Ref<engine::Button> grindButton, grindExitButton;

    void Awake() override;

    // IItemUpgradeManager.
    void GrindingRegisterItem(InventorySlot& source, InventorySlot& target) override;

    void OnGrindItem();
    void OnGrindItemExit();

    // Why the two upgrade slots may not be ground; none when the ritual may start, and an empty
    // text for a refusal shown nowhere.
    static std::optional<std::string> GrindRefusal(
        const InventorySlot& item, const InventorySlot& refine,
        const ZOR::Mobile::GameModels::DefaultCharsetObject& constants);
    // The same over definitions and instances (none where the slot has none), as the server
    // decides it too.
    static std::optional<std::string> GrindRefusal(
        const InventorySlot::ItemObject* itemDefinition,
        const ZOR::Mobile::GameModels::Item::ItemInfo* itemInstance,
        const InventorySlot::ItemObject* refineDefinition,
        const ZOR::Mobile::GameModels::Item::ItemInfo* refineInstance,
        const ZOR::Mobile::GameModels::DefaultCharsetObject& constants);
    // The refines one grinding of an item at `grade` uses up (none: the table lacks the grade).
    static std::optional<std::uint16_t> RefinesNeeded(
        int grade, const ZOR::Mobile::GameModels::DefaultCharsetObject& constants);
};

}  // namespace items
