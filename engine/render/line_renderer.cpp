/*
 * Stores the points of two renderers: a line whose points callers set, and a trail that records
 * its object's path. Trail points are appended with their birth time, so the oldest is at the
 * front, which expiry and indexing rely on.
 */
#include "engine/render/line_renderer.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/time.h"

namespace engine {

void LineRenderer::SetPositionCount(int count) {
    positions_.resize(static_cast<std::size_t>(std::max(0, count)));
}

void LineRenderer::SetPosition(int index, Vector3 position) {
    if (index < 0 || index >= positionCount()) {
        Log::Error("LineRenderer.SetPosition: index {} out of bounds of {} points", index,
                   positionCount());
        return;
    }
    positions_[static_cast<std::size_t>(index)] = position;
}

Vector3 LineRenderer::GetPosition(int index) const {
    if (index < 0 || index >= positionCount())
        return {};
    return positions_[static_cast<std::size_t>(index)];
}

void TrailRenderer::LateUpdate() {
    double now = Time::timeAsDouble();
    auto expired = [&](const Point& p) { return now - p.born > time; };
    // Stops at the first point still alive, which is enough because birth times are in order.
    points_.erase(points_.begin(), std::find_if_not(points_.begin(), points_.end(), expired));
    // Checked after expiry, so a trail that stopped emitting still fades out.
    if (!emitting)
        return;
    Vector3 here = transform().position();
    // Distance is measured from the last stored point, not the last frame, so slow movement adds
    // up until it earns a point.
    if (points_.empty() || Vector3::Distance(points_.back().position, here) >= minVertexDistance)
        points_.push_back({here, now});
}

Vector3 TrailRenderer::GetPosition(int index) const {
    if (index < 0 || index >= positionCount())
        return {};
    return points_[static_cast<std::size_t>(index)].position;
}

}  // namespace engine
