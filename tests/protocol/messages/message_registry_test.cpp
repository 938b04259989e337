#include <gtest/gtest.h>

#include "protocol/formatters/application_resolver.h"
#include "protocol/formatters/generated_resolver.h"
#include "protocol/formatters/generated_resolver_get_formatter_helper.h"
#include "protocol/messages/i_message_data_formatter.h"
#include "protocol/messages/message_formatters.h"

namespace {

namespace Models = ZOR::Mobile::Server::Shared::Models;
namespace Enums = ZOR::Mobile::Server::Shared::Enums;
using MessagePack::Resolvers::ApplicationResolver;
using MessagePack::Resolvers::GeneratedResolver;
using MessagePack::Resolvers::GeneratedResolverGetFormatterHelper;

template <typename T, typename Formatter>
void ExpectGenerated(const char* name) {
    const auto* generated = GeneratedResolver::Instance.GetFormatter<T>();
    ASSERT_NE(generated, nullptr) << name;
    EXPECT_NE(dynamic_cast<const Formatter*>(generated), nullptr) << name;
    EXPECT_EQ(ApplicationResolver::Instance.GetFormatter<T>(), generated)
        << name << ": the chain answers from the registry, once";
}

TEST(MessageRegistry, EveryMessageClassUnionAndTypeHaveTheirGeneratedFormatter) {
#define ZOR_EXPECT_ROW(name, value, ns, kind, map) \
    ExpectGenerated<                               \
        Models::ns::name,                          \
        MessagePack::Formatters::ZOR::Mobile::Server::Shared::Models::ns::name##Formatter>(#name);
    ZOR_MESSAGE_TYPES(ZOR_EXPECT_ROW)
#undef ZOR_EXPECT_ROW
    ExpectGenerated<
        ZOR::Mobile::Server::Shared::Interface::IMessageData,
        MessagePack::Formatters::ZOR::Mobile::Server::Shared::Interface::IMessageDataFormatter>(
        "IMessageData");
    ExpectGenerated<
        Enums::EventTypesEnum,
        MessagePack::Formatters::ZOR::Mobile::Server::Shared::Enums::EventTypesEnumFormatter>(
        "EventTypesEnum");
}

TEST(MessageRegistry, HoldsOneRowPerType) {
    const auto& rows = GeneratedResolverGetFormatterHelper::Rows();
    EXPECT_EQ(GeneratedResolverGetFormatterHelper::lookup().size(), rows.size())
        << "no type is registered twice";
}

}  // namespace
