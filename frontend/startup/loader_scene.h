#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/canvas.h"
#include "engine/ui/slider.h"

namespace frontend {

// One loading screen: a canvas shown and hidden as a whole, with a progress bar.
class LoaderScene : public engine::Component {
public:
    static inline engine::Ref<LoaderScene> instance;

    // Taken from the screen's own object when it wakes.
    engine::Ref<engine::Canvas> _canvas;
    // Set with the screen, with its range.
    engine::Ref<engine::Slider> _slider;

    void Awake() override;

    void Show();
    void Hide();
    // Adds to the bar's value; it does not set it.
    void SliderValueChange(float value);
    void SliderValueReset();

    bool isShown() const;
    float barValue() const;
};

}  // namespace frontend
