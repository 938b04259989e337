#pragma once

#include <glm/mat4x4.hpp>

#include "engine/math/vector.h"

namespace ZOR::Mobile::GameModels::Helpers {

// Picking and aiming geometry of the shared models. Angles are in radians, y is up.
class GameHelper {
public:
    // True when the distance between the two points is strictly less than radius.
    static bool IsSpherePointCollision(engine::Vector3 position, engine::Vector3 center,
                                       float radius);
    // Heading of a direction about the vertical axis: 0 for +x, -pi/2 for +z.
    static float CalculateThetaY(engine::Vector3 vDirOrig);
    // Rotation about the vertical axis; rows (c, 0, s, 0), (0, 1, 0, 0), (-s, 0, c, 0), (0, 0, 0,
    // 1).
    static glm::mat4 CreateRotationMatrixY(float angle);
    // The upper three rows applied to (x, y, z, 1), without a projective divide.
    static engine::Vector3 TransformCoord(engine::Vector3 vector, const glm::mat4& matrix);
    // Heading of vDir measured from vDirOrig.
    static float DXGetThetaYFromDirection(engine::Vector3 vDir, engine::Vector3 vDirOrig);
    // True when the segment meets the box; an end on a face counts as inside.
    static bool IsCollisionLineToAABB(engine::Vector3 vStart, engine::Vector3 vEnd,
                                      engine::Vector3 vMax, engine::Vector3 vMin);
};

}  // namespace ZOR::Mobile::GameModels::Helpers
