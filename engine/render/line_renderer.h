#pragma once

#include <vector>

#include "engine/math/color.h"
#include "engine/math/vector.h"
#include "engine/render/renderer.h"

namespace engine {

// A line through its points, in world space or the object's space.
class LineRenderer final : public Renderer {
public:
    int positionCount() const { return static_cast<int>(positions_.size()); }
    void SetPositionCount(int count);  // new points start at the origin
    // An index out of range is logged and ignored (reads give the origin).
    void SetPosition(int index, Vector3 position);
    Vector3 GetPosition(int index) const;
    void SetPositions(std::vector<Vector3> positions) { positions_ = std::move(positions); }
    const std::vector<Vector3>& positions() const { return positions_; }

    float startWidth = 1;
    float endWidth = 1;
    Color startColor = Color::white();
    Color endColor = Color::white();
    bool useWorldSpace = true;
    bool loop = false;

private:
    std::vector<Vector3> positions_;
};

// A ribbon left behind its moving object: a point every `minVertexDistance`, each kept for
// `time` seconds.
class TrailRenderer final : public Renderer {
public:
    void LateUpdate() override;

    float time = 5;
    float minVertexDistance = 0.1f;
    float startWidth = 1;
    float endWidth = 1;
    bool emitting = true;

    int positionCount() const { return static_cast<int>(points_.size()); }
    Vector3 GetPosition(int index) const;  // oldest first; the origin when out of range
    void Clear() { points_.clear(); }

private:
    struct Point {
        Vector3 position;
        double born;
    };
    std::vector<Point> points_;
};

}  // namespace engine
