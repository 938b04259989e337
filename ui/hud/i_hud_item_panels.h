#pragma once

#include "models/rules/rule_event.h"
#include "net/component_slot.h"

namespace ui {

// The HUD hub's panels and buttons as the item containers and handlers see them until the HUD
// issue brings the real hub.
class IHudItemPanels {
public:
    virtual ~IHudItemPanels() = default;
    // Whether the trade canvas is enabled.
    virtual bool IsTradeOpen() const = 0;
    // The stance button's action: puts the own player into peace mode.
    virtual void OnAttackIdle() = 0;
    virtual void OpenTradeWindow() = 0;
    virtual void CloseTradeWindow() = 0;
    // Hides the trade and the inventory panels.
    virtual void HideTradeAndInventory() = 0;
    // The loot icon object.
    virtual void ShowLootIcon(bool shown) = 0;
    // Raised by the pick-up button.
    virtual ZOR::Mobile::GameModels::RuleEvent<>& OnPickUpItemButtonClick() = 0;

    static inline net::ComponentSlot<IHudItemPanels> Instance;

    // False without a hub.
    static bool TradeWindowOpen() {
        const IHudItemPanels* hub = Instance.get();
        return hub && hub->IsTradeOpen();
    }
};

}  // namespace ui
