#include "protocol/formatters/startup.h"

#include <mutex>

#include "protocol/formatters/application_resolver.h"
#include "protocol/msgpack/message_pack_serializer.h"

namespace ZOR::Mobile {

std::atomic<bool> Startup::serializerRegistered{false};

void Startup::Initialize() {
    // The first encode or decode may come from any thread; every caller waits for the one install.
    static std::once_flag once;
    std::call_once(once, [] {
        const auto options =
            MessagePack::MessagePackSerializerOptions::Standard()
                .WithResolver(MessagePack::Resolvers::ApplicationResolver::Instance)
                .WithCompression(MessagePack::MessagePackCompression::Lz4BlockArray);
        MessagePack::MessagePackSerializer::SetDefaultOptions(options);
        serializerRegistered.store(true, std::memory_order_release);
    });
}

namespace {

// Program start: the options are in place before main, in every program that links the
// message tables. The resolvers it names are constant-initialised, so no start-up order matters.
[[maybe_unused]] const bool installedAtStart = (Startup::Initialize(), true);

}  // namespace

}  // namespace ZOR::Mobile
