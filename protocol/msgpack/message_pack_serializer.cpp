/*
 * Installs the process-wide default options and wraps finished plain bytes in the envelope the
 * options ask for. When compression applies, the vector form of Serialize passes its plain bytes
 * to Finish, while the form that writes into caller's room gets there through Compress.
 */
#include "protocol/msgpack/message_pack_serializer.h"

#include <atomic>
#include <deque>
#include <mutex>

#include <algorithm>

namespace MessagePack {

namespace {

// Every set of options ever installed stays alive, so references handed out never dangle.
std::mutex installLock;
// A deque leaves its existing elements in place on push_back; a vector would move them and break
// the pointer in installedOptions_.
std::deque<MessagePackSerializerOptions>& InstalledOptions() {
    static std::deque<MessagePackSerializerOptions> options;
    return options;
}

}  // namespace

void MessagePackSerializer::SetDefaultOptions(const MessagePackSerializerOptions& options) {
    std::lock_guard guard(installLock);
    InstalledOptions().push_back(options);
    // The release store pairs with the acquire load in DefaultOptions, so a thread that sees the
    // pointer also sees the finished copy.
    installedOptions_.store(&InstalledOptions().back(), std::memory_order_release);
}

void MessagePackSerializer::Finish(std::vector<std::uint8_t>& output,
                                   std::span<const std::uint8_t> plain,
                                   const MessagePackSerializerOptions& options) {
    if (StaysPlain(plain.size(), options)) {
        output.insert(output.end(), plain.begin(), plain.end());
    } else if (options.Compression() == MessagePackCompression::Lz4Block) {
        Lz4Envelope::WriteBlock(output, plain);
    } else {
        Lz4Envelope::WriteBlockArray(output, plain);
    }
}

std::size_t MessagePackSerializer::Compress(std::span<std::uint8_t> room,
                                            std::span<const std::uint8_t> plain,
                                            const MessagePackSerializerOptions& options) {
    // The envelope is built in rented scratch because plain may lie in room, and writing there
    // directly would overwrite input still to be read.
    auto scratch = options.Pool().Rent();
    Finish(scratch.Value(), plain, options);
    const std::vector<std::uint8_t>& packed = scratch.Value();
    if (packed.size() <= room.size()) {
        std::memcpy(room.data(), packed.data(), packed.size());
    }
    return packed.size();
}

}  // namespace MessagePack
