#pragma once

#include <vector>

#include "engine/core/game_object.h"
#include "engine/math/color.h"

namespace fixtures {

// The colour of every material of every hair variant of a creation preview. Apart from the
// tests: the render and canvas headers each name a RenderMode.
std::vector<engine::Color> HairColours(engine::GameObject* preview);

}  // namespace fixtures
