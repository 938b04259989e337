/*
 * Tracks pointer, press and selection flags for a widget, derives its state and tint from them,
 * and finds where the arrow keys go next. OnEnable and OnDisable keep the widget in the shared
 * EventSystem's list, which is what FindSelectable searches. A move event runs from OnMove through
 * one of the four directional finders, which follow an explicit link or search, and ends in Select
 * on the target. State and tint are worked out on each call, so a change of interactability needs
 * no refresh.
 */
#include "engine/ui/selectable.h"

#include "engine/core/game_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_system.h"

namespace engine {

void Selectable::Awake() {
    // A graphic assigned beforehand wins; the lookup only fills an empty slot.
    if (!targetGraphic)
        targetGraphic = GetComponent<Graphic>();
}

void Selectable::OnEnable() {
    EventSystem::current().RegisterSelectable(*this);
}

void Selectable::OnDisable() {
    EventSystem::current().UnregisterSelectable(*this);
    auto& es = EventSystem::current();
    if (es.currentSelectedGameObject() == &gameObject())
        es.SetSelectedGameObject(nullptr);
    // The exit, up and deselect events that normally clear these may not come while disabled, and
    // a stale flag would show after enabling again.
    pointerInside_ = pointerDown_ = hasSelection_ = false;
}

bool Selectable::IsInteractable() const {
    return interactable_ && CanvasGroup::AllowsInteraction(gameObject());
}

// The order of the tests is the priority: a selected widget under the pointer reports Selected,
// and one that is not interactable reports Disabled even while pressed.
Selectable::SelectionState Selectable::currentSelectionState() const {
    if (!IsInteractable())
        return SelectionState::Disabled;
    if (pointerDown_)
        return SelectionState::Pressed;
    if (hasSelection_)
        return SelectionState::Selected;
    if (pointerInside_)
        return SelectionState::Highlighted;
    return SelectionState::Normal;
}

Color Selectable::currentTint() const {
    switch (currentSelectionState()) {
        case SelectionState::Highlighted:
            return colors.highlightedColor;
        case SelectionState::Pressed:
            return colors.pressedColor;
        case SelectionState::Selected:
            return colors.selectedColor;
        case SelectionState::Disabled:
            return colors.disabledColor;
        case SelectionState::Normal:
            break;
    }
    return colors.normalColor;
}

bool Selectable::HandlesEvent(EventTriggerType type) const {
    switch (type) {
        case EventTriggerType::PointerEnter:
        case EventTriggerType::PointerExit:
        case EventTriggerType::PointerDown:
        case EventTriggerType::PointerUp:
        case EventTriggerType::Select:
        case EventTriggerType::Deselect:
        case EventTriggerType::Move:
            return true;
        default:
            return false;
    }
}

void Selectable::OnPointerDown(PointerEventData& e) {
    if (e.button != InputButton::Left)
        return;
    // With navigation mode None a press still counts as pressed but leaves the current selection
    // alone.
    if (IsInteractable() && navigation.mode != SelectableNavigation::Mode::None)
        EventSystem::current().SetSelectedGameObject(&gameObject());
    pointerDown_ = true;
}

// Only asks the event system; hasSelection_ itself changes in OnSelect and OnDeselect.
void Selectable::Select() {
    EventSystem::current().SetSelectedGameObject(&gameObject());
}

Selectable* Selectable::FindSelectable(Vector2 dir) const {
    // Unit length matters below: the edge offset scales half the width and height by it.
    dir = dir.normalized();
    const Rect& r =
        FindRectTransform(gameObject()) ? FindRectTransform(gameObject())->screenRect() : Rect{};
    Vector2 c = r.center();
    // Start from the edge facing the direction.
    Vector2 edge{c.x + dir.x * r.width / 2, c.y + dir.y * r.height / 2};
    Selectable* best = nullptr;
    float bestScore = 0;
    for (Selectable* s : EventSystem::current().selectables()) {
        if (s == this || !s->IsInteractable() || s->navigation.mode == SelectableNavigation::Mode::None)
            continue;
        auto* rt = FindRectTransform(s->gameObject());
        if (!rt)
            continue;
        Vector2 v = rt->screenRect().center() - edge;
        float d = Vector2::Dot(dir, v);
        // Drops candidates beside or behind the edge point. It also drops one whose centre lies
        // exactly on it, which would make the score divide by zero.
        if (d <= 0)
            continue;
        // Nearer and straighter ahead wins.
        float score = d / v.sqrMagnitude();
        // Going up, a centre at (0, 100) from the edge scores 100 / 10000 = 0.01 and beats the
        // closer (60, 60) at 60 / 7200 = 0.0083. On a tie the earlier one in the list stays.
        if (score > bestScore) {
            bestScore = score;
            best = s;
        }
    }
    return best;
}

namespace {
// horizontal tells whether the wanted move is left or right. Explicit would also pass here, but
// the callers deal with it first.
bool Allows(SelectableNavigation::Mode m, bool horizontal) {
    if (m == SelectableNavigation::Mode::None)
        return false;
    if (m == SelectableNavigation::Mode::Horizontal)
        return horizontal;
    if (m == SelectableNavigation::Mode::Vertical)
        return !horizontal;
    return true;
}
}  // namespace

Selectable* Selectable::FindSelectableOnUp() const {
    // An explicit link is final: when it is empty the result is null, with no search as a
    // fallback.
    if (navigation.mode == SelectableNavigation::Mode::Explicit)
        return navigation.selectOnUp.get();
    return Allows(navigation.mode, false) ? FindSelectable({0, 1}) : nullptr;
}
Selectable* Selectable::FindSelectableOnDown() const {
    if (navigation.mode == SelectableNavigation::Mode::Explicit)
        return navigation.selectOnDown.get();
    return Allows(navigation.mode, false) ? FindSelectable({0, -1}) : nullptr;
}
Selectable* Selectable::FindSelectableOnLeft() const {
    if (navigation.mode == SelectableNavigation::Mode::Explicit)
        return navigation.selectOnLeft.get();
    return Allows(navigation.mode, true) ? FindSelectable({-1, 0}) : nullptr;
}
Selectable* Selectable::FindSelectableOnRight() const {
    if (navigation.mode == SelectableNavigation::Mode::Explicit)
        return navigation.selectOnRight.get();
    return Allows(navigation.mode, true) ? FindSelectable({1, 0}) : nullptr;
}

void Selectable::OnMove(AxisEventData& e) {
    Selectable* next = nullptr;
    switch (e.moveDir) {
        case MoveDirection::Up:
            next = FindSelectableOnUp();
            break;
        case MoveDirection::Down:
            next = FindSelectableOnDown();
            break;
        case MoveDirection::Left:
            next = FindSelectableOnLeft();
            break;
        case MoveDirection::Right:
            next = FindSelectableOnRight();
            break;
        case MoveDirection::None:
            break;
    }
    // An explicit link can point at an inactive widget. Then the event stays unused and the
    // selection does not move.
    if (next && next->isActiveAndEnabled()) {
        e.Use();
        next->Select();
    }
}

}  // namespace engine
