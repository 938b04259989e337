#include "net/byte_array_pool.h"

#include <string>

namespace ZOR::Mobile::GameModels::Helpers {

ArgumentNullException::ArgumentNullException(const char* paramName)
    : std::invalid_argument(std::string("Value cannot be null. (Parameter '") + paramName + "')") {}

ByteArrayPool::ByteArrayPool(std::int32_t maxLength)
    : _poolBySize(static_cast<std::size_t>(maxLength > 0 ? maxLength : 0) + 1) {}

std::unique_ptr<ByteArray> ByteArrayPool::GetArray(std::int32_t length) {
    if (length < 0)
        throw std::out_of_range("length");
    const auto size = static_cast<std::size_t>(length);
    if (size > 0 && size < _poolBySize.size()) {
        Stack& stack = _poolBySize[size];
        if (!stack.empty()) {
            auto array = std::move(stack.back());
            stack.pop_back();
            return array;
        }
    }
    return std::make_unique<ByteArray>(size, std::uint8_t{0});
}

void ByteArrayPool::ReturnArray(std::unique_ptr<ByteArray> array) {
    if (!array)
        throw ArgumentNullException("array");
    const std::size_t size = array->size();
    if (size > 0 && size < _poolBySize.size())
        _poolBySize[size].push_back(std::move(array));
}

void ByteArrayPool::Clear() {
    for (Stack& stack : _poolBySize)
        stack.clear();
}

}  // namespace ZOR::Mobile::GameModels::Helpers
