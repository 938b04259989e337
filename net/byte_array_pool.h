#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <vector>

namespace ZOR::Mobile::GameModels::Helpers {

using ByteArray = std::vector<std::uint8_t>;

// Raised when a required argument is missing.
class ArgumentNullException : public std::invalid_argument {
public:
    explicit ArgumentNullException(const char* paramName);
};

// Exact-size byte arrays kept for reuse, one stack per length. Not thread-safe: the receive
// path uses it from one thread at a time.
class ByteArrayPool {
public:
    explicit ByteArrayPool(std::int32_t maxLength);

    // A free array of exactly `length` bytes (old contents kept), or a new zero-filled one.
    std::unique_ptr<ByteArray> GetArray(std::int32_t length);
    // Keeps the array for a later GetArray of its length; lengths without a stack are dropped.
    void ReturnArray(std::unique_ptr<ByteArray> array);
    // Empties every stack; the stacks themselves stay.
    void Clear();

private:
    // The top array is held in place: the receive path, which keeps one array per length, finds
    // it without a further indirection.
    struct Stack {
        std::unique_ptr<ByteArray> top;
        std::vector<std::unique_ptr<ByteArray>> below;
    };
    // Index = array length; index 0 has no stack.
    std::vector<Stack> _poolBySize;
};

// Inline: the receive path takes and returns one array per frame.
inline std::unique_ptr<ByteArray> ByteArrayPool::GetArray(std::int32_t length) {
    if (length < 0)
        throw std::out_of_range("length");
    const auto size = static_cast<std::size_t>(length);
    if (size > 0 && size < _poolBySize.size()) {
        Stack& stack = _poolBySize[size];
        if (stack.top) {
            auto array = std::move(stack.top);
            if (!stack.below.empty()) {
                stack.top = std::move(stack.below.back());
                stack.below.pop_back();
            }
            return array;
        }
    }
    return std::make_unique<ByteArray>(size, std::uint8_t{0});
}

inline void ByteArrayPool::ReturnArray(std::unique_ptr<ByteArray> array) {
    if (!array)
        throw ArgumentNullException("array");
    const std::size_t size = array->size();
    if (size > 0 && size < _poolBySize.size()) {
        Stack& stack = _poolBySize[size];
        if (stack.top)
            stack.below.push_back(std::move(stack.top));
        stack.top = std::move(array);
    }
}

}  // namespace ZOR::Mobile::GameModels::Helpers
