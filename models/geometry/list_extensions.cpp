/*
 * Turns a float list into a vector, checking the length before any element is read.
 */
#include "models/geometry/list_extensions.h"

namespace ZOR::Mobile::GameModels::Helpers {

engine::Vector3 ListExtensions::ToVector3(const std::vector<float>& list) {
    if (list.size() != 3)
        return {};
    return {list[0], list[1], list[2]};
}

}  // namespace ZOR::Mobile::GameModels::Helpers
