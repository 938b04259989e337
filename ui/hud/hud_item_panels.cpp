/*
 * Gives item containers and handlers access to the hub through IHudItemPanels. Calls go to the hub
 * on the same object, and its loot button click is passed on through pickUp_. Each call tests the
 * hub handle first.
 */
#include "ui/hud/hud_item_panels.h"

namespace ui {

void HudItemPanels::Awake() {
    hub_ = GetComponent<UIHUDFunctions>();
    if (UIHUDFunctions* hub = hub_.get())
        lootListener_ = hub->OnPickUpItemButtonClick.AddListener([this] { pickUp_.Invoke(); });
    // Published even without a hub; the calls then do nothing and IsTradeOpen gives false.
    IHudItemPanels::Instance.Set(this);
}

void HudItemPanels::OnDestroy() {
    // The listener captures this, so it must not stay on a hub that outlives the component.
    if (UIHUDFunctions* hub = hub_.get(); hub && lootListener_)
        hub->OnPickUpItemButtonClick.RemoveListener(*lootListener_);
}

bool HudItemPanels::IsTradeOpen() const {
    const UIHUDFunctions* hub = hub_.get();
    return hub && hub->IsTradeOpen();
}

void HudItemPanels::OnAttackIdle() {
    if (UIHUDFunctions* hub = hub_.get())
        hub->OnAttackIdle();
}

void HudItemPanels::OpenTradeWindow() {
    if (UIHUDFunctions* hub = hub_.get())
        hub->OpenTradeWindow();
}

void HudItemPanels::CloseTradeWindow() {
    if (UIHUDFunctions* hub = hub_.get())
        hub->CloseTradeWindow();
}

void HudItemPanels::HideTradeAndInventory() {
    // The same two canvases the trade window's closing hides.
    CloseTradeWindow();
}

void HudItemPanels::ShowLootIcon(bool shown) {
    UIHUDFunctions* hub = hub_.get();
    if (engine::GameObject* icon = hub ? hub->lootIcon.get() : nullptr)
        icon->SetActive(shown);
}

}  // namespace ui
