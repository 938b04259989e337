#pragma once

#include <vector>

#include "protocol/formatters/generated_resolver_get_formatter_helper.h"

namespace MessagePack::Resolvers {

// The message classes' rows by kind, kept in separate sources for compile time; each expands
// the message table for its kind.
void AddRequestFormatterRows(std::vector<GeneratedResolverGetFormatterHelper::Row>& rows);
void AddResponseFormatterRows(std::vector<GeneratedResolverGetFormatterHelper::Row>& rows);
void AddBroadcastFormatterRows(std::vector<GeneratedResolverGetFormatterHelper::Row>& rows);

}  // namespace MessagePack::Resolvers

// The registry row of one message class of the table, served by its generated formatter.
#define ZOR_MESSAGE_ROW(name, ns)                                                          \
    rows.push_back(::MessagePack::Resolvers::GeneratedResolverGetFormatterHelper::MakeRow< \
                   ::ZOR::Mobile::Server::Shared::Models::ns::name,                        \
                   ::MessagePack::Formatters::ZOR::Mobile::Server::Shared::Models::ns::    \
                       name##Formatter>());
#define ZOR_MESSAGE_ROW_SKIPPED(name, ns)
// Expands to ZOR_ROW_<kind>(name, ns); a source defines the three ZOR_ROW_ kinds it wants.
#define ZOR_MESSAGE_ROW_OF_KIND(name, value, ns, kind, map) ZOR_ROW_##kind(name, ns)
