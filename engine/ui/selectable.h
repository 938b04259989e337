#pragma once

#include <cstdint>

#include "engine/math/color.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui_behaviour.h"

namespace engine {

// Tints of a selectable's states; a drawing backend multiplies its target graphic by them.
struct ColorBlock {
    Color normalColor = Color::white();
    Color highlightedColor{0.96f, 0.96f, 0.96f, 1};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color selectedColor{0.96f, 0.96f, 0.96f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
};

// How arrow keys leave a selectable.
struct SelectableNavigation {
    enum class Mode : std::int32_t {
        None = 0,
        Horizontal = 1,
        Vertical = 2,
        Automatic = 3,
        Explicit = 4
    };
    Mode mode = Mode::Automatic;
    Ref<class Selectable> selectOnUp, selectOnDown, selectOnLeft, selectOnRight;
};

// Base of the widgets a player presses or selects: interactable flag, state tints, selection
// and navigation to the nearest selectable in a direction.
class Selectable : public UIBehaviour {
public:
    enum class SelectionState : std::int32_t {
        Normal = 0,
        Highlighted = 1,
        Pressed = 2,
        Selected = 3,
        Disabled = 4
    };

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    bool interactable() const { return interactable_; }
    void SetInteractable(bool v) { interactable_ = v; }
    // Interactable itself and under no canvas group that stops interaction.
    bool IsInteractable() const;

    Ref<Graphic> targetGraphic;
    ColorBlock colors;
    SelectableNavigation navigation;

    SelectionState currentSelectionState() const;
    Color currentTint() const;

    // The selectable that arrow keys reach from here, or none.
    Selectable* FindSelectableOnUp() const;
    Selectable* FindSelectableOnDown() const;
    Selectable* FindSelectableOnLeft() const;
    Selectable* FindSelectableOnRight() const;
    Selectable* FindSelectable(Vector2 direction) const;

    void Select();

    bool HandlesEvent(EventTriggerType type) const override;
    void OnPointerEnter(PointerEventData&) override { pointerInside_ = true; }
    void OnPointerExit(PointerEventData&) override { pointerInside_ = false; }
    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData&) override { pointerDown_ = false; }
    void OnSelect(BaseEventData&) override { hasSelection_ = true; }
    void OnDeselect(BaseEventData&) override { hasSelection_ = false; }
    void OnMove(AxisEventData& e) override;

protected:
    bool pointerDown() const { return pointerDown_; }

private:
    bool interactable_ = true;
    bool pointerInside_ = false;
    bool pointerDown_ = false;
    bool hasSelection_ = false;
};

}  // namespace engine
