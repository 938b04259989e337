/*
 * Builds the standard options on the first call, thread-safely, and hands out that same instance
 * afterwards.
 */
#include "protocol/msgpack/message_pack_serializer_options.h"

#include "protocol/msgpack/builtin_resolver.h"

namespace MessagePack {

const MessagePackSerializerOptions& MessagePackSerializerOptions::Standard() {
    static const MessagePackSerializerOptions standard(Resolvers::BuiltinResolver::Instance);
    return standard;
}

}  // namespace MessagePack
