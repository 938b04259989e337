#include "protocol/messages/i_message_data_formatter.h"

#include <array>
#include <type_traits>

#include "protocol/messages/messages.h"
#include "protocol/msgpack/block_pool.h"
#include "protocol/msgpack/invalid_operation_exception.h"
#include "protocol/msgpack/message_pack_code.h"
#include "protocol/msgpack/message_pack_security.h"
#include "protocol/msgpack/message_pack_serializer_options.h"
#include "protocol/msgpack/record_formatter.h"

namespace MessagePack::Formatters::ZOR::Mobile::Server::Shared::Interface {

namespace {

namespace Models = ::ZOR::Mobile::Server::Shared::Models;
using ::ZOR::Mobile::Server::Shared::Interface::IMessageData;

struct Jump {
    std::type_index Type;
    std::int32_t Key;
    void (*Serialize)(MessagePackWriter&, const IMessageData&, const MessagePackSerializerOptions&);
    std::unique_ptr<IMessageData> (*Deserialize)(MessagePackReader&,
                                                 const MessagePackSerializerOptions&);
};

template <typename T>
void SerializeBody(MessagePackWriter& writer, const IMessageData& value,
                   const MessagePackSerializerOptions& options) {
    RecordFormatter<T>::Write(writer, static_cast<const T&>(value), options);
}

template <typename T, typename Pointer>
Pointer DeserializeBody(MessagePackReader& reader, const MessagePackSerializerOptions& options) {
    // A nil body is no message, not a new one.
    if (reader.TryReadNil()) {
        return nullptr;
    }
    // Read where the message lives rather than moved there.
    auto make = [](auto&&... start) {
        if constexpr (std::is_same_v<Pointer, std::shared_ptr<IMessageData>>) {
            // The message and its control block in one block, recycled across threads.
            return std::allocate_shared<T>(BlockPoolAllocator<T>(),
                                           std::forward<decltype(start)>(start)...);
        } else {
            return std::make_unique<T>(std::forward<decltype(start)>(start)...);
        }
    };
    auto message = [&] {
        if constexpr (RecordFormatter<T>::Description.start != nullptr) {
            return make(RecordFormatter<T>::Start());
        } else {
            return make();
        }
    }();
    if constexpr (std::is_same_v<Pointer, std::shared_ptr<IMessageData>>) {
        // The receive path's own reader: the record is read in it, not behind one more call.
        RecordFormatter<T>::ReadIntoInline(reader, *message, options);
    } else {
        RecordFormatter<T>::ReadInto(reader, *message, options);
    }
    return message;
}

template <typename T>
Jump JumpOf() {
    return {typeid(T), static_cast<std::int32_t>(T::MessageType), &SerializeBody<T>,
            &DeserializeBody<T, std::unique_ptr<IMessageData>>};
}

using ::ZOR::Mobile::Server::Shared::Enums::MessageTypeCount;

// The table's keys run densely from 1, so a key finds its class by index.
constexpr bool KeysAreDense() {
    constexpr std::int32_t keys[] = {
#define ZOR_UNION_KEY(name, value, ns, kind, map) value,
        ZOR_MESSAGE_TYPES(ZOR_UNION_KEY)
#undef ZOR_UNION_KEY
    };
    std::int32_t expected = 1;
    for (const std::int32_t key : keys) {
        if (key != expected++) {
            return false;
        }
    }
    return expected - 1 == MessageTypeCount;
}
static_assert(KeysAreDense(), "message keys must run from 1 without gaps");

// Both tables below: index = key - 1, for the keys that have a class.
constexpr bool KeyHasClass(std::int32_t key) {
    return key >= 1 && key <= MessageTypeCount;
}

const std::array<Jump, MessageTypeCount>& Jumps() {
    static const std::array<Jump, MessageTypeCount> jumps{{
#define ZOR_UNION_JUMP(name, value, ns, kind, map) JumpOf<Models::ns::name>(),
        ZOR_MESSAGE_TYPES(ZOR_UNION_JUMP)
#undef ZOR_UNION_JUMP
    }};
    return jumps;
}

// The jump of a key, or nothing for a key without a class.
const Jump* JumpOfKey(std::int32_t key) {
    if (!KeyHasClass(key)) {
        return nullptr;
    }
    return &Jumps()[static_cast<std::size_t>(key - 1)];
}

using SharedBodyReader = std::shared_ptr<IMessageData> (*)(MessagePackReader&,
                                                           const MessagePackSerializerOptions&);

// The receive path's readers. Only pointers, so the table is made at compile
// time and reached without the guard of Jumps().
constinit const std::array<SharedBodyReader, MessageTypeCount> kSharedBodies{{
#define ZOR_UNION_SHARED_BODY(name, value, ns, kind, map) \
    &DeserializeBody<Models::ns::name, std::shared_ptr<IMessageData>>,
    ZOR_MESSAGE_TYPES(ZOR_UNION_SHARED_BODY)
#undef ZOR_UNION_SHARED_BODY
}};

// The body of the class of key, one level below the union's array; nothing for a key without
// a class (whose body is skipped). readerOfKey(key) gives the body's reader, or nothing.
template <typename Pointer, typename ReaderOfKey>
[[gnu::always_inline]] inline Pointer ReadKeyedBody(MessagePackReader& reader,
                                                    const MessagePackSerializerOptions& options,
                                                    std::int32_t key, ReaderOfKey readerOfKey) {
    const auto read = readerOfKey(key);
    if (read == nullptr) {
        reader.Skip();
        return nullptr;
    }
    return read(reader, options);
}

// The union as the writer puts it, at the reader: its array and five-byte key are taken at once.
template <typename Pointer, typename ReaderOfKey>
[[gnu::always_inline]] inline Pointer ReadWriterForm(MessagePackReader& reader,
                                                     const MessagePackSerializerOptions& options,
                                                     ReaderOfKey readerOfKey) {
    const std::uint8_t* p = reader.Here();
    DepthScope depth(reader, options);
    reader.Seek(p + 6);
    return ReadKeyedBody<Pointer>(
        reader, options, static_cast<std::int32_t>(MessagePackReader::Big32(p + 2)), readerOfKey);
}

// The union's array and key around the body that readerOfKey(key) gives the reader of; any form but
// the writer's goes through the reader's checked reads.
template <typename Pointer, typename ReaderOfKey>
Pointer ReadUnion(MessagePackReader& reader, const MessagePackSerializerOptions& options,
                  ReaderOfKey readerOfKey) {
    const std::uint8_t* p = reader.Here();
    if (IMessageDataFormatter::IsWriterForm(
            std::span(p, static_cast<std::size_t>(reader.Limit() - p)))) {
        return ReadWriterForm<Pointer>(reader, options, readerOfKey);
    }
    if (reader.TryReadNil()) {
        return nullptr;
    }
    if (reader.ReadArrayHeader() != 2) {
        throw InvalidOperationException(IMessageDataFormatter::InvalidUnionText);
    }
    DepthScope depth(reader, options);
    return ReadKeyedBody<Pointer>(reader, options, reader.ReadInteger<std::int32_t>(), readerOfKey);
}

constexpr auto kSharedBody = [](std::int32_t key) -> SharedBodyReader {
    return KeyHasClass(key) ? kSharedBodies[static_cast<std::size_t>(key - 1)] : nullptr;
};

}  // namespace

IMessageDataFormatter::IMessageDataFormatter() = default;

void IMessageDataFormatter::Serialize(MessagePackWriter& writer, const IMessageData* value,
                                      const MessagePackSerializerOptions& options) const {
    if (value == nullptr) {
        writer.WriteNil();
        return;
    }
    // Type() names the row; only the row's own class travels under its key.
    const Jump* jump = JumpOfKey(static_cast<std::int32_t>(value->Type()));
    if (jump == nullptr || jump->Type != typeid(*value)) {
        writer.WriteNil();
        return;
    }
    writer.WriteArrayHeader(2);
    writer.WriteInt32(jump->Key);
    jump->Serialize(writer, *value, options);
}

std::unique_ptr<IMessageData> IMessageDataFormatter::Deserialize(
    MessagePackReader& reader, const MessagePackSerializerOptions& options) const {
    return ReadUnion<std::unique_ptr<IMessageData>>(
        reader, options, [](std::int32_t key) -> decltype(Jump::Deserialize) {
            const Jump* jump = JumpOfKey(key);
            return jump != nullptr ? jump->Deserialize : nullptr;
        });
}

std::shared_ptr<IMessageData> IMessageDataFormatter::DeserializeShared(
    MessagePackReader& reader, const MessagePackSerializerOptions& options) const {
    return ReadUnion<std::shared_ptr<IMessageData>>(reader, options, kSharedBody);
}

std::shared_ptr<IMessageData> IMessageDataFormatter::DeserializeWriterForm(
    std::span<const std::uint8_t> payload, const MessagePackSerializerOptions& options) const {
    MessagePackReader reader(payload);
    return ReadWriterForm<std::shared_ptr<IMessageData>>(reader, options, kSharedBody);
}

}  // namespace MessagePack::Formatters::ZOR::Mobile::Server::Shared::Interface
