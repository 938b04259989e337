/*
 * Writes and reads the engine's math types as MessagePack arrays of floats, with the member
 * pointers in Fields fixing the order on the wire. The virtual methods only forward to the static
 * Write and Read, which code that knows the type at compile time can call without a lookup. Put
 * and Take work on raw memory for callers that have already secured the room or hold the input
 * bytes. Take accepts just the form that Put produces, while Read goes through the general reader
 * and tolerates other lengths.
 */
#pragma once

#include "engine/math/color.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector.h"
#include "protocol/msgpack/invalid_operation_exception.h"
#include "protocol/msgpack/message_pack_formatter.h"

namespace MessagePack::Formatters {

// A fixed list of float fields as an array of 32-bit floats. Read: missing elements are 0,
// extra ones are skipped, nil is refused (the value always exists).
template <typename T, int N, float T::*... Fields>
class FloatArrayFormatter final : public IMessagePackFormatter<T> {
public:
    void Serialize(MessagePackWriter& writer, const T& value,
                   const MessagePackSerializerOptions&) const override {
        Write(writer, value);
    }
    T Deserialize(MessagePackReader& reader, const MessagePackSerializerOptions&) const override {
        return Read(reader);
    }

    // One header byte, then a type code and four bytes for each float: 16 bytes for N = 3, 21 for
    // N = 4. The header keeps the count in its low four bits, so N must not exceed 15, and it must
    // equal the number of Fields.
    static constexpr std::size_t MaxSize = 1 + 5 * N;

    static void Write(MessagePackWriter& writer, const T& value) {
        std::uint8_t* p = writer.GetSpan(MaxSize);
        writer.Advance(static_cast<std::size_t>(Put(p, value) - p));
    }
    // Into room for MaxSize bytes.
    [[gnu::always_inline]] static std::uint8_t* Put(std::uint8_t* p, const T& value) {
        *p++ = static_cast<std::uint8_t>(MessagePackCode::MinFixArray | N);
        ((p = MessagePackWriter::PutFloat(p, value.*Fields)), ...);
        return p;
    }
    // The written form only: exactly N float32s. Anything else is left to Read.
    [[gnu::always_inline]] static bool Take(const std::uint8_t*& p, const std::uint8_t* limit,
                                            T& value) {
        // The length is tested first, so that no later access passes limit. On false neither p nor
        // value has changed, and the caller can start Read at the same place.
        if (limit - p < static_cast<std::ptrdiff_t>(MaxSize) ||
            p[0] != (MessagePackCode::MinFixArray | N)) {
            return false;
        }
        // All type codes are checked before any float is decoded; for N = 3 they stand at offsets
        // 1, 6 and 11.
        for (int i = 0; i < N; ++i) {
            if (p[1 + 5 * i] != MessagePackCode::Float32) {
                return false;
            }
        }
        // The big-endian bits of each float start one past its code, at offsets 2, 7 and 12 for N
        // = 3.
        T read{};
        std::size_t at = 1;
        ((read.*Fields = std::bit_cast<float>(MessagePackReader::Big32(p + at + 1)), at += 5), ...);
        value = read;
        p += MaxSize;
        return true;
    }
    static T Read(MessagePackReader& reader) {
        if (reader.IsNil()) {
            throw InvalidOperationException("typecode is null, struct not supported");
        }
        const std::uint32_t count = reader.ReadArrayHeader();
        T value{};
        std::uint32_t index = 0;
        // Runs once per field in wire order. With count 2 and three fields, x and y are read and z
        // keeps its initial value.
        auto readField = [&](float& field) {
            if (index < count) {
                field = reader.ReadSingle();
                ++index;
            }
        };
        (readField(value.*Fields), ...);
        // Surplus elements must be consumed, or the reader would stand inside this array when the
        // next value is read; count 5 with three fields skips two.
        for (; index < count; ++index) {
            reader.Skip();
        }
        return value;
    }
};

using Vector2Formatter =
    FloatArrayFormatter<engine::Vector2, 2, &engine::Vector2::x, &engine::Vector2::y>;
using Vector3Formatter = FloatArrayFormatter<engine::Vector3, 3, &engine::Vector3::x,
                                             &engine::Vector3::y, &engine::Vector3::z>;
using Vector4Formatter =
    FloatArrayFormatter<engine::Vector4, 4, &engine::Vector4::x, &engine::Vector4::y,
                        &engine::Vector4::z, &engine::Vector4::w>;
using QuaternionFormatter =
    FloatArrayFormatter<engine::Quaternion, 4, &engine::Quaternion::x, &engine::Quaternion::y,
                        &engine::Quaternion::z, &engine::Quaternion::w>;
using ColorFormatter = FloatArrayFormatter<engine::Color, 4, &engine::Color::r, &engine::Color::g,
                                           &engine::Color::b, &engine::Color::a>;

// The one form of each math type, for members bound at compile time (declared, never defined).
Vector2Formatter FloatArrayFormOf(const engine::Vector2*);
Vector3Formatter FloatArrayFormOf(const engine::Vector3*);
Vector4Formatter FloatArrayFormOf(const engine::Vector4*);
QuaternionFormatter FloatArrayFormOf(const engine::Quaternion*);
ColorFormatter FloatArrayFormOf(const engine::Color*);

}  // namespace MessagePack::Formatters
