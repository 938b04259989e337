/*
 * Gives the codec tests short calls for hex text, encoding, decoding and the two option sets they
 * run with. Encode and Decode fall back to PlainOptions, so a test that needs the game's settings
 * has to pass GameOptions itself. InnermostMessage digs out the root text when a failure arrives
 * wrapped in others.
 */
#pragma once

#include <cstdint>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "protocol/formatters/application_resolver.h"
#include "protocol/formatters/generated_formatters.h"
#include "protocol/formatters/startup.h"
#include "protocol/msgpack/message_pack_serializer.h"
#include "tests/common/hex.h"

namespace codec_test {

using Bytes = std::vector<std::uint8_t>;

inline Bytes FromHex(const std::string& hex) {
    return test_common::FromHex(hex);
}

inline std::string ToHex(const Bytes& bytes) {
    return test_common::ToHex(bytes);
}

inline Bytes Concat(Bytes a, const Bytes& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The options the game installs at start.
inline const MessagePack::MessagePackSerializerOptions& GameOptions() {
    // Called on every use and before the defaults are read, so the result does not depend on which
    // test runs first.
    ZOR::Mobile::Startup::Initialize();
    return MessagePack::MessagePackSerializer::DefaultOptions();
}

// The chain without compression, for the bytes of single records.
inline const MessagePack::MessagePackSerializerOptions& PlainOptions() {
    // Built once and kept, so the returned reference stays valid for closures that store its
    // address.
    static const auto options = MessagePack::MessagePackSerializerOptions::Standard().WithResolver(
        MessagePack::Resolvers::ApplicationResolver::Instance);
    return options;
}

template <typename T>
Bytes Encode(const T& value,
             const MessagePack::MessagePackSerializerOptions& options = PlainOptions()) {
    return MessagePack::MessagePackSerializer::Serialize<T>(value, &options);
}

template <typename T>
T Decode(const Bytes& bytes,
         const MessagePack::MessagePackSerializerOptions& options = PlainOptions()) {
    return MessagePack::MessagePackSerializer::Deserialize<T>(bytes, &options);
}

// The message of the innermost cause of a nested error.
inline std::string InnermostMessage(const std::exception& error) {
    // rethrow_if_nested does nothing when no cause is attached; control then reaches the return
    // below, which ends the recursion.
    try {
        std::rethrow_if_nested(error);
    } catch (const std::exception& inner) {
        return InnermostMessage(inner);
    }
    return error.what();
}

}  // namespace codec_test
