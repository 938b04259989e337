#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/color.h"

namespace ui {

// A radio-style button: at most one is pressed across the application.
class PressedStateButton final : public engine::Component {
public:
    engine::Color pressedColor{0, 1, 0, 1};
    engine::Color normalColor = engine::Color::white();
    static inline engine::Ref<PressedStateButton> currentlyPressedButton;

    void Start() override;
    void OnButtonClicked();

private:
    void Tint(engine::Color color) const;
};

}  // namespace ui
