#include "protocol/messages/message_formatter_rows.h"

#include "protocol/messages/message_formatters.h"

namespace MessagePack::Resolvers {

// The requests of the message table; each of their RecordFormatters is instantiated here only.
void AddRequestFormatterRows(std::vector<GeneratedResolverGetFormatterHelper::Row>& rows) {
#define ZOR_ROW_Request ZOR_MESSAGE_ROW
#define ZOR_ROW_Response ZOR_MESSAGE_ROW_SKIPPED
#define ZOR_ROW_Broadcast ZOR_MESSAGE_ROW_SKIPPED
    ZOR_MESSAGE_TYPES(ZOR_MESSAGE_ROW_OF_KIND)
#undef ZOR_ROW_Request
#undef ZOR_ROW_Response
#undef ZOR_ROW_Broadcast
}

}  // namespace MessagePack::Resolvers
