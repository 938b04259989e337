/*
 * Shows battery charge and ping on the HUD. Update polls the battery, while PingLevel waits for a
 * caller; both return early when the value is unchanged.
 */
#include "ui/widgets/in_game_tools.h"

#include "engine/math/mathf.h"
#include "engine/platform/system_info.h"

namespace ui {

void InGameTools::Start() {
    // The fill image is looked up before the first BatteryLevel call, which colours it.
    if (engine::Slider* slider = _batterySlider.get())
        if (engine::RectTransform* fill = slider->fillRect.get())
            fill_ = fill->gameObject().GetComponent<engine::Image>();
    BatteryLevel(engine::SystemInfo::batteryLevel());
}

void InGameTools::Update() {
    BatteryLevel(engine::SystemInfo::batteryLevel());
}

void InGameTools::BatteryLevel(float level) {
    if (level == currentLevel)
        return;
    // A level of 0.9 already fills the bar: 0.45 gives 50, and -1 clamps to 0.
    if (engine::Slider* slider = _batterySlider.get())
        slider->SetValue(engine::Mathf::Clamp01(level / 0.9f) * 100);
    currentLevel = level;
    // Colours go by the raw level: 0.54 fills 60 of the bar yet gets the middle colour.
    if (engine::Image* fill = fill_.get())
        fill->color = level >= 0.6f  ? _highBatteryColor
                      : level > 0.3f ? _midBatteryColor
                                     : _lowBatteryColor;
}

void InGameTools::PingLevel(std::int32_t ms) {
    if (ms == currentPing)
        return;
    currentPing = ms;
    // 60 and 85 fall in the band above them, so every value shows one canvas.
    engine::Canvas* shown = ms < 60   ? _pingHigh.get()
                            : ms < 85 ? _pingSemiHigh.get()
                            : ms < 90 ? _pingMid.get()
                                      : _pingLow.get();
    for (engine::Canvas* c : {_pingHigh.get(), _pingSemiHigh.get(), _pingMid.get(), _pingLow.get()})
        if (c)
            c->SetEnabled(c == shown);
}

}  // namespace ui
