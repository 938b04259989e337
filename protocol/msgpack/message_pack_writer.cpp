/*
 * Holds the writer's less frequent paths: moving its bytes between buffers, the long integer
 * forms, and the binary, extension and timestamp headers. Writing starts in the scratch space or
 * in the caller's room, and Grow moves it into the vector once a value does not fit. From then on
 * base_ is 0 and position_ counts from the vector's start, until Flush cuts off the unused tail.
 */
#include "protocol/msgpack/message_pack_writer.h"

#include <algorithm>
#include <chrono>
#include <cstring>

namespace MessagePack {

// Moving base_ to the new end keeps Position() unchanged and makes a repeated Flush do nothing.
// With 10 bytes held before and 20 in scratch, base_ goes from 10 to 30 and position_ from 20 to
// 0.
void MessagePackWriter::AppendScratch() {
    output_->insert(output_->end(), scratch_, scratch_ + position_);
    base_ = output_->size();
    position_ = 0;
}

// Runs only when the writing is in the vector, where position_ is the whole length. Setting size_
// to it leaves no spare room, so a later write goes through Grow again instead of past the
// vector's end.
void MessagePackWriter::CutOutput() {
    output_->resize(position_);
    data_ = output_->data();
    size_ = position_;
}

// Makes room for at least count more bytes and keeps those already written. Pointers from an
// earlier GetSpan must not be used afterwards, as the buffer may have moved.
void MessagePackWriter::Grow(std::size_t count) {
    if (data_ == scratch_) {
        // The writing moves into the output, behind what it held before.
        output_->resize(base_ + std::max(position_ + count, 2 * ScratchSize));
        std::memcpy(output_->data() + base_, scratch_, position_);
        // Position() stays the same across the move. With base_ 100, position_ 120 and count 20,
        // the vector becomes 100 + 256 = 356 bytes, position_ becomes 220 and base_ 0.
        position_ += base_;
        base_ = 0;
    } else if (data_ == room_) {
        // The caller's room is outgrown: everything moves into the spill vector.
        output_->resize(std::max({position_ + count, size_ * 2, 2 * ScratchSize}));
        // An empty room may have a null data pointer, which memcpy must not be given even for zero
        // bytes.
        if (position_ != 0) {
            std::memcpy(output_->data(), room_, position_);
        }
        // With room_ cleared, Flush no longer takes the bytes for the caller's and cuts the spill
        // vector to length.
        room_ = nullptr;
    } else {
        // Doubling what was written keeps the zero-filling of vector::resize small.
        output_->resize(std::max({position_ + count, size_ * 2, 2 * ScratchSize}));
    }
    data_ = output_->data();
    size_ = output_->size();
}

// PutUnsigned has already handled values up to 0xffff, so only the 32- and 64-bit forms remain.
std::uint8_t* MessagePackWriter::PutLongUnsigned(std::uint8_t* p, std::uint64_t value) {
    if (value <= 0xffffffffu) {
        p[0] = MessagePackCode::UInt32;
        Store(p + 1, static_cast<std::uint32_t>(value));
        return p + 5;
    }
    p[0] = MessagePackCode::UInt64;
    Store(p + 1, value);
    return p + 9;
}

// Called by PutSigned for values below -32 only, so no upper bounds are tested. The casts keep the
// low two's complement bytes: -100 becomes Int8 followed by 0x9c.
std::uint8_t* MessagePackWriter::PutLongSigned(std::uint8_t* p, std::int64_t value) {
    if (value >= -128) {
        p[0] = MessagePackCode::Int8;
        p[1] = static_cast<std::uint8_t>(value);
        return p + 2;
    }
    if (value >= -32768) {
        p[0] = MessagePackCode::Int16;
        Store(p + 1, static_cast<std::uint16_t>(value));
        return p + 3;
    }
    if (value >= INT32_MIN) {
        p[0] = MessagePackCode::Int32;
        Store(p + 1, static_cast<std::uint32_t>(value));
        return p + 5;
    }
    p[0] = MessagePackCode::Int64;
    Store(p + 1, static_cast<std::uint64_t>(value));
    return p + 9;
}

void MessagePackWriter::WriteBinHeader(std::uint32_t length) {
    if (OldSpec) {
        // Old readers know no bin family.
        WriteStringHeader(length);
        return;
    }
    if (length <= 0xff) {
        std::uint8_t* p = Reserve(2);
        p[0] = MessagePackCode::Bin8;
        p[1] = static_cast<std::uint8_t>(length);
    } else if (length <= 0xffff) {
        std::uint8_t* p = Reserve(3);
        p[0] = MessagePackCode::Bin16;
        Store(p + 1, static_cast<std::uint16_t>(length));
    } else {
        std::uint8_t* p = Reserve(5);
        p[0] = MessagePackCode::Bin32;
        Store(p + 1, length);
    }
}

void MessagePackWriter::WriteExtensionFormatHeader(std::int8_t typeCode, std::uint32_t length) {
    const auto type = static_cast<std::uint8_t>(typeCode);
    // Zero marks a length without a fixed form; it is no fixext code, so it cannot be mistaken for
    // one.
    std::uint8_t fixed = 0;
    switch (length) {
        case 1:
            fixed = MessagePackCode::FixExt1;
            break;
        case 2:
            fixed = MessagePackCode::FixExt2;
            break;
        case 4:
            fixed = MessagePackCode::FixExt4;
            break;
        case 8:
            fixed = MessagePackCode::FixExt8;
            break;
        case 16:
            fixed = MessagePackCode::FixExt16;
            break;
        default:
            break;
    }
    if (fixed != 0) {
        std::uint8_t* p = Reserve(2);
        p[0] = fixed;
        p[1] = type;
    } else if (length <= 0xff) {
        std::uint8_t* p = Reserve(3);
        p[0] = MessagePackCode::Ext8;
        p[1] = static_cast<std::uint8_t>(length);
        p[2] = type;
    } else if (length <= 0xffff) {
        std::uint8_t* p = Reserve(4);
        p[0] = MessagePackCode::Ext16;
        Store(p + 1, static_cast<std::uint16_t>(length));
        p[3] = type;
    } else {
        std::uint8_t* p = Reserve(6);
        p[0] = MessagePackCode::Ext32;
        Store(p + 1, length);
        p[5] = type;
    }
}

void MessagePackWriter::Write(ZOR::Mobile::GameModels::DateTime value) {
    // Ticks of 100 ns since 1970-01-01 UTC; the clock is UTC already.
    constexpr std::int64_t TicksPerSecond = 10'000'000;
    const std::int64_t ticks = value.time_since_epoch().count();
    std::int64_t seconds = ticks / TicksPerSecond;
    std::int64_t rest = ticks % TicksPerSecond;
    // Division truncates toward zero, so times before 1970 need a borrow to keep the fraction
    // non-negative. One tick before the epoch gives seconds 0 and rest -1, which becomes seconds
    // -1 and rest 9,999,999.
    if (rest < 0) {
        rest += TicksPerSecond;
        --seconds;
    }
    const auto nanoseconds = static_cast<std::uint32_t>(rest * 100);
    // The 64-bit form has 34 bits for unsigned seconds, so negative or larger values need the
    // 96-bit form.
    if (seconds >= 0 && (seconds >> 34) == 0) {
        if (nanoseconds == 0 && (seconds >> 32) == 0) {
            WriteExtensionFormatHeader(MessagePackCode::TimestampExtType, 4);
            Store(Reserve(4), static_cast<std::uint32_t>(seconds));
        } else {
            WriteExtensionFormatHeader(MessagePackCode::TimestampExtType, 8);
            // Nanoseconds are at most 999,999,900 and fit the upper 30 bits, clear of the seconds
            // below. A time of 1.5 s packs as 500,000,000 shifted left by 34, plus 1.
            const std::uint64_t packed = (static_cast<std::uint64_t>(nanoseconds) << 34) |
                                         static_cast<std::uint64_t>(seconds);
            Store(Reserve(8), packed);
        }
    } else {
        // There is no fixext for 12 bytes, so this takes a three-byte ext 8 header. Nanoseconds
        // come first, then the seconds as a signed 64-bit number.
        WriteExtensionFormatHeader(MessagePackCode::TimestampExtType, 12);
        std::uint8_t* p = Reserve(12);
        Store(p, nanoseconds);
        Store(p + 4, static_cast<std::uint64_t>(seconds));
    }
}

}  // namespace MessagePack
