#pragma once

#include <memory>
#include <type_traits>

#include "protocol/msgpack/message_pack_reader.h"
#include "protocol/msgpack/message_pack_writer.h"

namespace MessagePack {

class MessagePackSerializerOptions;

// How a formatter of T takes and gives values: by value, or, for an interface, by pointer
// (none for nil) and as an owned object.
template <typename T>
struct FormatterValue {
    using In = const T&;
    using Out = T;
};
template <typename T>
requires std::is_abstract_v<T>
struct FormatterValue<T> {
    using In = const T*;
    using Out = std::unique_ptr<T>;
};

// Type-erased base, so resolvers can hand out formatters of any type.
class IMessagePackFormatterBase {
public:
    virtual ~IMessagePackFormatterBase() = default;
};

// Writes and reads one type. Formatters keep no state between calls and serve all threads.
template <typename T>
class IMessagePackFormatter : public IMessagePackFormatterBase {
public:
    using ValueType = T;
    virtual void Serialize(MessagePackWriter& writer, typename FormatterValue<T>::In value,
                           const MessagePackSerializerOptions& options) const = 0;
    virtual typename FormatterValue<T>::Out Deserialize(
        MessagePackReader& reader, const MessagePackSerializerOptions& options) const = 0;
    // Reads over an existing value; formatters that can reuse its storage do.
    virtual void DeserializeInto(MessagePackReader& reader, typename FormatterValue<T>::Out& value,
                                 const MessagePackSerializerOptions& options) const {
        value = Deserialize(reader, options);
    }
};

}  // namespace MessagePack
