/*
 * Carries the settings of an encode or decode as a small value that is cheap to copy and change.
 * The resolver and the pool are held by address and shared between copies, while the other
 * settings are copied. The constructor of DepthScope sits here because it needs the complete
 * options type to reach the security limits.
 */
#pragma once

#include <cstdint>

#include "protocol/msgpack/formatter_resolver.h"
#include "protocol/msgpack/message_pack_compression.h"
#include "protocol/msgpack/message_pack_security.h"
#include "protocol/msgpack/sequence_pool.h"

namespace MessagePack {

// Settings every encode and decode receives. Immutable: each With... gives a changed copy.
class MessagePackSerializerOptions {
public:
    static constexpr std::int32_t DefaultCompressionMinLength = 64;

    // Only the address is kept, so the resolver must outlive these options and every copy made
    // from them, including an installed default.
    explicit MessagePackSerializerOptions(const IFormatterResolver& resolver)
        : resolver_(&resolver) {}

    // The built-in resolver, no compression.
    static const MessagePackSerializerOptions& Standard();

    const IFormatterResolver& Resolver() const { return *resolver_; }
    MessagePackCompression Compression() const { return compression_; }
    // A payload shorter than this goes plain.
    std::int32_t CompressionMinLength() const { return compressionMinLength_; }
    bool OldSpec() const { return oldSpec_; }
    const MessagePackSecurity& Security() const { return security_; }
    SequencePool& Pool() const { return *pool_; }

    MessagePackSerializerOptions WithResolver(const IFormatterResolver& resolver) const {
        auto copy = *this;
        copy.resolver_ = &resolver;
        return copy;
    }
    MessagePackSerializerOptions WithCompression(MessagePackCompression compression) const {
        auto copy = *this;
        copy.compression_ = compression;
        return copy;
    }
    // Zero or a negative length turns the threshold off: StaysPlain raises it to 0, and no length
    // is below that.
    MessagePackSerializerOptions WithCompressionMinLength(std::int32_t length) const {
        auto copy = *this;
        copy.compressionMinLength_ = length;
        return copy;
    }
    MessagePackSerializerOptions WithOldSpec(bool oldSpec) const {
        auto copy = *this;
        copy.oldSpec_ = oldSpec;
        return copy;
    }
    MessagePackSerializerOptions WithSecurity(const MessagePackSecurity& security) const {
        auto copy = *this;
        copy.security_ = security;
        return copy;
    }
    // The pool is borrowed like the resolver and must outlive every copy that points to it.
    MessagePackSerializerOptions WithPool(SequencePool& pool) const {
        auto copy = *this;
        copy.pool_ = &pool;
        return copy;
    }

private:
    const IFormatterResolver* resolver_;
    MessagePackCompression compression_ = MessagePackCompression::None;
    std::int32_t compressionMinLength_ = DefaultCompressionMinLength;
    bool oldSpec_ = false;
    MessagePackSecurity security_ = MessagePackSecurity::TrustedData;
    SequencePool* pool_ = &SequencePool::Shared();
};

// DepthStep throws before it raises the depth, and a constructor that throws gets no destructor
// call, so the count stays balanced on failure. With a limit of 64, the step from 63 to 64 passes
// and the next one throws.
inline DepthScope::DepthScope(MessagePackReader& reader,
                              const MessagePackSerializerOptions& options)
    : reader_(reader) {
    options.Security().DepthStep(reader);
}

}  // namespace MessagePack
