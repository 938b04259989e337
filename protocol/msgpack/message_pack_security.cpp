#include "protocol/msgpack/message_pack_security.h"

#include <string>

#include "protocol/msgpack/message_pack_serialization_exception.h"
#include "protocol/msgpack/message_pack_serializer_options.h"

namespace MessagePack {

void MessagePackSecurity::DepthStep(MessagePackReader& reader) const {
    if (reader.Depth >= MaximumObjectGraphDepth) {
        throw MessagePackSerializationException(
            "This msgpack sequence has an object graph that exceeds the maximum depth allowed of " +
            std::to_string(MaximumObjectGraphDepth) + ".");
    }
    ++reader.Depth;
}

DepthScope::DepthScope(MessagePackReader& reader, const MessagePackSerializerOptions& options)
    : reader_(reader) {
    options.Security().DepthStep(reader);
}

}  // namespace MessagePack
