#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <string_view>
#include <vector>

#include "models/shared/date_time.h"
#include "protocol/msgpack/message_pack_code.h"

namespace MessagePack {

// Appends MessagePack to a byte vector, always in the shortest form of each value. The first
// bytes go to scratch space of the writer's own and are appended to the vector at once by
// Flush() (and by the destructor); a value that does not fit moves the writing into the vector,
// which is grown ahead and cut back to the written length by Flush().
//
// Or writes into room the caller owns (a send buffer): nothing is copied while the bytes fit,
// and a value that does not fit moves all the writing into the spill vector, as above.
class MessagePackWriter {
public:
    static constexpr std::size_t ScratchSize = 128;

    explicit MessagePackWriter(std::vector<std::uint8_t>& output)
        : output_(&output),
          base_(output.size()),
          data_(scratch_),
          size_(ScratchSize),
          position_(0) {}
    // spill is empty; it holds every byte written once the room is outgrown, none before.
    MessagePackWriter(std::span<std::uint8_t> room, std::vector<std::uint8_t>& spill)
        : output_(&spill),
          base_(0),
          data_(room.data()),
          size_(room.size()),
          position_(0),
          room_(room.data()) {}
    MessagePackWriter(const MessagePackWriter&) = delete;
    MessagePackWriter& operator=(const MessagePackWriter&) = delete;
    ~MessagePackWriter() { Flush(); }

    // Old-spec mode: no str 8 header, byte strings written as strings.
    bool OldSpec = false;

    // Inline, so that the destructor's second call costs a test.
    void Flush() {
        if (data_ == scratch_) {
            if (position_ != 0) {
                AppendScratch();
            }
            return;
        }
        if (data_ != room_) {
            CutOutput();
        }
    }
    // Bytes written so far, counted from the start of the output vector.
    std::size_t Position() const { return base_ + position_; }

    void WriteNil() { *Reserve(1) = MessagePackCode::Nil; }
    void Write(bool value) { PutBool(Reserve(1), value); }

    void Write(std::uint8_t value) { WriteUnsigned(value); }
    void Write(std::uint16_t value) { WriteUnsigned(value); }
    void Write(std::uint32_t value) { WriteUnsigned(value); }
    void Write(std::uint64_t value) { WriteUnsigned(value); }
    void Write(std::int8_t value) { WriteSigned(value); }
    void Write(std::int16_t value) { WriteSigned(value); }
    void Write(std::int32_t value) { WriteSigned(value); }
    void Write(std::int64_t value) { WriteSigned(value); }
    void Write(char value) = delete;

    // Always five bytes.
    void Write(float value) { PutFloat(Reserve(5), value); }
    void Write(double value) { PutDouble(Reserve(9), value); }

    // The fixed five-byte form D2 and four bytes, whatever the value.
    void WriteInt32(std::int32_t value) {
        std::uint8_t* p = Reserve(5);
        p[0] = MessagePackCode::Int32;
        Store(p + 1, static_cast<std::uint32_t>(value));
    }

    void WriteArrayHeader(std::uint32_t count) {
        std::uint8_t* p = GetSpan(5);
        Advance(static_cast<std::size_t>(PutArrayHeader(p, count) - p));
    }

    void WriteMapHeader(std::uint32_t count) {
        if (count <= 15) {
            *Reserve(1) = static_cast<std::uint8_t>(MessagePackCode::MinFixMap | count);
        } else if (count <= 0xffff) {
            std::uint8_t* p = Reserve(3);
            p[0] = MessagePackCode::Map16;
            Store(p + 1, static_cast<std::uint16_t>(count));
        } else {
            std::uint8_t* p = Reserve(5);
            p[0] = MessagePackCode::Map32;
            Store(p + 1, count);
        }
    }

    // UTF-8 bytes behind the shortest string header.
    void WriteString(std::string_view utf8) {
        const std::size_t length = utf8.size();
        WriteStringHeader(static_cast<std::uint32_t>(length));
        WriteRaw(std::span(reinterpret_cast<const std::uint8_t*>(utf8.data()), length));
    }

    void WriteStringHeader(std::uint32_t length) {
        if (length <= 31) {
            *Reserve(1) = static_cast<std::uint8_t>(MessagePackCode::MinFixStr | length);
        } else if (length <= 0xff && !OldSpec) {
            std::uint8_t* p = Reserve(2);
            p[0] = MessagePackCode::Str8;
            p[1] = static_cast<std::uint8_t>(length);
        } else if (length <= 0xffff) {
            std::uint8_t* p = Reserve(3);
            p[0] = MessagePackCode::Str16;
            Store(p + 1, static_cast<std::uint16_t>(length));
        } else {
            std::uint8_t* p = Reserve(5);
            p[0] = MessagePackCode::Str32;
            Store(p + 1, length);
        }
    }

    void WriteBinHeader(std::uint32_t length);
    void Write(std::span<const std::uint8_t> bytes) {
        WriteBinHeader(static_cast<std::uint32_t>(bytes.size()));
        WriteRaw(bytes);
    }

    // Shortest extension header: fixext for 1, 2, 4, 8 and 16 bytes, else ext 8, 16 or 32.
    void WriteExtensionFormatHeader(std::int8_t typeCode, std::uint32_t length);

    // The timestamp extension in the shortest of its 32-, 64- and 96-bit forms.
    void Write(ZOR::Mobile::GameModels::DateTime value);

    void WriteRaw(std::span<const std::uint8_t> bytes) {
        if (!bytes.empty()) {
            std::memcpy(Reserve(bytes.size()), bytes.data(), bytes.size());
        }
    }

    // Room for count bytes at the current position; the caller fills them.
    [[gnu::always_inline]] std::uint8_t* GetSpan(std::size_t count) {
        EnsureRoom(count);
        return data_ + position_;
    }
    [[gnu::always_inline]] void Advance(std::size_t count) { position_ += count; }

    // The writes of values whose longest form is known, to room the caller has made (GetSpan of
    // the longest form): each answers where the next value goes. Records of such values are
    // written through them with one check of the room for the whole record.
    [[gnu::always_inline]] static std::uint8_t* PutNil(std::uint8_t* p) {
        *p = MessagePackCode::Nil;
        return p + 1;
    }
    [[gnu::always_inline]] static std::uint8_t* PutBool(std::uint8_t* p, bool value) {
        *p = value ? MessagePackCode::True : MessagePackCode::False;
        return p + 1;
    }
    [[gnu::always_inline]] static std::uint8_t* PutFloat(std::uint8_t* p, float value) {
        p[0] = MessagePackCode::Float32;
        Store(p + 1, std::bit_cast<std::uint32_t>(value));
        return p + 5;
    }
    [[gnu::always_inline]] static std::uint8_t* PutDouble(std::uint8_t* p, double value) {
        p[0] = MessagePackCode::Float64;
        Store(p + 1, std::bit_cast<std::uint64_t>(value));
        return p + 9;
    }
    // Fix ints and the 8- and 16-bit forms inline; the longer forms out of line.
    [[gnu::always_inline]] static std::uint8_t* PutUnsigned(std::uint8_t* p, std::uint64_t value) {
        if (value <= 0x7f) [[likely]] {
            *p = static_cast<std::uint8_t>(value);
            return p + 1;
        }
        if (value <= 0xff) {
            p[0] = MessagePackCode::UInt8;
            p[1] = static_cast<std::uint8_t>(value);
            return p + 2;
        }
        if (value <= 0xffff) {
            p[0] = MessagePackCode::UInt16;
            Store(p + 1, static_cast<std::uint16_t>(value));
            return p + 3;
        }
        return PutLongUnsigned(p, value);
    }
    // Non-negative values take the unsigned forms.
    [[gnu::always_inline]] static std::uint8_t* PutSigned(std::uint8_t* p, std::int64_t value) {
        if (value >= 0) {
            return PutUnsigned(p, static_cast<std::uint64_t>(value));
        }
        if (value >= -32) [[likely]] {
            *p = static_cast<std::uint8_t>(value);
            return p + 1;
        }
        return PutLongSigned(p, value);
    }
    [[gnu::always_inline]] static std::uint8_t* PutArrayHeader(std::uint8_t* p,
                                                               std::uint32_t count) {
        if (count <= 15) {
            *p = static_cast<std::uint8_t>(MessagePackCode::MinFixArray | count);
            return p + 1;
        }
        if (count <= 0xffff) {
            p[0] = MessagePackCode::Array16;
            Store(p + 1, static_cast<std::uint16_t>(count));
            return p + 3;
        }
        p[0] = MessagePackCode::Array32;
        Store(p + 1, count);
        return p + 5;
    }
    static constexpr std::size_t ArrayHeaderSize(std::uint32_t count) {
        return count <= 15 ? 1 : count <= 0xffff ? 3 : 5;
    }

    static void Store(std::uint8_t* p, std::uint16_t v) {
        p[0] = static_cast<std::uint8_t>(v >> 8);
        p[1] = static_cast<std::uint8_t>(v);
    }
    static void Store(std::uint8_t* p, std::uint32_t v) {
        p[0] = static_cast<std::uint8_t>(v >> 24);
        p[1] = static_cast<std::uint8_t>(v >> 16);
        p[2] = static_cast<std::uint8_t>(v >> 8);
        p[3] = static_cast<std::uint8_t>(v);
    }
    static void Store(std::uint8_t* p, std::uint64_t v) {
        Store(p, static_cast<std::uint32_t>(v >> 32));
        Store(p + 4, static_cast<std::uint32_t>(v));
    }

private:
    [[gnu::always_inline]] void WriteUnsigned(std::uint64_t value) {
        std::uint8_t* p = GetSpan(9);
        Advance(static_cast<std::size_t>(PutUnsigned(p, value) - p));
    }
    [[gnu::always_inline]] void WriteSigned(std::int64_t value) {
        std::uint8_t* p = GetSpan(9);
        Advance(static_cast<std::size_t>(PutSigned(p, value) - p));
    }
    static std::uint8_t* PutLongUnsigned(std::uint8_t* p, std::uint64_t value);
    static std::uint8_t* PutLongSigned(std::uint8_t* p, std::int64_t value);
    void AppendScratch();
    void CutOutput();

    // Where the writing goes (the scratch space or the output's data) and its size are kept
    // here, so that writing a value reads no vector.
    [[gnu::always_inline]] std::uint8_t* Reserve(std::size_t count) {
        EnsureRoom(count);
        std::uint8_t* p = data_ + position_;
        position_ += count;
        return p;
    }
    [[gnu::always_inline]] void EnsureRoom(std::size_t count) {
        if (size_ - position_ < count) [[unlikely]] {
            Grow(count);
        }
    }
    void Grow(std::size_t count);

    std::vector<std::uint8_t>* output_;
    // While writing into the scratch space: where its bytes go in the output. Otherwise 0.
    std::size_t base_;
    std::uint8_t* data_;
    std::size_t size_;
    std::size_t position_;
    // The caller's room, when writing into it.
    std::uint8_t* room_ = nullptr;
    std::uint8_t scratch_[ScratchSize];
};

}  // namespace MessagePack
