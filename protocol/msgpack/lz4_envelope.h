#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "protocol/msgpack/message_pack_code.h"

namespace MessagePack {

// The LZ4 forms a whole payload may travel in: the block array (an array whose first element is
// an extension of type 98 with the uncompressed lengths, then one bin per block) and the single
// block (an extension of type 99: the length, then the block).
class Lz4Envelope {
public:
    static constexpr std::int8_t Lz4BlockArrayExtType = 98;
    static constexpr std::int8_t Lz4BlockExtType = 99;
    // The writer cuts longer payloads into blocks of this size.
    static constexpr std::size_t BlockLength = 32768;
    // Nothing is decompressed beyond this, whatever a length from the wire says.
    static constexpr std::size_t MaximumDecompressedLength = 1 << 20;

    static void WriteBlockArray(std::vector<std::uint8_t>& output,
                                std::span<const std::uint8_t> plain);
    static void WriteBlock(std::vector<std::uint8_t>& output, std::span<const std::uint8_t> plain);

    // When the input begins with either form, decompresses it into output (replacing its
    // content) and answers true; false for anything else, which is read as it is.
    static bool TryDecompress(std::span<const std::uint8_t> input,
                              std::vector<std::uint8_t>& output);

    // Whether the input begins with either form (nothing is decompressed).
    static bool IsCompressed(std::span<const std::uint8_t> input);

    // False when the first bytes rule both forms out: neither an extension nor an array whose
    // first element is one. Inline, so plain payloads pay a byte test or two.
    static bool MayBeCompressed(std::span<const std::uint8_t> input) {
        if (input.empty()) {
            return false;
        }
        const std::uint8_t code = input[0];
        if (IsExtensionCode(code)) {
            return true;
        }
        std::size_t header = 0;
        if (code >= MessagePackCode::MinFixArray && code <= MessagePackCode::MaxFixArray) {
            header = 1;
        } else if (code == MessagePackCode::Array16) {
            header = 3;
        } else if (code == MessagePackCode::Array32) {
            header = 5;
        }
        return header != 0 && input.size() > header && IsExtensionCode(input[header]);
    }

private:
    static bool IsExtensionCode(std::uint8_t code) {
        return (code >= MessagePackCode::Ext8 && code <= MessagePackCode::Ext32) ||
               (code >= MessagePackCode::FixExt1 && code <= MessagePackCode::FixExt16);
    }
};

}  // namespace MessagePack
