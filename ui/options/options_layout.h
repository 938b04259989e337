#pragma once

#include "engine/ui/rect_transform.h"
#include "ui/options/game_option.h"

namespace ui {

// The options panel "Options" (a canvas) under `parent`, shown when `shown`: the sliders
// "SFXSlider", "ENVSlider", "BGMSlider" with their switches "SFXToggle", "ENVToggle",
// "BGMToggle" (on as the scene holds them); the groups "ScreenScale" ("1f", "0.75f", "0.5f",
// "0.35f"), "Shadow", "Detail" ("5", "2", "0") and "Fps"; the fifteen in-game switches named
// after their keys, "Targeting", "TargetSensitivity" with its label "SensitivityText"; and the
// "Apply" button.
GameOption& BuildOptionsPanel(engine::RectTransform& parent, bool shown);

}  // namespace ui
