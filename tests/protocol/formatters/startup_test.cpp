/*
 * Checks that the serializer options are in place before any test code asks for them and that
 * repeated calls to Initialize, even from several threads, keep the same options object.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <thread>
#include <vector>

#include "protocol/formatters/application_resolver.h"
#include "protocol/formatters/startup.h"
#include "protocol/messages/message_pack_helper.h"
#include "protocol/messages/requests/world_requests.h"

// Nothing in this executable installs the options by hand: they must be in place from the start.
namespace {

using ZOR::Mobile::Server::Shared::MessagePackHelper;
using ZOR::Mobile::Server::Shared::Enums::EventTypesEnum;

TEST(Startup, OptionsAreInstalledBeforeAnyConnection) {
    EXPECT_TRUE(ZOR::Mobile::Startup::serializerRegistered);
    const auto& options = MessagePack::MessagePackSerializer::DefaultOptions();
    // Compares addresses, so the options must refer to the shared resolver and not to a copy of
    // it.
    EXPECT_EQ(&options.Resolver(), &MessagePack::Resolvers::ApplicationResolver::Instance);
    EXPECT_EQ(options.Compression(), MessagePack::MessagePackCompression::Lz4BlockArray);
}

TEST(Startup, TheRequestMapEncodesWithoutAConnectionEverBuilt) {
    ZOR::Mobile::Server::Shared::Models::Requests::DisconnectRequest request;
    // The map entry takes the request by pointer and gives the bare message, without frame or
    // union key. Its two bytes stay uncompressed although compression is switched on.
    const std::vector<std::uint8_t> bytes =
        MessagePackHelper::RequestSerializerMap().at(EventTypesEnum::DisconnectRequest)(&request);
    EXPECT_EQ(bytes, (std::vector<std::uint8_t>{0x91, 0x02}));
}

TEST(Startup, CallsFromManyThreadsKeepOneInstall) {
    // Taken before the threads start, so all four calls repeat an install that is already done.
    const auto* installed = &MessagePack::MessagePackSerializer::DefaultOptions();
    std::vector<std::thread> threads;
    for (int i = 0; i < 4; ++i)
        threads.emplace_back([] { ZOR::Mobile::Startup::Initialize(); });
    for (auto& thread : threads)
        thread.join();
    EXPECT_EQ(&MessagePack::MessagePackSerializer::DefaultOptions(), installed);
}

}  // namespace
