/*
 * Adds the panels that need a finished HUD and builds the separate settings scene.
 * AddGameplayPanels finds the hub below the root first, because the item panels, target panel and
 * chat attach to it. The options panel hangs on the root canvas and is opened and closed by
 * switching its canvas.
 */
#include "ui/hud/gameplay_panels.h"

#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "frontend/startup/multi_scene_helper.h"
#include "frontend/startup/scene_names.h"
#include "ui/chat/chat_layout.h"
#include "ui/hud/hud_item_panels.h"
#include "ui/hud/layout_kit.h"
#include "ui/hud/target_panel_layout.h"
#include "ui/hud/ui_hud_functions.h"
#include "ui/options/options_layout.h"

namespace ui {

namespace {

void FlipCanvas(const engine::Ref<engine::Canvas>& canvas) {
    if (engine::Canvas* c = canvas.get())
        c->SetEnabled(!c->enabled());
}

}  // namespace

void AddGameplayPanels(engine::GameObject& root) {
    auto* hub = root.GetComponentInChildren<UIHUDFunctions>(true);
    // Without a hub nothing is added, so the HUD has to be built before this call.
    if (!hub)
        return;
    // HudItemPanels looks for the hub on its own object, so it must be added there and not to the
    // root.
    hub->gameObject().AddComponent<HudItemPanels>();
    BuildTargetPanel(*hub);
    BuildChat(*hub);

    auto& canvas = engine::RectTransform::Of(root);
    GameOption& options = BuildOptionsPanel(canvas, false);
    // Both buttons test this handle on each click, so a click after the panel is gone does
    // nothing.
    engine::Ref<engine::Canvas> panel(options.gameObject().GetComponent<engine::Canvas>());
    auto& hudRect = engine::RectTransform::Of(hub->gameObject());
    auto& loot = layout::Box("LootIcon", hudRect, {-400, -370}, {60, 60});
    // Lets clicks pass through the icon to what lies beneath.
    loot.gameObject().AddComponent<engine::Image>()->raycastTarget = false;
    loot.gameObject().SetActive(false);
    hub->lootIcon = &loot.gameObject();
    layout::PushButton("OptionsButton", hudRect, {800, 0}, {80, 60},
                       [panel] { FlipCanvas(panel); });
    layout::PushButton("Close", engine::RectTransform::Of(options.gameObject()), {450, 450},
                       {60, 60}, [panel] {
                           if (engine::Canvas* c = panel.get())
                               c->SetEnabled(false);
                       });
}

void BuildSettingsScene() {
    auto& root = engine::RectTransform::Create(frontend::SceneNames::Settings);
    root.gameObject().AddComponent<engine::Canvas>();
    BuildOptionsPanel(root, true);
    layout::PushButton("Back", root, {-450, 450}, {120, 60}, [] {
        // Without a scene helper the click does nothing.
        if (auto* scenes = frontend::MultiSceneHelper::Instance.get())
            scenes->SingleSceneLoad(frontend::SceneNames::Settings, frontend::LOADTYPE::UNLOAD,
                                    false, false);
    });
}

}  // namespace ui
