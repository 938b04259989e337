#pragma once

#include "engine/ui/rect_transform.h"

namespace ui {

class UIMinimap;

// The minimap in the gameplay canvas: in the HUD's "HUD/Minimap" box (made when missing)
//   "MiniMapLayer" with "MiniMapImage", "PlayerInMiniMap" and "DestMarkInMiniMap", the buttons
//   "OpenBigMap" and "MinimapScale"; beside the HUD the big map "BigMap" (a canvas, closed):
//   "MapBound" (a scroll view) with "BigMapLayer" holding "BigMapImage", "PlayerInBigMap" and
//   "DestMarkInBigMap", and the buttons "FocusOnPlayer" and "CloseBigMap".
UIMinimap& BuildMinimap(engine::RectTransform& canvas);

}  // namespace ui
