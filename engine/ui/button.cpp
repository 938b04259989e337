/*
 * Turns a left click or a submit into one onClick call if the button is active, enabled and
 * interactable; the other events are left to Selectable.
 */
#include "engine/ui/button.h"

namespace engine {

bool Button::HandlesEvent(EventTriggerType type) const {
    return type == EventTriggerType::PointerClick || type == EventTriggerType::Submit ||
           Selectable::HandlesEvent(type);
}

void Button::Press() {
    if (isActiveAndEnabled() && IsInteractable())
        onClick.Invoke();
}

void Button::OnPointerClick(PointerEventData& e) {
    if (e.button == InputButton::Left)
        Press();
}

void Button::OnSubmit(BaseEventData&) {
    Press();
}

}  // namespace engine
