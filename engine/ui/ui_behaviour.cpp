/*
 * Routes an event to the handler method for its type. Dispatch is the single entry: it picks the
 * handler from the type, casts the shared base data to what that handler takes, and leaves the
 * behaviour to the overrides in the widgets.
 */
#include "engine/ui/ui_behaviour.h"

namespace engine {

// The casts are unchecked, so type and data must agree: pointer kinds need a PointerEventData and
// Move an AxisEventData. Any other pairing is undefined behaviour.
void UIBehaviour::Dispatch(EventTriggerType type, BaseEventData& data) {
    // Cast only for the pointer kinds: the others carry plain or axis data.
    auto p = [&data]() -> PointerEventData& { return static_cast<PointerEventData&>(data); };
    // There is no default case, so a type not listed reaches no handler. HandlesEvent is not
    // consulted here either.
    switch (type) {
        case EventTriggerType::PointerEnter:
            OnPointerEnter(p());
            break;
        case EventTriggerType::PointerExit:
            OnPointerExit(p());
            break;
        case EventTriggerType::PointerDown:
            OnPointerDown(p());
            break;
        case EventTriggerType::PointerUp:
            OnPointerUp(p());
            break;
        case EventTriggerType::PointerClick:
            OnPointerClick(p());
            break;
        case EventTriggerType::Drag:
            OnDrag(p());
            break;
        case EventTriggerType::Drop:
            OnDrop(p());
            break;
        case EventTriggerType::Scroll:
            OnScroll(p());
            break;
        case EventTriggerType::InitializePotentialDrag:
            OnInitializePotentialDrag(p());
            break;
        case EventTriggerType::BeginDrag:
            OnBeginDrag(p());
            break;
        case EventTriggerType::EndDrag:
            OnEndDrag(p());
            break;
        case EventTriggerType::UpdateSelected:
            OnUpdateSelected(data);
            break;
        case EventTriggerType::Select:
            OnSelect(data);
            break;
        case EventTriggerType::Deselect:
            OnDeselect(data);
            break;
        case EventTriggerType::Move:
            OnMove(static_cast<AxisEventData&>(data));
            break;
        case EventTriggerType::Submit:
            OnSubmit(data);
            break;
        case EventTriggerType::Cancel:
            OnCancel(data);
            break;
    }
}

}  // namespace engine
