#pragma once

#include <optional>
#include <string>

namespace ZOR::Mobile::Helper {

// Outcome of a routine that reports failure instead of raising: on failure Data is none and
// Message holds the cause.
template <typename T>
struct OperationResult {
    std::optional<T> Data;
    std::string Message;
    bool Succcess = false;
};

}  // namespace ZOR::Mobile::Helper
