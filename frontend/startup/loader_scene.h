#pragma once

#include <memory>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "frontend/startup/loader_view.h"

namespace frontend {

// One loading screen: a canvas shown and hidden as a whole, with a progress bar.
class LoaderScene : public engine::Component {
public:
    static inline engine::Ref<LoaderScene> instance;

    // The bar's range; values are kept inside it as a slider does.
    float minValue = 0.0f;
    float maxValue = 1.0f;
    std::shared_ptr<LoaderView> view;

    void Awake() override;

    void Show();
    void Hide();
    // Adds to the bar's value; it does not set it.
    void SliderValueChange(float value);
    void SliderValueReset();

    bool isShown() const { return shown_; }
    float barValue() const { return value_; }

private:
    void SetValue(float value);

    bool shown_ = false;
    float value_ = 0.0f;
};

}  // namespace frontend
