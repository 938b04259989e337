#include "protocol/messages/message_formatter_rows.h"
#include "protocol/formatters/generated_resolver_get_formatter_helper.h"

namespace MessagePack::Resolvers {

// The union, EventTypesEnum and the 109 message classes join the registry from the messages.
void AddMessageFormatterRows(std::vector<GeneratedResolverGetFormatterHelper::Row>& rows) {
    AddMessageClassFormatterRows(rows);
}

}  // namespace MessagePack::Resolvers
