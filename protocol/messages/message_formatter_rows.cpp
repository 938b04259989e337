/*
 * Fills the formatter registry's row list for the messages: first the event type enum and the
 * IMessageData union, then the message classes, one call per kind. Rows are appended to the
 * caller's vector, so what it already holds stays in place.
 */
#include "protocol/messages/message_formatter_rows.h"

#include "protocol/messages/event_types_enum.h"
#include "protocol/messages/i_message_data.h"
#include "protocol/messages/i_message_data_formatter.h"
#include "protocol/msgpack/enum_formatter.h"

namespace MessagePack::Resolvers {

void AddMessageFormatterRows(std::vector<GeneratedResolverGetFormatterHelper::Row>& rows) {
    using Helper = GeneratedResolverGetFormatterHelper;
    namespace Shared = ::ZOR::Mobile::Server::Shared;
    rows.push_back(Helper::MakeRow<Shared::Enums::EventTypesEnum,
                                   Formatters::EnumFormatter<Shared::Enums::EventTypesEnum>>());
    rows.push_back(Helper::MakeRow<
                   Shared::Interface::IMessageData,
                   Formatters::ZOR::Mobile::Server::Shared::Interface::IMessageDataFormatter>());
    // A new kind in the message table needs its own call here, or its classes get no row.
    AddRequestFormatterRows(rows);
    AddResponseFormatterRows(rows);
    AddBroadcastFormatterRows(rows);
}

}  // namespace MessagePack::Resolvers
