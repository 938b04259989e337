#pragma once

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/ui_event.h"

namespace ui {

// Shows or hides its own canvas and tells the listeners bound to it.
class CanvasEnabler final : public engine::Component {
public:
    engine::Ref<engine::Canvas> _mainCanvas;
    bool HideOnStart = false;
    engine::UIEvent<> OnShow;
    engine::UIEvent<> OnHide;

    void Awake() override;
    void Start() override;
    void Show();
    void Hide();
};

// Keeps the canvas group's input flags in step with whether the canvas is shown.
class CanvasInteractableController final : public engine::Component {
public:
    void Start() override;
    void Update() override;

private:
    engine::Ref<engine::Canvas> canvas_;
    engine::Ref<engine::CanvasGroup> group_;
};

// A button that shows and hides one object in turn.
class DisableAndEnableButton final : public engine::Component {
public:
    engine::Ref<engine::GameObject> targetObject;
    bool isObjectEnabled = false;

    void ToggleTarget();
};

// Two canvases of which one is shown.
class SkillTabSwitcher final : public engine::Component {
public:
    engine::Ref<engine::Canvas> canvas1;
    engine::Ref<engine::Canvas> canvas2;
    bool canvas1Active = true;

    void Start() override;
    void ToggleCanvas();

private:
    void Apply();
};

}  // namespace ui
