/*
 * Builds the trade, locker and upgrade windows in code and connects their widgets to the managers
 * that run them. Each builder adds its manager component and then fills the manager's fields with
 * labels from Caption and buttons from Press, both made on a layout Box. Trade and upgrade use
 * canvases the hub already holds and are skipped without them, while the locker creates its own
 * canvas under the HUD root. Click handlers capture engine::Ref handles and test them at the
 * click, so they pass over a target that has gone.
 */
#include "ui/hud/trade_locker_upgrade_layout.h"

#include <string>
#include <utility>

#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/toggle.h"
#include "items/locker/locker_storage_manager.h"
#include "items/trade/trade_manager.h"
#include "items/upgrade/item_upgrade_manager.h"
#include "items/upgrade/upgrade_item_effect.h"
#include "ui/hud/layout_kit.h"
#include "ui/hud/target_panel_layout.h"

namespace ui {

namespace {

using engine::RectTransform;
using engine::Vector2;
using ui::layout::Box;

// The label ignores raycasts, so a tap on its text reaches whatever lies beneath.
engine::Label* Caption(const std::string& name, RectTransform& parent, Vector2 at,
                       std::string text = {}) {
    auto* label = Box(name, parent, at, {200, 40}).gameObject().AddComponent<engine::Label>();
    label->raycastTarget = false;
    label->SetText(std::move(text));
    return label;
}

// Button and image sit on the same object, and the image becomes the button's target graphic, so
// it shows the button's state.
engine::Button* Press(const std::string& name, RectTransform& parent, Vector2 at) {
    auto& rect = Box(name, parent, at, {100, 60});
    auto* button = rect.gameObject().AddComponent<engine::Button>();
    button->targetGraphic = rect.gameObject().AddComponent<engine::Image>();
    return button;
}

// Null means that the hub has no such canvas; the builders use this as their test for whether to
// go on.
RectTransform* PanelOf(const engine::Ref<engine::Canvas>& canvas) {
    return canvas ? &canvas->rectTransform() : nullptr;
}

void BuildTrade(UIHUDFunctions& hub) {
    RectTransform* panel = PanelOf(hub.trade);
    if (!panel)
        return;
    auto* trade = panel->gameObject().AddComponent<items::TradeManager>();
    trade->myTextName = Caption("MyName", *panel, {-200, 300});
    trade->targetTextName = Caption("TargetName", *panel, {200, 300});
    trade->myTextMoney = Caption("MyMoney", *panel, {-200, -200}, "0");
    trade->targetTextMoney = Caption("TargetMoney", *panel, {200, -200}, "0");
    trade->tradeMoneyButton = Press("Money", *panel, {-300, -280});
    trade->tradeLockButton = Press("Lock", *panel, {-180, -280});
    trade->tradeAcceptButton = Press("Accept", *panel, {-60, -280});
    trade->tradeRefuseButton = Press("Refuse", *panel, {60, -280});
    trade->targetTradeLockButton = Press("TargetLock", *panel, {180, -280});
    trade->targetAcceptButton = Press("TargetAccept", *panel, {300, -280});
    // The target panel's own trade button invites the player shown there.
    BuildTargetPanel(hub);
    // The lookup by name needs the target panel built just above, because "Trade" is created
    // there. With no target panel the manager's tradeButton stays unset.
    if (engine::Canvas* target = hub.targetInfo.get())
        if (engine::GameObject* button = target->gameObject().FindChild("Trade"))
            trade->tradeButton = button->GetComponent<engine::Button>();
}

void BuildLocker(UIHUDFunctions& hub, RectTransform& hudRoot) {
    auto& root = Box("Locker", hudRoot, {0, 0}, {0, 0});
    // The box was made with zero size because anchors at opposite corners stretch the window
    // across its parent.
    root.SetAnchors({0, 0}, {1, 1});
    auto* canvas = root.gameObject().AddComponent<engine::Canvas>();
    // Only the canvas is switched off; the object stays active and so does the manager added next.
    canvas->SetEnabled(false);
    auto* locker = root.gameObject().AddComponent<items::LockerStorageManager>();
    locker->locker = canvas;
    locker->moneyTxt = Caption("Money", root, {0, -300}, "0");
    // Pointers to the manager's five fields let one loop assign them. For k = 0 it makes "Tab1" at
    // x = -240, and for k = 4 "Tab5" at x = 240.
    engine::Ref<engine::Button>* tabs[] = {&locker->tab1, &locker->tab2, &locker->tab3,
                                           &locker->tab4, &locker->tab5};
    float x = -240;
    for (int k = 0; k < 5; ++k, x += 120)
        *tabs[k] = Press("Tab" + std::to_string(k + 1), root, {x, 320});
    locker->moneyButton = Press("Withdraw", root, {200, -300});
    // The window's own close control: back to the main view.
    Press("Close", root, {400, 320})
        ->onClick.AddListener(
            [h = engine::Ref<UIHUDFunctions>(&hub), c = engine::Ref<engine::Canvas>(canvas)] {
                // The locker is hidden first, so it closes even when the hub is gone. The
                // inventory and main view are reached through the hub and need it alive.
                if (engine::Canvas* lockerCanvas = c.get())
                    lockerCanvas->SetEnabled(false);
                UIHUDFunctions* hubNow = h.get();
                if (!hubNow)
                    return;
                if (hubNow->inventory)
                    hubNow->inventory->SetEnabled(false);
                if (hubNow->mainView)
                    hubNow->mainView->SetEnabled(true);
            });
    // The deposit button belongs to the inventory panel and not to the locker window, so without
    // an inventory the field stays unset.
    if (RectTransform* inventory = PanelOf(hub.inventory))
        locker->inventoryMoneyButton = Press("Deposit", *inventory, {-300, -360});
}

void BuildUpgrade(UIHUDFunctions& hub) {
    RectTransform* panel = PanelOf(hub.upgradeItem);
    if (!panel)
        return;
    auto* upgrade = panel->gameObject().AddComponent<items::ItemUpgradeManager>();
    upgrade->grindButton = Press("Grind", *panel, {-80, -250});
    upgrade->grindExitButton = Press("Exit", *panel, {80, -250});
    // The exit also closes the window.
    upgrade->grindExitButton->onClick.AddListener([c = hub.upgradeItem] {
        if (engine::Canvas* canvas = c.get())
            canvas->SetEnabled(false);
    });
    // The hub refers to the same two buttons as the manager, so listeners added through either
    // reach one widget.
    hub.grindButton = upgrade->grindButton;
    hub.grindExitButton = upgrade->grindExitButton;

    auto& skip = Box("SkipAnimation", *panel, {0, -330}, {60, 60});
    skip.gameObject().AddComponent<engine::Image>();
    auto* toggle = skip.gameObject().AddComponent<engine::Toggle>();

    auto& ritual = Box("RitualEffect", *panel, {0, 60}, {200, 200});
    // The object is switched off before its effect component is added, and the effect's fields are
    // filled while it is still off.
    ritual.gameObject().SetActive(false);
    ritual.gameObject().AddComponent<engine::Image>()->raycastTarget = false;
    auto* effect = ritual.gameObject().AddComponent<items::UpgradeItemEffect>();
    effect->spinRotations = 2;
    effect->skipAnimationToggle = toggle;
    // Both results take the same spot, so showing the two together would overlap them. They are
    // children of the panel and not of the ritual, so hiding the ritual leaves a result visible.
    effect->successText = Caption("Success", *panel, {0, 200}, "Upgrade successful!");
    effect->failText = Caption("Fail", *panel, {0, 200}, "Upgrade failed!");
    effect->successText->gameObject().SetActive(false);
    effect->failText->gameObject().SetActive(false);
    upgrade->ritualEffect = &ritual.gameObject();
}

}  // namespace

// The builders don't use each other's results, so a missing panel skips just its own window. The
// exception is the target panel: without a trade panel, BuildTrade returns before it gets to build
// it.
void BuildTradeLockerUpgradeWindows(UIHUDFunctions& hub, RectTransform& hudRoot) {
    BuildTrade(hub);
    BuildLocker(hub, hudRoot);
    BuildUpgrade(hub);
}

}  // namespace ui
