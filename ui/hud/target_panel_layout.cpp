#include "ui/hud/target_panel_layout.h"

#include "engine/ui/image.h"
#include "ui/hud/layout_kit.h"

namespace ui {

namespace {

// A picture that lets taps through.
void Art(const char* name, engine::RectTransform& parent, engine::Vector2 at,
         engine::Vector2 size) {
    layout::Box(name, parent, at, size).gameObject().AddComponent<engine::Image>()->raycastTarget =
        false;
}

}  // namespace

void BuildTargetPanel(UIHUDFunctions& hub) {
    engine::Canvas* panel = hub.targetInfo.get();
    // Built once: the trade window asks for it first to take its trade button.
    if (!panel || panel->gameObject().FindChild("Name"))
        return;
    auto& root = panel->rectTransform();
    engine::Ref<UIHUDFunctions> self(&hub);
    layout::Text("Name", root, {0, 480});
    Art("Frame", root, {0, 460}, {400, 80});
    layout::Bar("HP", root, {0, 440}, false);
    layout::PushButton("Trade", root, {240, 460});
    for (const char* art : {"Portrait", "Border"}) {
        Art(art, root, {-240, 460}, {80, 80});
    }
    layout::PushButton("Whisper", root, {420, 460}, {80, 60}, [self] {
        if (UIHUDFunctions* h = self.get())
            h->OnWhisper();
    });
    panel->SetEnabled(false);
}

}  // namespace ui
