#pragma once

#include <vector>

#include "protocol/formatters/generated_resolver_get_formatter_helper.h"

namespace MessagePack::Resolvers {

// The registry rows of the message side: EventTypesEnum, the union IMessageData and the 109
// message classes.
void AddMessageClassFormatterRows(std::vector<GeneratedResolverGetFormatterHelper::Row>& rows);

// The message classes' rows in three parts, kept in separate sources for compile time.
void AddRequestFormatterRows(std::vector<GeneratedResolverGetFormatterHelper::Row>& rows);
void AddResponseFormatterRows(std::vector<GeneratedResolverGetFormatterHelper::Row>& rows);
void AddItemResponseFormatterRows(std::vector<GeneratedResolverGetFormatterHelper::Row>& rows);

}  // namespace MessagePack::Resolvers
