/*
 * Answers name and kind lookups from tables filled at compile time out of ZOR_MESSAGE_TYPES. Slot
 * 0 is None and slot n describes message n, so a lookup is a range check and one index; numbers
 * outside 0 to 109 give an empty name or MessageKind::None.
 */
#include "protocol/messages/event_types_enum.h"

#include <array>

namespace ZOR::Mobile::Server::Shared::Enums {

namespace {

struct TypeInfo {
    std::string_view Name;
    MessageKind Kind;
};

constexpr std::array<TypeInfo, MessageTypeCount + 1> kTypes = [] {
    std::array<TypeInfo, MessageTypeCount + 1> table{};
    table[0] = {"None", MessageKind::None};
// The row's value picks the slot, not its place in the list: DropOutResponse fills table[55], and
// #name turns the class name into its text.
#define ZOR_EVENT_TYPE_INFO(name, value, ns, kind, map) table[value] = {#name, MessageKind::kind};
    ZOR_MESSAGE_TYPES(ZOR_EVENT_TYPE_INFO)
#undef ZOR_EVENT_TYPE_INFO
    return table;
}();

constexpr auto kEntries = [] {
    std::array<Enumerators::EnumEntry<EventTypesEnum>, MessageTypeCount + 1> entries{};
    for (std::size_t i = 0; i < entries.size(); ++i) {
        entries[i] = {static_cast<EventTypesEnum>(i), kTypes[i].Name};
    }
    return entries;
}();

}  // namespace

std::span<const Enumerators::EnumEntry<EventTypesEnum>> EnumEntries(EventTypesEnum) {
    return kEntries;
}

std::string_view EventTypesEnumName(EventTypesEnum value) {
    auto index = ToKey(value);
    if (index < 0 || index > MessageTypeCount) {
        return {};
    }
    return kTypes[static_cast<std::size_t>(index)].Name;
}

MessageKind EventTypesEnumKind(EventTypesEnum value) {
    auto index = ToKey(value);
    if (index < 0 || index > MessageTypeCount) {
        return MessageKind::None;
    }
    return kTypes[static_cast<std::size_t>(index)].Kind;
}

}  // namespace ZOR::Mobile::Server::Shared::Enums
