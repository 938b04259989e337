#pragma once

#include <cstdint>
#include <functional>
#include <tuple>
#include <type_traits>

#include "protocol/msgpack/described_object.h"
#include "protocol/msgpack/value_codec.h"

namespace MessagePack {

// Reference records may be absent (nil); value records always exist and refuse nil.
enum class ObjectKind : std::uint8_t { Reference, Value };

// A const getter whose value is fixed by the record's class (a message's Type) can say so by a
// specialisation with Known and Value: it is then written as that constant, without a call.
template <typename Pointer>
struct FixedGetter {
    static constexpr bool Known = false;
};

// One travelling member at its wire position: a data member, or a const getter whose value is
// written and which is read and dropped (a message's Type).
template <std::uint32_t Position, typename Pointer>
struct KeyEntry {
    static constexpr std::uint32_t Index = Position;
    Pointer pointer;

    // The travelling type of the member in a record R.
    template <typename R>
    using Member = std::remove_cvref_t<std::invoke_result_t<Pointer, const R&>>;

    template <typename T>
    [[gnu::always_inline]] void Write(MessagePackWriter& writer, const T& record,
                                      const MessagePackSerializerOptions& options) const {
        if constexpr (FixedGetter<Pointer>::Known) {
            WriteValue(writer, FixedGetter<Pointer>::Value, options);
        } else if constexpr (std::is_member_function_pointer_v<Pointer>) {
            WriteValue(writer, std::invoke(pointer, record), options);
        } else {
            WriteValue(writer, record.*pointer, options);
        }
    }

    // Into room for the member's longest form.
    template <typename T>
    [[gnu::always_inline]] std::uint8_t* Put(std::uint8_t* p, const T& record) const {
        if constexpr (FixedGetter<Pointer>::Known) {
            return ValueCodec<Member<T>>::Put(p, FixedGetter<Pointer>::Value);
        } else if constexpr (std::is_member_function_pointer_v<Pointer>) {
            return ValueCodec<Member<T>>::Put(p, std::invoke(pointer, record));
        } else {
            return ValueCodec<Member<T>>::Put(p, record.*pointer);
        }
    }

    template <typename T>
    [[gnu::always_inline]] void ReadAt(ReadCursor& cursor, T& record,
                                       const MessagePackSerializerOptions& options) const {
        if constexpr (std::is_member_function_pointer_v<Pointer>) {
            Member<T> dropped{};
            ReadValueAt(cursor, dropped, options);
        } else {
            ReadValueAt(cursor, record.*pointer, options);
        }
    }
};

template <std::uint32_t Position, typename Pointer>
requires std::is_member_pointer_v<Pointer>
constexpr KeyEntry<Position, Pointer> Key(Pointer pointer) {
    return {pointer};
}

// The one description of a record's wire form: its travelling members by position (ascending),
// its kind, and optionally where a read starts and how members of positions that did not arrive
// are completed.
template <typename T, typename... Keys>
struct ObjectDescription {
    using RecordType = T;
    // Highest declared position plus one.
    static constexpr std::uint32_t Length = [] {
        std::uint32_t length = 0;
        ((length = Keys::Index + 1), ...);
        return length;
    }();
    static_assert(
        [] {
            std::int64_t last = -1;
            bool ascending = true;
            ((ascending = ascending && static_cast<std::int64_t>(Keys::Index) > last,
              last = Keys::Index),
             ...);
            return ascending;
        }(),
        "wire positions must be declared in ascending order");

    std::tuple<Keys...> keys;
    ObjectKind kind = ObjectKind::Reference;
    // A read starts from this value instead of T{} (records read as whole values).
    T (*start)() = nullptr;
    // Called after a read with the element count that arrived.
    void (*complete)(T&, std::uint32_t count) = nullptr;

    constexpr ObjectDescription AsValue() const {
        auto copy = *this;
        copy.kind = ObjectKind::Value;
        return copy;
    }
    constexpr ObjectDescription StartingFrom(T (*startValue)()) const {
        auto copy = *this;
        copy.start = startValue;
        return copy;
    }
    constexpr ObjectDescription CompletedBy(void (*completion)(T&, std::uint32_t)) const {
        auto copy = *this;
        copy.complete = completion;
        return copy;
    }
};

// Object<R>(Key<0>(&R::A), Key<2>(&R::B)) describes R as an array of 3 with nil at position 1.
template <typename T, typename... Keys>
constexpr ObjectDescription<T, Keys...> Object(Keys... keys) {
    return {std::tuple<Keys...>{keys...}};
}

}  // namespace MessagePack

// Members of described records are read and written by RecordFormatter directly.
#include "protocol/msgpack/record_formatter.h"
