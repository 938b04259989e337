#pragma once

#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class Slider;
class Image;
class HorizontalLayoutGroup;
}  // namespace engine

namespace world {

// The name plate of a monster: health bar, its background and the name background.
class EnemyHealthDisplay : public engine::Component {
public:
    engine::Ref<engine::Slider> healthBar;
    engine::Ref<engine::Image> sliderBackground;
    engine::Ref<engine::HorizontalLayoutGroup> nameBg;
    bool nameDisPaddingSet = false;

    void SetHealth(float value);
    void SetMaxHealth(float value);
    // Widens the name background once.
    void SetNameDisPadding();

    // The bar under a monster's object (the plate's, else the first slider) at the gauge;
    // the bar and its background are shown only while the gauge is not full.
    static void ShowGauge(engine::GameObject& monster, std::uint16_t now, std::uint16_t max);
};

}  // namespace world
