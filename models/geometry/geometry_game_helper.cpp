/*
 * Computes headings in the horizontal plane and tests points and segments against spheres and
 * boxes. The relative heading is built from the other helpers: one direction's heading becomes a
 * rotation, the other direction is turned by it, and the heading of the result is the answer. The
 * box test stands alone and clips the segment against one plane after another. Nothing is stored
 * between calls.
 */
#include "models/geometry/geometry_game_helper.h"

#include <cmath>

namespace ZOR::Mobile::GameModels::Helpers {

using engine::Vector3;

bool GameHelper::IsSpherePointCollision(Vector3 position, Vector3 center, float radius) {
    // A point exactly on the sphere is outside, and a radius of 0 matches nothing, not even the
    // center itself.
    return Vector3::Distance(position, center) < radius;
}

// The height y is ignored and the length does not matter, since x is divided by the horizontal
// length. For (0, 0, 1) the ratio is 0, acos gives pi/2, and the positive z turns it into -pi/2.
float GameHelper::CalculateThetaY(Vector3 vDirOrig) {
    float h = std::sqrt(vDirOrig.x * vDirOrig.x + vDirOrig.z * vDirOrig.z);
    // A vertical or zero direction would divide 0 by 0. With the substitute length the ratio is 0,
    // and as z is not positive the result is +pi/2.
    if (h == 0.0f)
        h = 0.001f;
    // Rounding can push the ratio just past 1, where acos has no value.
    const float ratio = engine::Mathf::Clamp(vDirOrig.x / h, -1.0f, 1.0f);
    // acos covers only 0 to pi, half of the circle; the sign of z picks the half. With z at 0 the
    // positive value stays, so -x gives +pi.
    const float theta = std::acos(ratio);
    return vDirOrig.z > 0 ? -theta : theta;
}

// A positive angle raises the heading by that angle: it takes +x to (c, 0, -s), whose heading is
// the angle itself.
glm::mat4 GameHelper::CreateRotationMatrixY(float angle) {
    const float c = std::cos(angle);
    const float s = std::sin(angle);
    // Starting from the identity leaves y unchanged and the translation zero, so only the four x
    // and z entries need to be set.
    glm::mat4 m(1.0f);  // glm indexes [column][row]
    m[0][0] = c;
    m[2][0] = s;
    m[0][2] = -s;
    m[2][2] = c;
    return m;
}

Vector3 GameHelper::TransformCoord(Vector3 v, const glm::mat4& m) {
    // The fourth column is added as a translation, so this moves points; a pure rotation, as used
    // for headings, leaves that column at zero.
    return {m[0][0] * v.x + m[1][0] * v.y + m[2][0] * v.z + m[3][0],
            m[0][1] * v.x + m[1][1] * v.y + m[2][1] * v.z + m[3][1],
            m[0][2] * v.x + m[1][2] * v.y + m[2][2] * v.z + m[3][2]};
}

// Turning both directions back by the heading of vDirOrig puts vDirOrig on +x, so what remains of
// vDir is the difference. Taking the heading again also keeps it within -pi to pi, which a plain
// subtraction would not. With vDirOrig +z (-pi/2) and vDir +x (0) the result is +pi/2.
float GameHelper::DXGetThetaYFromDirection(Vector3 vDir, Vector3 vDirOrig) {
    const float thetaOrig = CalculateThetaY(vDirOrig);
    const Vector3 rotated = TransformCoord(vDir, CreateRotationMatrixY(-thetaOrig));
    return CalculateThetaY(rotated);
}

// Each plane either rejects the segment, when both ends lie beyond it, or pulls the one outside
// end back to the crossing. Later planes work on the shortened segment, so the order of the steps
// matters.
bool GameHelper::IsCollisionLineToAABB(Vector3 vStart, Vector3 vEnd, Vector3 vMax, Vector3 vMin) {
    Vector3 s = vStart;
    Vector3 e = vEnd;

    // Plane x = min.x: the outside end moves to the crossing.
    if (s.x < vMin.x && e.x < vMin.x)
        return false;
    // Exactly one end is outside here, so the two x values differ and the division cannot be by
    // zero. The same holds for the divisions below.
    if (s.x < vMin.x || e.x < vMin.x) {
        const float t = (vMin.x - s.x) / (e.x - s.x);
        const Vector3 cross = s + (e - s) * t;
        (s.x < vMin.x ? s : e) = cross;
    }

    // Plane x = max.x: only y and z matter further.
    if (s.x > vMax.x && e.x > vMax.x)
        return false;
    if (s.x > vMax.x || e.x > vMax.x) {
        const float t = (s.x - vMax.x) / (s.x - e.x);
        const float y = s.y + (e.y - s.y) * t;
        const float z = s.z + (e.z - s.z) * t;
        // The new y and z are computed before this reference is written through, because it refers
        // to s or e, which the formulas read. The x of that end stays stale, as no later step
        // reads it.
        Vector3& out = s.x > vMax.x ? s : e;
        out.y = y;
        out.z = z;
    }

    // Plane y = min.y.
    if (s.y < vMin.y && e.y < vMin.y)
        return false;
    if (s.y < vMin.y || e.y < vMin.y) {
        const float t = (vMin.y - s.y) / (e.y - s.y);
        const float y = s.y + (e.y - s.y) * t;
        const float z = s.z + (e.z - s.z) * t;
        Vector3& out = s.y < vMin.y ? s : e;
        // The moved y is needed by the test against the upper y plane that follows.
        out.y = y;
        out.z = z;
    }

    // Plane y = max.y: only z matters further.
    if (s.y > vMax.y && e.y > vMax.y)
        return false;
    if (s.y > vMax.y || e.y > vMax.y) {
        const float t = (s.y - vMax.y) / (s.y - e.y);
        const float z = s.z + (e.z - s.z) * t;
        (s.y > vMax.y ? s : e).z = z;
    }

    // Plane z = min.z.
    if (s.z < vMin.z && e.z < vMin.z)
        return false;
    if (s.z < vMin.z || e.z < vMin.z) {
        const float t = (vMin.z - s.z) / (e.z - s.z);
        const float z = s.z + (e.z - s.z) * t;
        (s.z < vMin.z ? s : e).z = z;
    }

    // Both ends are now at or above min.z, so the segment misses the box only if both are beyond
    // max.z. One end at or below it is enough.
    return s.z <= vMax.z || e.z <= vMax.z;
}

}  // namespace ZOR::Mobile::GameModels::Helpers
