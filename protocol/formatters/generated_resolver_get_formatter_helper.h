#pragma once

#include <cstdint>
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "protocol/msgpack/message_pack_formatter.h"

namespace MessagePack::Resolvers {

// The registry of the generated formatters: one row per travelling type, pairing it with the
// formatter of that very type.
class GeneratedResolverGetFormatterHelper {
public:
    using Factory = std::unique_ptr<IMessagePackFormatterBase> (*)();
    struct Row {
        std::type_index Type;
        Factory Make;
    };

    // The row of T served by Formatter.
    template <typename T, typename Formatter>
    static Row MakeRow() {
        static_assert(std::is_base_of_v<IMessagePackFormatter<T>, Formatter>,
                      "a row pairs a type with a formatter of that very type");
        return {
            typeid(T), [] {
                return std::unique_ptr<IMessagePackFormatterBase>(std::make_unique<Formatter>());
            }};
    }

    // A new formatter for a registered type, or nullptr.
    static std::unique_ptr<IMessagePackFormatterBase> GetFormatter(std::type_index type);

    // Type to index, filled once at first use.
    static const std::unordered_map<std::type_index, std::int32_t>& lookup();
    static const std::vector<Row>& Rows();
};

// The rows of the messages, their union and EventTypesEnum (defined with the messages).
void AddMessageFormatterRows(std::vector<GeneratedResolverGetFormatterHelper::Row>& rows);

}  // namespace MessagePack::Resolvers
