#pragma once

#include "engine/core/game_object.h"

namespace fixtures {

// The slider header and the navigation headers cannot meet in one file; the bar is made and
// read here.
struct HealthBarReading {
    float max = 0;
    float value = 0;
    bool shown = false;
};
void AddHealthBar(engine::GameObject& plate);
HealthBarReading ReadHealthBar(engine::GameObject& monster);

}  // namespace fixtures
