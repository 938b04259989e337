/*
 * Turns a screen drag into an aim point in the world and builds the indicator that shows it.
 * AimingTouch picks the finger, CreateAimIndicator makes the indicator, and DragAimPoint moves its
 * second child, where AimChecker looks first for the enemy checker. The functions keep no state:
 * the caller carries the indicator and the radius from one to the next.
 */
#include "world/player/drag_aim.h"

#include <algorithm>

#include "engine/core/object.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/circle_indicator.h"
#include "world/player/enemy_target_checker.h"

namespace world {

bool AimingTouch(bool joystickActive, engine::Vector2& position) {
    // Touch indices start at 0, so with the joystick active a single touch is not enough: a count
    // of 1 against index 1 answers false and leaves position unchanged.
    const int index = joystickActive ? 1 : 0;
    if (engine::Input::touchCount() <= index)
        return false;
    position = engine::Input::GetTouch(index).position;
    return true;
}

engine::GameObject* CreateAimIndicator(const engine::ObjectTemplate& indicatorTemplate,
                                       engine::Vector3 at, engine::Transform* parent,
                                       float& radius) {
    engine::GameObject* indicator =
        engine::Object::Instantiate(indicatorTemplate, at, engine::Quaternion::identity(), parent);
    if (engine::Transform* circle = indicator->transform().GetChild(0)) {
        if (auto* ground = circle->gameObject().GetComponent<engine::CircleIndicator>()) {
            ground->SetRadius(radius);
            ground->Refresh();
            // When the circle child or its component is missing, the caller's radius stays as
            // passed in.
            radius = ground->radius();
        }
    }
    return indicator;
}

engine::Vector3 DragAimPoint(engine::Vector3 origin, engine::Vector3 delta, float sensitivity,
                             float maxDistance, engine::GameObject* indicator) {
    // A drag of 300 at sensitivity 0.1 gives 30, cut to 20 when maxDistance is 20.
    const float length = std::min(delta.magnitude() * sensitivity, maxDistance);
    engine::Vector3 right = engine::Vector3::right();
    engine::Vector3 forward = engine::Vector3::forward();
    if (engine::Camera* camera = engine::Camera::main()) {
        right = camera->transform().right();
        forward = camera->transform().forward();
    }
    // Dropping the height keeps a tilted camera from aiming into the ground, and normalising
    // afterwards makes up for the length lost.
    forward.y = 0;
    forward = forward.normalized();
    engine::Vector3 direction = right * delta.x + forward * delta.y;
    // A press without a real drag has no direction, so the point falls on the origin.
    direction = direction.magnitude() > 0.00001f ? direction.normalized() : engine::Vector3{};
    engine::Vector3 point = origin + direction * length;
    // Catches a point that lands slightly beyond the limit through rounding.
    if (engine::Vector3::Distance(point, origin) > maxDistance)
        point = origin + (point - origin).normalized() * maxDistance;
    if (engine::Transform* marker = indicator ? indicator->transform().GetChild(1) : nullptr)
        marker->SetPosition(point);
    return point;
}

EnemyTargetChecker* AimChecker(engine::GameObject& indicator) {
    if (engine::Transform* marker = indicator.transform().GetChild(1)) {
        if (auto* checker = marker->gameObject().GetComponent<EnemyTargetChecker>())
            return checker;
    }
    return indicator.GetComponentInChildren<EnemyTargetChecker>();
}

}  // namespace world
