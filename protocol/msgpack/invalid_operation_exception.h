#pragma once

#include <stdexcept>
#include <string>

namespace MessagePack {

// An operation that the current data or state does not allow.
class InvalidOperationException : public std::logic_error {
public:
    explicit InvalidOperationException(const std::string& message) : std::logic_error(message) {}
};

}  // namespace MessagePack
