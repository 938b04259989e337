#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/math/vector.h"
#include "models/shared/date_time.h"
#include "protocol/formatters/shared_records_wire.h"
#include "protocol/messages/i_message_data.h"
#include "protocol/msgpack/message_pack_object.h"
#include "protocol/msgpack/message_pack_serializer_options.h"
#include "tests/common/frames.h"
#include "tests/common/hex.h"
#include "tests/common/optional_checks.h"

namespace MessageTests {

using Bytes = std::vector<std::uint8_t>;
using ZOR::Mobile::Server::Shared::Interface::IMessageData;

inline Bytes Hex(std::string_view text) {
    return test_common::FromHex(text);
}
using test_common::ToHex;

// The application's resolver chain; plain, and with the default LZ4 block-array compression.
const MessagePack::MessagePackSerializerOptions& PlainOptions();
const MessagePack::MessagePackSerializerOptions& CompressedOptions();

Bytes EncodeUnion(const IMessageData* message);
// The union read from the start of bytes; consumed gets the bytes it took.
std::unique_ptr<IMessageData> DecodeUnion(std::span<const std::uint8_t> bytes,
                                          std::size_t* consumed = nullptr);
// The body alone: the union without its array header and five-byte key.
Bytes EncodeBody(const IMessageData& message);
// A body read as the message of key; the key is written in its five-byte form in front.
std::unique_ptr<IMessageData> DecodeBody(std::int32_t key, std::span<const std::uint8_t> body);
using test_common::Frame;

// Sets every travelling member of value to something other than its default, nested records
// and arrays included; seed varies the values.
template <typename T>
void Fill(T& value, int seed);

using test_common::IsOptional;
using test_common::IsVector;

template <typename T>
void FillValue(T& value, int seed) {
    if constexpr (std::is_same_v<T, bool>) {
        value = true;
    } else if constexpr (std::is_enum_v<T>) {
        value = static_cast<T>(static_cast<std::underlying_type_t<T>>(3 + seed % 50));
    } else if constexpr (std::is_same_v<T, float>) {
        value = 1.5f + static_cast<float>(seed);
    } else if constexpr (std::is_same_v<T, std::uint8_t>) {
        value = static_cast<std::uint8_t>(200 + seed % 50);
    } else if constexpr (std::is_same_v<T, std::int16_t>) {
        value = static_cast<std::int16_t>(-200 - seed);
    } else if constexpr (std::is_same_v<T, std::uint16_t>) {
        value = static_cast<std::uint16_t>(300 + seed);
    } else if constexpr (std::is_same_v<T, std::int32_t>) {
        value = -70000 - seed;
    } else if constexpr (std::is_same_v<T, std::uint32_t>) {
        value = 70000u + static_cast<std::uint32_t>(seed);
    } else if constexpr (std::is_same_v<T, std::int64_t>) {
        value = 5'000'000'000LL + seed;
    } else if constexpr (std::is_same_v<T, std::string>) {
        value = "text " + std::to_string(seed);
    } else if constexpr (std::is_same_v<T, engine::Vector3>) {
        value = {1.25f + static_cast<float>(seed), -2.0f, 3.5f};
    } else if constexpr (std::is_same_v<T, ZOR::Mobile::GameModels::DateTime>) {
        value = ZOR::Mobile::GameModels::DateTime{
            std::chrono::seconds{1577836800 + seed}};  // 2020-01-01 and on
    } else if constexpr (IsOptional<T>::value) {
        value.emplace();
        FillValue(*value, seed);
    } else if constexpr (IsVector<T>::value) {
        value.assign(2, typename T::value_type{});
        FillValue(value[0], seed + 1);
        FillValue(value[1], seed + 2);
    } else {
        Fill(value, seed);
    }
}

template <typename T>
void Fill(T& value, int seed) {
    std::apply(
        [&](const auto&... key) {
            auto fillKey = [&](const auto& entry) {
                using Pointer = decltype(entry.pointer);
                if constexpr (!std::is_member_function_pointer_v<Pointer>) {
                    FillValue(value.*(entry.pointer),
                              seed + static_cast<int>(std::remove_cvref_t<decltype(entry)>::Index));
                }
            };
            (fillKey(key), ...);
        },
        MessagePack::DescriptionOf<T>.keys);
}

}  // namespace MessageTests
