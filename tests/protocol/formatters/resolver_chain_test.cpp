/*
 * Checks which resolver supplies the formatter for a type. ApplicationResolver asks the generated
 * resolver, the built-in one and the engine math one, and a null answer passes the request on.
 * Formatters are compared by address, which shows both where one came from and that later requests
 * get the same object. The last test covers the default options that Startup installs on top of
 * this chain.
 */
#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "protocol/formatters/generated_resolver.h"
#include "protocol/formatters/generated_resolver_get_formatter_helper.h"
#include "protocol/msgpack/builtin_resolver.h"
#include "protocol/msgpack/engine_math_resolver.h"
#include "tests/protocol/msgpack/codec_test_support.h"

namespace {

using namespace codec_test;
namespace G = ZOR::Mobile::GameModels;
namespace E = ZOR::Mobile::Enumerators;
using MessagePack::Resolvers::ApplicationResolver;
using MessagePack::Resolvers::GeneratedResolver;

TEST(ResolverChain, OneFormatterPerTypeForTheRun) {
    const auto* first = ApplicationResolver::Instance.GetFormatter<G::SNativeID>();
    EXPECT_EQ(first, ApplicationResolver::Instance.GetFormatter<G::SNativeID>());
    EXPECT_EQ(first, GeneratedResolver::Instance.GetFormatter<G::SNativeID>());
    EXPECT_NE(
        dynamic_cast<const MessagePack::Formatters::ZOR::Mobile::GameModels::SNativeIDFormatter*>(
            first),
        nullptr);
}

TEST(ResolverChain, RegisteredTypesComeFromTheGeneratedResolver) {
    // One row per travelling type, none twice.
    const auto& rows = MessagePack::Resolvers::GeneratedResolverGetFormatterHelper::Rows();
    EXPECT_EQ(rows.size(), 155u);
    // A type registered twice would take two rows but only one lookup entry, so equal sizes rule
    // out duplicates.
    EXPECT_EQ(MessagePack::Resolvers::GeneratedResolverGetFormatterHelper::lookup().size(),
              rows.size());
    // Asks with the type known only at run time, which must lead to the same object through either
    // resolver.
    for (const auto& row : MessagePack::Resolvers::GeneratedResolverGetFormatterHelper::Rows()) {
        EXPECT_EQ(ApplicationResolver::Instance.GetFormatterDynamic(row.Type),
                  GeneratedResolver::Instance.GetFormatterDynamic(row.Type))
            << row.Type.name();
    }
    // Enums in particular: the generated formatter, not the built-in handling.
    EXPECT_NE(dynamic_cast<const MessagePack::Formatters::EnumFormatter<E::CrowType>*>(
                  ApplicationResolver::Instance.GetFormatter<E::CrowType>()),
              nullptr);
}

TEST(ResolverChain, OtherTypesFallThroughInOrder) {
    // Null here means that the type belongs to a later resolver; it is not an error.
    EXPECT_EQ(GeneratedResolver::Instance.GetFormatter<std::string>(), nullptr);
    EXPECT_EQ(ApplicationResolver::Instance.GetFormatter<std::string>(),
              MessagePack::Resolvers::BuiltinResolver::Instance.GetFormatter<std::string>());
    EXPECT_EQ(MessagePack::Resolvers::BuiltinResolver::Instance.GetFormatter<engine::Vector3>(),
              nullptr);
    EXPECT_EQ(ApplicationResolver::Instance.GetFormatter<engine::Vector3>(),
              MessagePack::Resolvers::EngineMathResolver::Instance.GetFormatter<engine::Vector3>());
}

TEST(ResolverChain, FirstRequestsFromManyThreadsAgree) {
    constexpr int Threads = 8;
    // Sized before the threads start, so each one writes its own element and no lock is needed.
    // Only the address matters, hence the untyped pointer.
    std::vector<const void*> seen(Threads);
    std::vector<std::thread> threads;
    for (int i = 0; i < Threads; ++i) {
        threads.emplace_back([&seen, i] {
            // No other test in this file asks for this nested type, so the threads can meet on its
            // first request.
            seen[i] = ApplicationResolver::Instance
                          .GetFormatter<std::vector<std::optional<G::ItemClient>>>();
        });
    }
    for (auto& thread : threads) {
        thread.join();
    }
    for (const void* formatter : seen) {
        // Needed beside the comparison, since eight null results would agree as well.
        EXPECT_NE(formatter, nullptr);
        EXPECT_EQ(formatter, seen[0]);
    }
}

TEST(ResolverChain, InitializeIsIdempotent) {
    ZOR::Mobile::Startup::Initialize();
    // The address is kept, not a copy: a second Initialize that replaced the options with equal
    // ones would still be caught.
    const auto* installed = &MessagePack::MessagePackSerializer::DefaultOptions();
    ZOR::Mobile::Startup::Initialize();
    EXPECT_EQ(&MessagePack::MessagePackSerializer::DefaultOptions(), installed);
    EXPECT_TRUE(ZOR::Mobile::Startup::serializerRegistered);
    EXPECT_EQ(&installed->Resolver(), &ApplicationResolver::Instance);
    EXPECT_EQ(installed->Compression(), MessagePack::MessagePackCompression::Lz4BlockArray);
    EXPECT_EQ(installed->CompressionMinLength(), 64);
}

}  // namespace
