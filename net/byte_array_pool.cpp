/*
 * Sizes and empties the pool's table of stacks, which is indexed by array length.
 */
#include "net/byte_array_pool.h"

#include <string>

namespace ZOR::Mobile::GameModels::Helpers {

ArgumentNullException::ArgumentNullException(const char* paramName)
    : std::invalid_argument(std::string("Value cannot be null. (Parameter '") + paramName + "')") {}

// One slot per length from 0 to maxLength: 4 gives five slots; zero or less leaves only slot 0, so
// nothing is pooled.
ByteArrayPool::ByteArrayPool(std::int32_t maxLength)
    : _poolBySize(static_cast<std::size_t>(maxLength > 0 ? maxLength : 0) + 1) {}

void ByteArrayPool::Clear() {
    for (Stack& stack : _poolBySize) {
        stack.top.reset();
        stack.below.clear();
    }
}

}  // namespace ZOR::Mobile::GameModels::Helpers
