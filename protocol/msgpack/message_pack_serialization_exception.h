#pragma once

#include <stdexcept>
#include <string>

namespace MessagePack {

// The serializer's own error. The top-level encode and decode raise it with std::throw_with_nested,
// so the first error stays attached as its cause (std::rethrow_if_nested).
class MessagePackSerializationException : public std::runtime_error {
public:
    explicit MessagePackSerializationException(const std::string& message)
        : std::runtime_error(message) {}
};

}  // namespace MessagePack
