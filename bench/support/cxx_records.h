#pragma once

// msgpack-cxx adaptors for the game's own records, so that the library packs and converts the very
// records the game's codec does. Positions come from each record's wire description; everything
// else (parsing, the object tree, conversion) is msgpack-cxx's.

#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <msgpack.hpp>
#include <optional>
#include <tuple>
#include <type_traits>

#include "engine/math/vector.h"
#include "models/shared/date_time.h"
#include "protocol/formatters/shared_records_wire.h"
#include "protocol/msgpack/message_pack_object.h"

namespace bench {

// msgpack-cxx writes a float that holds a whole number as an integer. The game writes every float
// as float32, so the library packs into this buffer, whose packer keeps floats as they are.
class ExactBuffer : public msgpack::sbuffer {
public:
    using msgpack::sbuffer::sbuffer;
};

}  // namespace bench

namespace bench::cxx {

// The header byte and the big-endian bits of a float, in full.
template <typename Float, typename Bits>
void StoreFloat(char* out, std::uint8_t code, Float value) {
    Bits bits;
    std::memcpy(&bits, &value, sizeof bits);
    out[0] = static_cast<char>(code);
    for (std::size_t i = 0; i < sizeof bits; ++i)
        out[1 + i] = static_cast<char>(bits >> (8 * (sizeof bits - 1 - i)));
}

}  // namespace bench::cxx

namespace msgpack {
MSGPACK_API_VERSION_NAMESPACE(v1) {
    template <>
    inline packer<bench::ExactBuffer>& packer<bench::ExactBuffer>::pack_float(float d) {
        char buf[5];
        bench::cxx::StoreFloat<float, std::uint32_t>(buf, 0xca, d);
        append_buffer(buf, sizeof buf);
        return *this;
    }
    template <>
    inline packer<bench::ExactBuffer>& packer<bench::ExactBuffer>::pack_double(double d) {
        char buf[9];
        bench::cxx::StoreFloat<double, std::uint64_t>(buf, 0xcb, d);
        append_buffer(buf, sizeof buf);
        return *this;
    }
}  // MSGPACK_API_VERSION_NAMESPACE(v1)
}  // namespace msgpack

namespace bench::cxx {

template <typename T>
struct IsOptional : std::false_type {};
template <typename T>
struct IsOptional<std::optional<T>> : std::true_type {};

template <typename T>
void ConvertMember(const msgpack::object& o, T& member);

// Where a read of T starts: its description's start value, or T{}.
template <typename T>
T FreshRecord() {
    if constexpr (MessagePack::DescribedObject<T>) {
        constexpr auto& description = MessagePack::DescriptionOf<T>;
        if constexpr (description.start != nullptr)
            return description.start();
    }
    return T{};
}

// A described record: start value, members by position, completion.
template <typename T>
void ConvertRecord(const msgpack::object& o, T& value) {
    constexpr auto& description = MessagePack::DescriptionOf<T>;
    if (o.type != msgpack::type::ARRAY)
        throw msgpack::type_error();
    if (description.start != nullptr)
        value = description.start();
    const msgpack::object_array& array = o.via.array;
    std::apply(
        [&](const auto&... key) {
            auto one = [&](const auto& k) {
                using Key = std::remove_cvref_t<decltype(k)>;
                if constexpr (!std::is_member_function_pointer_v<decltype(k.pointer)>) {
                    if (Key::Index < array.size)
                        ConvertMember(array.ptr[Key::Index], value.*(k.pointer));
                }
            };
            (one(key), ...);
        },
        description.keys);
    if (description.complete != nullptr)
        description.complete(value, array.size);
}

// Optional members are read in place rather than through a copy.
template <typename T>
void ConvertMember(const msgpack::object& o, T& member) {
    if constexpr (IsOptional<T>::value) {
        if (o.is_nil()) {
            member.reset();
            return;
        }
        if (!member)
            member.emplace(FreshRecord<typename T::value_type>());
        ConvertMember(o, *member);
    } else {
        o.convert(member);
    }
}

template <typename Stream, typename T>
void PackRecord(msgpack::packer<Stream>& o, const T& value) {
    constexpr auto& description = MessagePack::DescriptionOf<T>;
    o.pack_array(description.Length);
    std::uint32_t next = 0;
    std::apply(
        [&](const auto&... key) {
            auto one = [&](const auto& k) {
                using Key = std::remove_cvref_t<decltype(k)>;
                for (; next < Key::Index; ++next)
                    o.pack_nil();
                o.pack(std::invoke(k.pointer, value));
                ++next;
            };
            (one(key), ...);
        },
        description.keys);
}

}  // namespace bench::cxx

namespace msgpack {
MSGPACK_API_VERSION_NAMESPACE(MSGPACK_DEFAULT_API_NS) {
    namespace adaptor {

    template <typename T>
    struct convert<T, std::enable_if_t<MessagePack::DescribedObject<T>>> {
        const msgpack::object& operator()(const msgpack::object& o, T& v) const {
            bench::cxx::ConvertRecord(o, v);
            return o;
        }
    };
    template <typename T>
    struct pack<T, std::enable_if_t<MessagePack::DescribedObject<T>>> {
        template <typename Stream>
        packer<Stream>& operator()(packer<Stream>& o, const T& v) const {
            bench::cxx::PackRecord(o, v);
            return o;
        }
    };

    // Enumerations travel as their underlying integers.
    template <typename T>
    struct convert<T, std::enable_if_t<std::is_enum_v<T>>> {
        const msgpack::object& operator()(const msgpack::object& o, T& v) const {
            std::underlying_type_t<T> raw;
            o.convert(raw);
            v = static_cast<T>(raw);
            return o;
        }
    };
    template <typename T>
    struct pack<T, std::enable_if_t<std::is_enum_v<T>>> {
        template <typename Stream>
        packer<Stream>& operator()(packer<Stream>& o, const T& v) const {
            return o.pack(static_cast<std::underlying_type_t<T>>(v));
        }
    };

    // An array of three floats; missing ones are 0 and extra ones ignored, as the game reads.
    template <>
    struct convert<engine::Vector3> {
        const msgpack::object& operator()(const msgpack::object& o, engine::Vector3& v) const {
            if (o.type != msgpack::type::ARRAY)
                throw msgpack::type_error();
            const msgpack::object_array& a = o.via.array;
            v = {};
            if (a.size > 0)
                a.ptr[0].convert(v.x);
            if (a.size > 1)
                a.ptr[1].convert(v.y);
            if (a.size > 2)
                a.ptr[2].convert(v.z);
            return o;
        }
    };
    template <>
    struct pack<engine::Vector3> {
        template <typename Stream>
        packer<Stream>& operator()(packer<Stream>& o, const engine::Vector3& v) const {
            o.pack_array(3);
            o.pack(v.x);
            o.pack(v.y);
            return o.pack(v.z);
        }
    };

    // The timestamp extension (type -1) in the shortest of its 4-, 8- and 12-byte forms.
    template <>
    struct pack<ZOR::Mobile::GameModels::DateTime> {
        template <typename Stream>
        packer<Stream>& operator()(packer<Stream>& o,
                                   const ZOR::Mobile::GameModels::DateTime& v) const {
            constexpr std::int64_t perSecond = 10'000'000;
            const std::int64_t ticks = v.time_since_epoch().count();
            std::int64_t seconds = ticks / perSecond;
            std::int64_t rest = ticks % perSecond;
            if (rest < 0) {
                rest += perSecond;
                --seconds;
            }
            const auto nanoseconds = static_cast<std::uint32_t>(rest * 100);
            if (seconds >= 0 && (seconds >> 34) == 0) {
                if (nanoseconds == 0 && (seconds >> 32) == 0) {
                    char buf[4];
                    _msgpack_store32(buf, static_cast<std::uint32_t>(seconds));
                    o.pack_ext(4, -1);
                    return o.pack_ext_body(buf, 4);
                }
                char buf[8];
                _msgpack_store64(
                    buf, (std::uint64_t{nanoseconds} << 34) | static_cast<std::uint64_t>(seconds));
                o.pack_ext(8, -1);
                return o.pack_ext_body(buf, 8);
            }
            char buf[12];
            _msgpack_store32(buf, nanoseconds);
            _msgpack_store64(buf + 4, static_cast<std::uint64_t>(seconds));
            o.pack_ext(12, -1);
            return o.pack_ext_body(buf, 12);
        }
    };
    template <>
    struct convert<ZOR::Mobile::GameModels::DateTime> {
        const msgpack::object& operator()(const msgpack::object& o,
                                          ZOR::Mobile::GameModels::DateTime& v) const {
            if (o.type != msgpack::type::EXT || o.via.ext.type() != -1)
                throw msgpack::type_error();
            const char* p = o.via.ext.data();
            std::int64_t seconds = 0;
            std::uint32_t nanoseconds = 0;
            if (o.via.ext.size == 4) {
                std::uint32_t s;
                _msgpack_load32(std::uint32_t, p, &s);
                seconds = s;
            } else if (o.via.ext.size == 8) {
                std::uint64_t packed;
                _msgpack_load64(std::uint64_t, p, &packed);
                seconds = static_cast<std::int64_t>(packed & ((std::uint64_t{1} << 34) - 1));
                nanoseconds = static_cast<std::uint32_t>(packed >> 34);
            } else if (o.via.ext.size == 12) {
                std::uint64_t s;
                _msgpack_load32(std::uint32_t, p, &nanoseconds);
                _msgpack_load64(std::uint64_t, p + 4, &s);
                seconds = static_cast<std::int64_t>(s);
            } else {
                throw msgpack::type_error();
            }
            if (nanoseconds >= 1'000'000'000u)
                throw msgpack::type_error();
            v = ZOR::Mobile::GameModels::DateTime(
                ZOR::Mobile::GameModels::DateTimeTicks(seconds * 10'000'000 + nanoseconds / 100));
            return o;
        }
    };

    }  // namespace adaptor
}  // MSGPACK_API_VERSION_NAMESPACE(MSGPACK_DEFAULT_API_NS)
}  // namespace msgpack

namespace bench::cxx {

// A message as the game's union writes it: [key as a fixed int32, body].
template <typename Stream, typename M>
void PackMessage(msgpack::packer<Stream>& o, const M& message) {
    o.pack_array(2);
    o.pack_fix_int32(static_cast<std::int32_t>(M::MessageType));
    o.pack(message);
}

}  // namespace bench::cxx

namespace bench::cxx {

// msgpack-cxx's quickest way to a tree: its v1 parser (a fixed stack, nothing allocated per
// call) into a zone the caller clears and reuses.
inline msgpack::object Parse(msgpack::zone& zone, const void* data, std::size_t size) {
    zone.clear();
    return msgpack::v1::unpack(zone, static_cast<const char*>(data), size, nullptr, nullptr,
                               msgpack::v1::unpack_limit());
}

}  // namespace bench::cxx
