/*
 * Keeps one reference, shared by all buttons, to the one that is pressed. Clicking another button
 * hands the reference over, and clicking the holder again releases it.
 */
#include "ui/widgets/pressed_state_button.h"

#include "engine/ui/button.h"
#include "engine/ui/image.h"

namespace ui {

void PressedStateButton::Start() {
    // The listener holds a Ref and tests it at each click, as this component may be gone by then.
    if (auto* button = GetComponent<engine::Button>())
        button->onClick.AddListener([self = engine::Ref<PressedStateButton>(this)] {
            if (PressedStateButton* b = self.get())
                b->OnButtonClicked();
        });
}

void PressedStateButton::OnButtonClicked() {
    PressedStateButton* current = currentlyPressedButton.get();
    // The old holder must get its normal colour back before the reference moves on.
    if (current && current != this)
        current->Tint(current->normalColor);
    if (current != this) {
        currentlyPressedButton = this;
        Tint(pressedColor);
    } else {
        Tint(normalColor);
        currentlyPressedButton = nullptr;
    }
}

void PressedStateButton::Tint(engine::Color color) const {
    if (auto* image = GetComponent<engine::Image>())
        image->color = color;
}

}  // namespace ui
