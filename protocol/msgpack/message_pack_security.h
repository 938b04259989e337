#pragma once

#include <cstdint>

#include "protocol/msgpack/message_pack_reader.h"

namespace MessagePack {

// Limits for reading data that may be hostile.
class MessagePackSecurity {
public:
    // The default limit keeps a hostile frame from exhausting the stack; the protocol's records
    // nest a few levels only.
    static constexpr std::int32_t DefaultMaximumObjectGraphDepth = 64;

    constexpr MessagePackSecurity() = default;
    constexpr explicit MessagePackSecurity(std::int32_t maximumObjectGraphDepth)
        : MaximumObjectGraphDepth(maximumObjectGraphDepth) {}

    static const MessagePackSecurity TrustedData;

    std::int32_t MaximumObjectGraphDepth = DefaultMaximumObjectGraphDepth;

    constexpr MessagePackSecurity WithMaximumObjectGraphDepth(std::int32_t depth) const {
        return MessagePackSecurity(depth);
    }

    // Raises the reader's depth by one, refusing to go beyond the limit. Always inline: a reader
    // that keeps its depth in a register would otherwise have to keep it in memory.
    void DepthStep(MessagePackReader& reader) const { DepthStep(reader.Depth); }
    [[gnu::always_inline]] void DepthStep(std::int32_t& depth) const {
        if (depth >= MaximumObjectGraphDepth) [[unlikely]] {
            ThrowTooDeep(MaximumObjectGraphDepth);
        }
        ++depth;
    }

private:
    // Static, with the limit by value: a reader that keeps its state in registers (a copy of
    // these limits among it) would otherwise hand out that state's address here.
    [[noreturn]] static void ThrowTooDeep(std::int32_t maximumObjectGraphDepth);
};

inline constexpr MessagePackSecurity MessagePackSecurity::TrustedData{};

class MessagePackSerializerOptions;

// Steps the depth for one value and restores it when the value is done.
class DepthScope {
public:
    // Defined beside the options, which every reader of nested values includes.
    inline DepthScope(MessagePackReader& reader, const MessagePackSerializerOptions& options);
    DepthScope(const DepthScope&) = delete;
    DepthScope& operator=(const DepthScope&) = delete;
    ~DepthScope() { --reader_.Depth; }

private:
    MessagePackReader& reader_;
};

}  // namespace MessagePack
