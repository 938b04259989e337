#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>
#include <span>
#include <vector>

#include "bench/support/cxx_records.h"
#include "bench/support/measure.h"
#include "protocol/msgpack/message_pack_serializer.h"

// The game's codec and msgpack-cxx side by side on one record: the bytes each writes, and the
// check that they are the same before anything is timed.
namespace bench {

using Bytes = std::vector<std::uint8_t>;

// The game's resolver without compression.
const MessagePack::MessagePackSerializerOptions& PlainOptions();

template <typename T>
Bytes OursBytes(const T& value,
                const MessagePack::MessagePackSerializerOptions& options = PlainOptions()) {
    return MessagePack::MessagePackSerializer::Serialize<T>(value, &options);
}

template <typename T>
Bytes CxxBytes(const T& value) {
    ExactBuffer out;
    msgpack::pack(out, value);
    return Bytes(out.data(), out.data() + out.size());
}

// False, and the benchmark skipped, when the two sides do not hold the same bytes.
bool SameBytes(benchmark::State& state, const Bytes& ours, const Bytes& theirs);

// Out of line on both sides, so that instruction counts can be read per call.
template <typename T>
[[gnu::noinline]] void OursWrite(Bytes& out, const T& value) {
    out.clear();
    MessagePack::MessagePackSerializer::Serialize<T>(out, value, &PlainOptions());
}

// Into a buffer the caller owns and reuses, as msgpack-cxx writes into its reused sbuffer.
template <typename T>
[[gnu::noinline]] std::size_t OursWriteInto(std::span<std::uint8_t> room, const T& value) {
    return MessagePack::MessagePackSerializer::Serialize<T>(room, value, &PlainOptions());
}

template <typename T>
[[gnu::noinline]] void CxxWrite(ExactBuffer& out, const T& value) {
    out.clear();
    msgpack::pack(out, value);
}

template <typename T>
void OursEncode(benchmark::State& state, const T& value) {
    Bytes room(4096);
    const std::size_t length = OursWriteInto<T>(room, value);
    if (length > room.size() ||
        !SameBytes(state, Bytes(room.begin(), room.begin() + static_cast<long>(length)),
                   CxxBytes(value)))
        return;
    Measure(state, [&] {
        benchmark::DoNotOptimize(OursWriteInto<T>(room, value));
        benchmark::DoNotOptimize(room.data());
    });
}

// Appending to a byte vector, the form that grows its output.
template <typename T>
void OursEncodeAppend(benchmark::State& state, const T& value) {
    if (!SameBytes(state, OursBytes(value), CxxBytes(value)))
        return;
    Bytes out;
    out.reserve(4096);
    Measure(state, [&] {
        OursWrite(out, value);
        benchmark::DoNotOptimize(out.data());
    });
}

template <typename T>
void CxxEncode(benchmark::State& state, const T& value) {
    if (!SameBytes(state, OursBytes(value), CxxBytes(value)))
        return;
    ExactBuffer out(4096);
    Measure(state, [&] {
        CxxWrite(out, value);
        benchmark::DoNotOptimize(out.data());
    });
}

}  // namespace bench
