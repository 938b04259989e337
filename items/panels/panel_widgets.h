/*
 * Null-tolerant helpers for panel code that fills labels and wires buttons through references
 * whose objects may be absent.
 */
#pragma once

#include <functional>
#include <string>
#include <utility>

#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"

namespace items {

inline void SetLabel(const engine::Ref<engine::Label>& label, std::string text) {
    if (engine::Label* l = label.get())
        l->SetText(std::move(text));
}

// Replaces the button's earlier actions: it runs `action` (when given), then hides `view`.
template <class View>
void BindThenHide(const engine::Ref<engine::Button>& button, std::function<void()> action,
                  engine::Ref<View> view) {
    engine::Button* b = button.get();
    if (!b)
        return;
    // Without this, binding the same button again would run the earlier dialog's action as well.
    b->onClick.RemoveAllListeners();
    b->onClick.AddListener([action = std::move(action), view] {
        // The action runs before the view hides, so it still finds the view as shown.
        if (action)
            action();
        if (View* v = view.get())
            v->Hide();
    });
}

}  // namespace items
