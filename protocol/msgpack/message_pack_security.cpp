/*
 * Raises the error for an object graph nested past its limit; DepthStep is inlined into its
 * callers and reaches this only on failure.
 */
#include "protocol/msgpack/message_pack_security.h"

#include <string>

#include "protocol/msgpack/message_pack_serialization_exception.h"

namespace MessagePack {

void MessagePackSecurity::ThrowTooDeep(std::int32_t maximumObjectGraphDepth) {
    throw MessagePackSerializationException(
        "This msgpack sequence has an object graph that exceeds the maximum depth allowed of " +
        std::to_string(maximumObjectGraphDepth) + ".");
}

}  // namespace MessagePack
