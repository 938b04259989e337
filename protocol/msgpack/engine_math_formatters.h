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

    static void Write(MessagePackWriter& writer, const T& value) {
        writer.WriteArrayHeader(N);
        (writer.Write(value.*Fields), ...);
    }
    static T Read(MessagePackReader& reader) {
        if (reader.IsNil()) {
            throw InvalidOperationException("typecode is null, struct not supported");
        }
        const std::uint32_t count = reader.ReadArrayHeader();
        T value{};
        std::uint32_t index = 0;
        auto readField = [&](float& field) {
            if (index < count) {
                field = reader.ReadSingle();
                ++index;
            }
        };
        (readField(value.*Fields), ...);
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
