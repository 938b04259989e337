#pragma once

#include "engine/ui/scrollbar.h"
#include "engine/ui/ui_behaviour.h"
#include "engine/ui/ui_event.h"

namespace engine {

// A scroll view: a content rectangle moved inside a viewport by dragging or the scroll
// wheel, on the axes switched on, kept from leaving the viewport. Normalised positions run
// from 0 (left, bottom) to 1 (right, top).
class ScrollRect final : public UIBehaviour {
public:
    void Start() override;

    Ref<RectTransform> content;
    Ref<RectTransform> viewport;  // none: the scroll view's own rectangle
    bool horizontal = true;
    bool vertical = true;
    float scrollSensitivity = 1;
    Ref<Scrollbar> horizontalScrollbar;
    Ref<Scrollbar> verticalScrollbar;
    UIEvent<Vector2> onValueChanged;

    Vector2 normalizedPosition() const {
        return {horizontalNormalizedPosition(), verticalNormalizedPosition()};
    }
    void SetNormalizedPosition(Vector2 v);
    float horizontalNormalizedPosition() const { return Normalized(0); }
    void SetHorizontalNormalizedPosition(float v) { SetNormalized(0, v); }
    float verticalNormalizedPosition() const { return Normalized(1); }
    void SetVerticalNormalizedPosition(float v) { SetNormalized(1, v); }

    bool HandlesEvent(EventTriggerType type) const override;
    void OnInitializePotentialDrag(PointerEventData&) override {}
    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnEndDrag(PointerEventData&) override { dragging_ = false; }
    void OnScroll(PointerEventData& e) override;

private:
    struct Bounds {
        float min[2];
        float size[2];
        float viewMin[2];
        float viewSize[2];
    };
    RectTransform* View() const;
    bool ContentBounds(Bounds& b) const;
    float Normalized(int axis) const;
    void SetNormalized(int axis, float v, bool notify = true);
    void MoveContentTo(Vector2 anchored);
    void SyncScrollbars();

    bool dragging_ = false;
    Vector2 dragStartContent_;
    Vector2 dragStartPointer_;
};

}  // namespace engine
