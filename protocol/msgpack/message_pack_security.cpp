#include "protocol/msgpack/message_pack_security.h"

#include <string>

#include "protocol/msgpack/message_pack_serialization_exception.h"

namespace MessagePack {

void MessagePackSecurity::ThrowTooDeep() const {
    throw MessagePackSerializationException(
        "This msgpack sequence has an object graph that exceeds the maximum depth allowed of " +
        std::to_string(MaximumObjectGraphDepth) + ".");
}

}  // namespace MessagePack
