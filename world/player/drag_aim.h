#pragma once

#include "engine/core/game_object.h"
#include "engine/core/object_template.h"
#include "engine/core/transform.h"
#include "engine/math/vector.h"

namespace world {

class EnemyTargetChecker;

// Drag aiming from a HUD button: the ground indicator (child 0 the aiming circle, child 1 the
// aim marker with its EnemyTargetChecker) and the aim point a drag on the screen gives.

// The aiming finger: the second touch while the joystick takes the first; false when it is
// not down.
bool AimingTouch(bool joystickActive, engine::Vector2& position);

// A new indicator at the point under the parent, its circle set to the radius; `radius` gives
// back the radius the circle took.
engine::GameObject* CreateAimIndicator(const engine::ObjectTemplate& indicatorTemplate,
                                       engine::Vector3 at, engine::Transform* parent,
                                       float& radius);

// The point `delta` (screen units from the press) aims at around the origin: its length times
// the sensitivity, along the camera's right and flattened forward, never farther than
// maxDistance from the origin. Also moves the indicator's marker there when one is given.
engine::Vector3 DragAimPoint(engine::Vector3 origin, engine::Vector3 delta, float sensitivity,
                             float maxDistance, engine::GameObject* indicator = nullptr);

// The indicator's checker: on the marker, or anywhere under it.
EnemyTargetChecker* AimChecker(engine::GameObject& indicator);

}  // namespace world
