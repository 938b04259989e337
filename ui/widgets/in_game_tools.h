#pragma once

#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/color.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"

namespace ui {

// The battery bar and the signal indicator of the HUD.
class InGameTools final : public engine::Component {
public:
    engine::Ref<engine::Slider> _batterySlider;
    engine::Color _highBatteryColor = {0, 1, 0, 1};
    engine::Color _midBatteryColor = {1, 1, 0, 1};
    engine::Color _lowBatteryColor = {1, 0, 0, 1};
    float currentLevel = 1;
    engine::Ref<engine::Canvas> _pingHigh;
    engine::Ref<engine::Canvas> _pingSemiHigh;
    engine::Ref<engine::Canvas> _pingMid;
    engine::Ref<engine::Canvas> _pingLow;
    engine::Ref<engine::Canvas> _pingNoSignal;
    std::int32_t currentPing = 0;

    void Start() override;
    void Update() override;
    // `level` from 0 to 1, or -1 when the device cannot tell.
    void BatteryLevel(float level);
    void PingLevel(std::int32_t ms);

private:
    engine::Ref<engine::Image> fill_;
};

}  // namespace ui
