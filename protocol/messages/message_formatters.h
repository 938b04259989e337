#pragma once

#include "protocol/messages/event_types_enum.h"
#include "protocol/messages/messages.h"
#include "protocol/msgpack/enum_formatter.h"
#include "protocol/msgpack/record_formatter.h"

// The formatter of each message class, named after it, in the formatters namespace followed by
// the class's own; one per row of the message table. Inside these namespaces the game's ZOR is
// spelled ::ZOR.
namespace MessagePack::Formatters::ZOR::Mobile::Server::Shared::Enums {
// Type inside a body: the shortest integer form, one byte for every defined value.
using EventTypesEnumFormatter = EnumFormatter<::ZOR::Mobile::Server::Shared::Enums::EventTypesEnum>;
}  // namespace MessagePack::Formatters::ZOR::Mobile::Server::Shared::Enums

#define ZOR_MESSAGE_FORMATTER(name, value, ns, kind, map)                                     \
    namespace MessagePack::Formatters::ZOR::Mobile::Server::Shared::Models::ns {              \
    using name##Formatter = RecordFormatter<::ZOR::Mobile::Server::Shared::Models::ns::name>; \
    }
ZOR_MESSAGE_TYPES(ZOR_MESSAGE_FORMATTER)
#undef ZOR_MESSAGE_FORMATTER
