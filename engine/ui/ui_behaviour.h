#pragma once

#include "engine/core/component.h"
#include "engine/ui/event_data.h"
#include "engine/ui/rect_transform.h"

namespace engine {

// Base of the components that take UI events. A subclass says which kinds it takes in
// HandlesEvent; the event system sends each kind to the first object, from the one hit up
// through its parents, that has an active and enabled component taking it.
class UIBehaviour : public Component {
public:
    virtual bool HandlesEvent(EventTriggerType) const { return false; }
    RectTransform& rectTransform() const { return RectTransform::Of(gameObject()); }

    virtual void OnPointerEnter(PointerEventData&) {}
    virtual void OnPointerExit(PointerEventData&) {}
    virtual void OnPointerDown(PointerEventData&) {}
    virtual void OnPointerUp(PointerEventData&) {}
    virtual void OnPointerClick(PointerEventData&) {}
    virtual void OnInitializePotentialDrag(PointerEventData&) {}
    virtual void OnBeginDrag(PointerEventData&) {}
    virtual void OnDrag(PointerEventData&) {}
    virtual void OnEndDrag(PointerEventData&) {}
    virtual void OnDrop(PointerEventData&) {}
    virtual void OnScroll(PointerEventData&) {}
    virtual void OnSelect(BaseEventData&) {}
    virtual void OnDeselect(BaseEventData&) {}
    virtual void OnUpdateSelected(BaseEventData&) {}
    virtual void OnMove(AxisEventData&) {}
    virtual void OnSubmit(BaseEventData&) {}
    virtual void OnCancel(BaseEventData&) {}

    // Calls the handler of one kind; `data` must be of the kind's data type.
    virtual void Dispatch(EventTriggerType type, BaseEventData& data);
};

}  // namespace engine
