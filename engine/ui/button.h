#pragma once

#include "engine/ui/selectable.h"
#include "engine/ui/ui_event.h"

namespace engine {

// A pressable widget: a tap (or submit while selected) raises onClick when it is
// interactable.
class Button : public Selectable {
public:
    UIEvent<> onClick;

    bool HandlesEvent(EventTriggerType type) const override;
    void OnPointerClick(PointerEventData& e) override;
    void OnSubmit(BaseEventData& e) override;

private:
    void Press();
};

}  // namespace engine
