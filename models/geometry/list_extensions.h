#pragma once

#include <vector>

#include "engine/math/vector.h"

namespace ZOR::Mobile::GameModels::Helpers {

class ListExtensions {
public:
    // Exactly three values give the vector; any other length gives zero.
    static engine::Vector3 ToVector3(const std::vector<float>& list);
};

}  // namespace ZOR::Mobile::GameModels::Helpers
