/*
 * Finds the formatter of a runtime type in one table that covers the scalars, strings, date-times
 * and a std::vector of each. The first lookup builds the table as a function-local static, whose
 * initialization is thread-safe; later lookups only read it and need no lock.
 */
#include "protocol/msgpack/builtin_resolver.h"

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "protocol/msgpack/array_formatter.h"
#include "protocol/msgpack/date_time_formatter.h"
#include "protocol/msgpack/primitive_formatter.h"
#include "protocol/msgpack/string_formatter.h"

namespace MessagePack::Resolvers {

namespace {

using Table = std::unordered_map<std::type_index, const IMessagePackFormatterBase*>;

// Registers T and std::vector<T> together. The formatters are statics of each instantiation, so
// the addresses kept in the table stay valid after the return.
template <typename T, typename Formatter>
void Add(Table& table) {
    static const Formatter formatter;
    table.emplace(typeid(T), &formatter);
    static const Formatters::ArrayFormatter<T> arrayFormatter;
    table.emplace(typeid(std::vector<T>), &arrayFormatter);
}

template <typename T>
void AddPrimitive(Table& table) {
    Add<T, Formatters::PrimitiveFormatter<T>>(table);
}

const Table& BuiltinTable() {
    static const Table table = [] {
        Table t;
        AddPrimitive<bool>(t);
        AddPrimitive<std::int8_t>(t);
        AddPrimitive<std::uint8_t>(t);
        AddPrimitive<std::int16_t>(t);
        AddPrimitive<std::uint16_t>(t);
        AddPrimitive<std::int32_t>(t);
        AddPrimitive<std::uint32_t>(t);
        AddPrimitive<std::int64_t>(t);
        AddPrimitive<std::uint64_t>(t);
        AddPrimitive<float>(t);
        AddPrimitive<double>(t);
        Add<std::string, Formatters::StringFormatter>(t);
        Add<::ZOR::Mobile::GameModels::DateTime, Formatters::DateTimeFormatter>(t);
        return t;
    }();
    return table;
}

}  // namespace

// The match is exact: an unregistered type, such as a vector of vectors, gives nullptr, which
// GetFormatterWithVerify turns into an exception.
const IMessagePackFormatterBase* BuiltinResolver::GetFormatterDynamic(std::type_index type) const {
    const Table& table = BuiltinTable();
    const auto found = table.find(type);
    return found == table.end() ? nullptr : found->second;
}

}  // namespace MessagePack::Resolvers
