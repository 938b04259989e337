#pragma once

#include <memory>
#include <new>
#include <tuple>
#include <type_traits>
#include <utility>

#include "protocol/msgpack/invalid_operation_exception.h"
#include "protocol/msgpack/message_pack_object.h"
#include "protocol/msgpack/message_pack_security.h"

namespace MessagePack::Formatters {

// The one writer and reader of every described record: an array with one element per position,
// nil where no member is declared.
template <DescribedObject T>
class RecordFormatter final : public IMessagePackFormatter<T> {
public:
    static constexpr const auto& Description = DescriptionOf<T>;
    using Keys = std::remove_cvref_t<decltype(Description.keys)>;

    void Serialize(MessagePackWriter& writer, const T& value,
                   const MessagePackSerializerOptions& options) const override {
        Write(writer, value, options);
    }
    T Deserialize(MessagePackReader& reader,
                  const MessagePackSerializerOptions& options) const override {
        return ReadNew(reader, options);
    }

    // Small plain records (ids, effect entries, targets) are read inline in the reader of the
    // record or list that holds them, which keeps the reader's position in a register across
    // their members; the others in a call of their own.
    static constexpr bool ReadInline = std::is_trivially_copyable_v<T> && sizeof(T) <= 64;

    // The longest form when every member has one (0 otherwise): such a record is written with
    // one check of the room.
    static constexpr std::size_t MaxSize = [] {
        return []<typename... Entries>(std::tuple<Entries...>*) {
            constexpr std::size_t nils = Description.Length - sizeof...(Entries);
            if constexpr (((MaxSizeOf<typename Entries::template Member<T>> != 0) && ...)) {
                return MessagePackWriter::ArrayHeaderSize(Description.Length) + nils +
                       (MaxSizeOf<typename Entries::template Member<T>> + ... + 0);
            } else {
                return std::size_t{0};
            }
        }(static_cast<Keys*>(nullptr));
    }();

    // A new value: nil gives T{} (or is refused for a value record), an array is read over the
    // start value.
    static T ReadNew(MessagePackReader& reader, const MessagePackSerializerOptions& options) {
        if constexpr (ReadInline) {
            ReadCursor cursor(reader, options);
            T value = TakeNew(cursor, options);
            cursor.Sync();
            return value;
        } else {
            return ReadNewOutOfLine(reader, options);
        }
    }

    // ReadNew at a cursor.
    [[gnu::always_inline]] static void ReadAt(ReadCursor& cursor, T& value,
                                              const MessagePackSerializerOptions& options) {
        if constexpr (ReadInline) {
            // In place: a value built aside and copied over would be stored member by member and
            // loaded back whole, which the processor cannot forward from its stores. Such records
            // are trivially copyable, so a new one is simply made over the old.
            if (TakeAbsent(cursor)) {
                ::new (static_cast<void*>(std::addressof(value))) T{};
                return;
            }
            ::new (static_cast<void*>(std::addressof(value))) T(Start());
            ReadBody(cursor, value, options);
        } else {
            cursor.Sync();
            value = ReadNewOutOfLine(cursor.reader, options);
            cursor.Resume();
        }
    }

    static void Write(MessagePackWriter& writer, const T& value,
                      const MessagePackSerializerOptions& options) {
        if constexpr (MaxSize != 0) {
            std::uint8_t* p = writer.GetSpan(MaxSize);
            writer.Advance(static_cast<std::size_t>(Put(p, value) - p));
        } else {
            writer.WriteArrayHeader(Description.Length);
            ForEachKey([&](const auto& entry, std::uint32_t& index) __attribute__((always_inline)) {
                for (; index < entry.Index; ++index) {
                    writer.WriteNil();
                }
                entry.Write(writer, value, options);
            });
        }
    }

    // Into room for MaxSize bytes (records with a longest form only).
    [[gnu::always_inline]] static std::uint8_t* Put(std::uint8_t* p, const T& value) {
        p = MessagePackWriter::PutArrayHeader(p, Description.Length);
        ForEachKey([&](const auto& entry, std::uint32_t& index) __attribute__((always_inline)) {
            for (; index < entry.Index; ++index) {
                p = MessagePackWriter::PutNil(p);
            }
            p = entry.Put(p, value);
        });
        return p;
    }

    // Reads an array (not nil) over value, member by member.
    static void ReadInto(MessagePackReader& reader, T& value,
                         const MessagePackSerializerOptions& options) {
        ReadIntoInline(reader, value, options);
    }
    // The same, inline in a caller that reads nothing else (a message's own reader).
    [[gnu::always_inline]] static void ReadIntoInline(MessagePackReader& reader, T& value,
                                                      const MessagePackSerializerOptions& options) {
        ReadCursor cursor(reader, options);
        ReadBody(cursor, value, options);
        cursor.Sync();
    }

    // Where a read starts.
    static T Start() { return Description.start != nullptr ? Description.start() : T{}; }

private:
    // Calls one(entry, index) for each key in position order, index being the position after
    // the key before it (0 for the first).
    template <typename One>
    [[gnu::always_inline]] static void ForEachKey(One&& one) {
        ForEachKeyOf(one, std::make_index_sequence<std::tuple_size_v<Keys>>());
    }
    template <typename One, std::size_t... I>
    [[gnu::always_inline]] static void ForEachKeyOf(One& one, std::index_sequence<I...>) {
        std::uint32_t index = 0;
        ((one(std::get<I>(Description.keys), index),
          index = std::tuple_element_t<I, Keys>::Index + 1),
         ...);
    }

    static T ReadNewOutOfLine(MessagePackReader& reader,
                              const MessagePackSerializerOptions& options) {
        ReadCursor cursor(reader, options);
        T value = TakeNew(cursor, options);
        cursor.Sync();
        return value;
    }

    // The nil of an absent record (refused for a value record), or its array follows.
    [[gnu::always_inline]] static bool TakeAbsent(ReadCursor& cursor) {
        if (cursor.TakeNil()) {
            if (Description.kind == ObjectKind::Value) {
                throw InvalidOperationException("typecode is null, struct not supported");
            }
            return true;
        }
        return false;
    }

    // One named value on every path, so that it is built in the caller's place rather than
    // copied there whole at the end.
    [[gnu::always_inline]] static T TakeNew(ReadCursor& cursor,
                                            const MessagePackSerializerOptions& options) {
        const bool absent = TakeAbsent(cursor);
        T value = absent ? T{} : Start();
        if (!absent) {
            ReadBody(cursor, value, options);
        }
        return value;
    }

    [[gnu::always_inline]] static void ReadBody(ReadCursor& cursor, T& value,
                                                const MessagePackSerializerOptions& options) {
        Enter(cursor);
        const std::uint32_t count = cursor.ArrayHeader();
        ForEachKey([&](const auto& entry, std::uint32_t& at) __attribute__((always_inline)) {
            if (entry.Index >= count) [[unlikely]] {
                return;
            }
            for (; at < entry.Index; ++at) {
                cursor.Skip();
            }
            entry.ReadAt(cursor, value, options);
        });
        // Positions beyond the declared ones.
        for (std::uint32_t at = Description.Length; at < count; ++at) {
            cursor.Skip();
        }
        Leave(cursor);
        if (Description.complete != nullptr) {
            Description.complete(value, count);
        }
    }
};

}  // namespace MessagePack::Formatters
