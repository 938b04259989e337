#include "frontend/startup/loader_scene.h"

#include <algorithm>

namespace frontend {

void LoaderScene::Awake() {
    instance = engine::Ref<LoaderScene>(this);
    // The canvas starts disabled.
    shown_ = true;
    Hide();
    SetValue(minValue);
}

void LoaderScene::Show() {
    shown_ = true;
    if (view)
        view->SetShown(true);
}

void LoaderScene::Hide() {
    shown_ = false;
    if (view)
        view->SetShown(false);
}

void LoaderScene::SliderValueChange(float value) {
    SetValue(value_ + value);
}

void LoaderScene::SliderValueReset() {
    SetValue(0.0f);
}

void LoaderScene::SetValue(float value) {
    value_ = std::clamp(value, minValue, std::max(minValue, maxValue));
    if (view)
        view->SetBarValue(value_);
}

}  // namespace frontend
