#pragma once

#include <string>

namespace app {

// One line of what the player sees in a headless run: the loaded scenes and, in the world, the
// HUD's level and gauges.
std::string DescribePlayerView();

}  // namespace app
