/*
 * Runs one loading screen: waking registers it as the shared instance, finds its canvas and hides
 * it, after which callers show it and move its bar. A missing canvas or slider turns the calls
 * into no-ops.
 */
#include "frontend/startup/loader_scene.h"

namespace frontend {

void LoaderScene::Awake() {
    instance = engine::Ref<LoaderScene>(this);
    _canvas = GetComponent<engine::Canvas>();
    // Must follow the canvas lookup; without a canvas Hide does nothing.
    Hide();
}

void LoaderScene::Show() {
    if (_canvas)
        _canvas->SetEnabled(true);
}

void LoaderScene::Hide() {
    if (_canvas)
        _canvas->SetEnabled(false);
}

void LoaderScene::SliderValueChange(float value) {
    if (_slider)
        _slider->SetValue(_slider->value() + value);
}

void LoaderScene::SliderValueReset() {
    if (_slider)
        _slider->SetValue(0.0f);
}

bool LoaderScene::isShown() const {
    return _canvas && _canvas->enabled();
}

float LoaderScene::barValue() const {
    return _slider ? _slider->value() : 0.0f;
}

}  // namespace frontend
