/*
 * Small components that switch canvases or objects on and off. CanvasEnabler also notifies
 * listeners, including once from Start, and CanvasInteractableController polls its canvas each
 * frame instead of being told.
 */
#include "ui/widgets/canvas_switches.h"

namespace ui {

void CanvasEnabler::Awake() {
    _mainCanvas = GetComponent<engine::Canvas>();
}

void CanvasEnabler::Start() {
    if (HideOnStart)
        Hide();
    else
        Show();
}

// Listeners run before the canvas is enabled, and in Hide after it is disabled, so they work while
// it is not drawn.
void CanvasEnabler::Show() {
    OnShow.Invoke();
    if (engine::Canvas* canvas = _mainCanvas.get())
        canvas->SetEnabled(true);
}

void CanvasEnabler::Hide() {
    if (engine::Canvas* canvas = _mainCanvas.get())
        canvas->SetEnabled(false);
    OnHide.Invoke();
}

void CanvasInteractableController::Start() {
    canvas_ = GetComponent<engine::Canvas>();
    group_ = GetComponent<engine::CanvasGroup>();
    if (canvas_ && group_)
        group_->interactable = canvas_->enabled();
}

void CanvasInteractableController::Update() {
    engine::Canvas* canvas = canvas_.get();
    engine::CanvasGroup* group = group_.get();
    // The interactable flag doubles as the last state seen, so the group is written only when the
    // canvas has changed.
    if (!canvas || !group || group->interactable == canvas->enabled())
        return;
    group->interactable = canvas->enabled();
    group->blocksRaycasts = canvas->enabled();
}

// The component's own flag decides, not the object's real state: starting from false, the first
// press activates the target.
void DisableAndEnableButton::ToggleTarget() {
    if (engine::GameObject* target = targetObject.get())
        target->SetActive(!isObjectEnabled);
    isObjectEnabled = !isObjectEnabled;
}

void SkillTabSwitcher::Start() {
    if (engine::Canvas* c = canvas1.get())
        c->SetEnabled(true);
    if (engine::Canvas* c = canvas2.get())
        c->SetEnabled(false);
}

void SkillTabSwitcher::ToggleCanvas() {
    canvas1Active = !canvas1Active;
    Apply();
}

void SkillTabSwitcher::Apply() {
    if (engine::Canvas* c = canvas1.get())
        c->SetEnabled(canvas1Active);
    if (engine::Canvas* c = canvas2.get())
        c->SetEnabled(!canvas1Active);
}

}  // namespace ui
