#pragma once

#include "ui/hud/ui_hud_functions.h"

namespace ui {

// The target panel's parts under the hub's `targetInfo` canvas: 0 "Name", 1 "Frame", 2 "HP"
// (slider), 3 "Trade" (the trade manager's invite button), 4 "Portrait", 5 "Border" and 6
// "Whisper"; 3 and 6 are shown for a player target only. The panel starts hidden.
void BuildTargetPanel(UIHUDFunctions& hub);

}  // namespace ui
