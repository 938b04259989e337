/*
 * Holds the one options object shared by the codec calls, and the byte comparison that gates each
 * encode benchmark.
 */
#include "bench/support/both_sides.h"

#include "protocol/formatters/application_resolver.h"

namespace bench {

const MessagePack::MessagePackSerializerOptions& PlainOptions() {
    // Built on the first call and kept, so later calls only return the reference.
    static const auto options = MessagePack::MessagePackSerializerOptions::Standard().WithResolver(
        MessagePack::Resolvers::ApplicationResolver::Instance);
    return options;
}

bool SameBytes(benchmark::State& state, const Bytes& ours, const Bytes& theirs) {
    if (ours != theirs) {
        state.SkipWithError("the two sides do not hold the same bytes");
        return false;
    }
    state.counters["bytes"] = static_cast<double>(ours.size());
    return true;
}

}  // namespace bench
