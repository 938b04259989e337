#pragma once

#include <cstdint>

namespace MessagePack {

enum class MessagePackCompression : std::uint8_t {
    None,
    // LZ4 blocks behind extension type 99 (read only, never written).
    Lz4Block,
    // An array of the extension type 98 with the lengths, then one bin per block.
    Lz4BlockArray,
};

}  // namespace MessagePack
