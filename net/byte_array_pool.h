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
    using Stack = std::vector<std::unique_ptr<ByteArray>>;
    // Index = array length; index 0 has no stack.
    std::vector<Stack> _poolBySize;
};

}  // namespace ZOR::Mobile::GameModels::Helpers
