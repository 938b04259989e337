#include "protocol/msgpack/lz4_envelope.h"

#include <lz4.h>

#include <exception>

#include "protocol/msgpack/message_pack_reader.h"
#include "protocol/msgpack/message_pack_serialization_exception.h"
#include "protocol/msgpack/message_pack_writer.h"

namespace MessagePack {

namespace {

enum class Form { Plain, Block, BlockArray };

// The envelope's form, the reader left behind its extension header. A damaged header is no
// envelope; the plain reader reports it.
Form Examine(MessagePackReader& reader, ExtensionHeader& header, std::uint32_t& elements) {
    try {
        const MessagePackType type = reader.NextMessagePackType();
        if (type == MessagePackType::Extension) {
            header = reader.ReadExtensionFormatHeader();
            return header.TypeCode == Lz4Envelope::Lz4BlockExtType ? Form::Block : Form::Plain;
        }
        if (type == MessagePackType::Array) {
            elements = reader.ReadArrayHeader();
            if (elements >= 1 && reader.NextMessagePackType() == MessagePackType::Extension) {
                header = reader.ReadExtensionFormatHeader();
                if (header.TypeCode == Lz4Envelope::Lz4BlockArrayExtType) {
                    return Form::BlockArray;
                }
            }
        }
    } catch (const std::exception&) {
    }
    return Form::Plain;
}

Form Examine(std::span<const std::uint8_t> input) {
    MessagePackReader reader(input);
    ExtensionHeader header{};
    std::uint32_t elements = 0;
    return Examine(reader, header, elements);
}

[[noreturn]] void ThrowCorrupted() {
    throw MessagePackSerializationException(
        "LZ4 block is corrupted, or invalid length has been given.");
}

// A declared length, refused when it is empty, negative, or larger than the block could expand
// to (LZ4 expands at most 255 times) or than the decompression limit.
std::size_t CheckedLength(std::int64_t declared, std::size_t compressedLength) {
    if (declared == 0) {
        throw MessagePackSerializationException("Output is empty.");
    }
    if (declared < 0 ||
        static_cast<std::uint64_t>(declared) > Lz4Envelope::MaximumDecompressedLength ||
        static_cast<std::uint64_t>(declared) > std::uint64_t{compressedLength} * 255 + 64) {
        ThrowCorrupted();
    }
    return static_cast<std::size_t>(declared);
}

// Decompresses the block to output from offset on; output ends behind it.
void DecompressBlock(std::span<const std::uint8_t> block, std::size_t length,
                     std::vector<std::uint8_t>& output, std::size_t offset) {
    if (length > Lz4Envelope::MaximumDecompressedLength - offset) {
        ThrowCorrupted();
    }
    output.resize(offset + length);
    const int decoded =
        LZ4_decompress_safe(reinterpret_cast<const char*>(block.data()),
                            reinterpret_cast<char*>(output.data() + offset),
                            static_cast<int>(block.size()), static_cast<int>(length));
    if (decoded < 0 || static_cast<std::size_t>(decoded) != length) {
        ThrowCorrupted();
    }
}

void CompressBlock(MessagePackWriter& writer, std::span<const std::uint8_t> plain) {
    const int bound = LZ4_compressBound(static_cast<int>(plain.size()));
    std::uint8_t* p = writer.GetSpan(5 + static_cast<std::size_t>(bound));
    const int compressed =
        LZ4_compress_default(reinterpret_cast<const char*>(plain.data()),
                             reinterpret_cast<char*>(p + 5), static_cast<int>(plain.size()), bound);
    p[0] = MessagePackCode::Bin32;
    MessagePackWriter::Store(p + 1, static_cast<std::uint32_t>(compressed));
    writer.Advance(5 + static_cast<std::size_t>(compressed));
}

// The block array as the writer makes it for a payload of one block: fixarray 2, the lengths'
// extension (fixext1, fixext2 or ext8) holding one integer, then the block as bin32. Gives the
// declared length and the block; false for any other form, which the general reader takes.
bool TakeSingleBlock(std::span<const std::uint8_t> input, std::int64_t& declared,
                     std::span<const std::uint8_t>& block) {
    const std::uint8_t* p = input.data();
    const std::uint8_t* const end = p + input.size();
    if (input.size() < 9 || p[0] != (MessagePackCode::MinFixArray | 2)) {
        return false;
    }
    std::size_t lengthBytes = 0;
    std::uint8_t type = 0;
    if (p[1] == MessagePackCode::FixExt1 || p[1] == MessagePackCode::FixExt2) {
        lengthBytes = p[1] == MessagePackCode::FixExt1 ? 1 : 2;
        type = p[2];
        p += 3;
    } else if (p[1] == MessagePackCode::Ext8) {
        lengthBytes = p[2];
        type = p[3];
        p += 4;
    } else {
        return false;
    }
    if (type != static_cast<std::uint8_t>(Lz4Envelope::Lz4BlockArrayExtType) ||
        static_cast<std::size_t>(end - p) < lengthBytes + 5) {
        return false;
    }
    const std::uint8_t* length = p;
    if (!MessagePackReader::TakeInteger(length, p + lengthBytes, declared)) {
        return false;
    }
    p += lengthBytes;
    if (p[0] != MessagePackCode::Bin32) {
        return false;
    }
    const std::uint32_t size = MessagePackReader::Big32(p + 1);
    p += 5;
    if (size > static_cast<std::size_t>(end - p)) {
        return false;
    }
    block = std::span(p, size);
    return true;
}

std::size_t UnsignedLength(std::size_t value) {
    return value < 128 ? 1 : value < 256 ? 2 : value < 65536 ? 3 : 5;
}

}  // namespace

void Lz4Envelope::WriteBlockArray(std::vector<std::uint8_t>& output,
                                  std::span<const std::uint8_t> plain) {
    const std::size_t blocks = (plain.size() + BlockLength - 1) / BlockLength;
    MessagePackWriter writer(output);
    writer.WriteArrayHeader(static_cast<std::uint32_t>(blocks + 1));
    std::size_t lengthsSize = 0;
    for (std::size_t i = 0; i < blocks; ++i) {
        lengthsSize += UnsignedLength(std::min(BlockLength, plain.size() - i * BlockLength));
    }
    writer.WriteExtensionFormatHeader(Lz4BlockArrayExtType,
                                      static_cast<std::uint32_t>(lengthsSize));
    for (std::size_t i = 0; i < blocks; ++i) {
        writer.Write(
            static_cast<std::uint32_t>(std::min(BlockLength, plain.size() - i * BlockLength)));
    }
    for (std::size_t i = 0; i < blocks; ++i) {
        CompressBlock(writer, plain.subspan(i * BlockLength,
                                            std::min(BlockLength, plain.size() - i * BlockLength)));
    }
    writer.Flush();
}

void Lz4Envelope::WriteBlock(std::vector<std::uint8_t>& output,
                             std::span<const std::uint8_t> plain) {
    // Compressed behind a provisional bin header, then moved behind the extension header.
    std::vector<std::uint8_t> block;
    {
        MessagePackWriter blockWriter(block);
        CompressBlock(blockWriter, plain);
        blockWriter.Flush();
    }
    const std::size_t compressed = block.size() - 5;
    MessagePackWriter writer(output);
    writer.WriteExtensionFormatHeader(Lz4BlockExtType, static_cast<std::uint32_t>(5 + compressed));
    writer.WriteInt32(static_cast<std::int32_t>(plain.size()));
    writer.WriteRaw(std::span(block).subspan(5));
    writer.Flush();
}

bool Lz4Envelope::IsCompressed(std::span<const std::uint8_t> input) {
    return MayBeCompressed(input) && Examine(input) != Form::Plain;
}

bool Lz4Envelope::TryDecompress(std::span<const std::uint8_t> input,
                                std::vector<std::uint8_t>& output) {
    if (!MayBeCompressed(input)) {
        return false;
    }
    // A chat line or any other short payload: one block, read without the general reader.
    std::int64_t declared = 0;
    std::span<const std::uint8_t> single;
    if (TakeSingleBlock(input, declared, single)) {
        // Resized, not cleared first: bytes already there need no zeros before they are
        // overwritten.
        DecompressBlock(single, CheckedLength(declared, single.size()), output, 0);
        return true;
    }
    // The header is read once: what follows it is read from where its examination stopped.
    MessagePackReader reader(input);
    ExtensionHeader header{};
    std::uint32_t elements = 0;
    const Form form = Examine(reader, header, elements);
    if (form == Form::Plain) {
        return false;
    }
    output.clear();
    if (form == Form::Block) {
        MessagePackReader payload(reader.ReadRaw(header.Length));
        const auto declared = payload.ReadInteger<std::int64_t>();
        const auto block = payload.Rest();
        DecompressBlock(block, CheckedLength(declared, block.size()), output, 0);
        return true;
    }
    const std::uint32_t blocks = elements - 1;
    MessagePackReader lengths(reader.ReadRaw(header.Length));
    // The lengths come first and the blocks after them; each is read where it stands.
    for (std::uint32_t i = 0; i < blocks; ++i) {
        const auto declared = lengths.ReadInteger<std::int64_t>();
        const auto block = reader.ReadBytes();
        if (!block) {
            ThrowCorrupted();
        }
        DecompressBlock(*block, CheckedLength(declared, block->size()), output, output.size());
    }
    return true;
}

}  // namespace MessagePack
