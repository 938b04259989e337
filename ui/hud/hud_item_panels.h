#pragma once

#include <optional>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "models/rules/rule_event.h"
#include "ui/hud/i_hud_item_panels.h"
#include "ui/hud/ui_hud_functions.h"

namespace ui {

// The hub's panels and buttons as the item containers and handlers reach them: sits on the
// hub's object and publishes itself when it wakes. The loot button's event is passed on to
// the handlers added here.
class HudItemPanels final : public engine::Component, public IHudItemPanels {
public:
    void Awake() override;
    void OnDestroy() override;

    bool IsTradeOpen() const override;
    void OnAttackIdle() override;
    void OpenTradeWindow() override;
    void CloseTradeWindow() override;
    void HideTradeAndInventory() override;
    void ShowLootIcon(bool shown) override;
    ZOR::Mobile::GameModels::RuleEvent<>& OnPickUpItemButtonClick() override { return pickUp_; }

private:
    engine::Ref<UIHUDFunctions> hub_;
    std::optional<int> lootListener_;
    ZOR::Mobile::GameModels::RuleEvent<> pickUp_;
};

}  // namespace ui
