#include "protocol/formatters/startup.h"

#include <mutex>

#include "protocol/formatters/application_resolver.h"
#include "protocol/msgpack/message_pack_serializer.h"

namespace ZOR::Mobile {

std::atomic<bool> Startup::serializerRegistered{false};

void Startup::Initialize() {
    static std::mutex lock;
    std::lock_guard guard(lock);
    if (serializerRegistered.load()) {
        return;
    }
    const auto options = MessagePack::MessagePackSerializerOptions::Standard()
                             .WithResolver(MessagePack::Resolvers::ApplicationResolver::Instance)
                             .WithCompression(MessagePack::MessagePackCompression::Lz4BlockArray);
    MessagePack::MessagePackSerializer::SetDefaultOptions(options);
    serializerRegistered.store(true);
}

}  // namespace ZOR::Mobile
