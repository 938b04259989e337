#pragma once

#include <array>
#include <initializer_list>
#include <memory>
#include <vector>

#include "engine/math/vector.h"
#include "engine/nav/nav_mesh.h"

namespace engine::testing {

// Flat rectangles (x0, z0, x1, z1) at height 0, as one mesh.
inline std::shared_ptr<NavMesh> Rectangles(std::initializer_list<std::array<float, 4>> rects) {
    std::vector<Vector3> v;
    std::vector<int> t;
    for (auto& r : rects) {
        int b = static_cast<int>(v.size());
        v.insert(v.end(), {{r[0], 0, r[1]}, {r[2], 0, r[1]}, {r[2], 0, r[3]}, {r[0], 0, r[3]}});
        t.insert(t.end(), {b, b + 3, b + 2, b, b + 2, b + 1});
    }
    return NavMesh::Build(v, t);
}

}  // namespace engine::testing
