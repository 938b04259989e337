#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::object_stream {

// The binary object serializer's stream: little-endian records, each led by its kind.
using Bytes = std::vector<std::uint8_t>;

enum class RecordType : std::uint8_t {
    SerializedStreamHeader = 0,
    ClassWithId = 1,
    ClassWithMembersAndTypes = 5,
    BinaryObjectString = 6,
    BinaryArray = 7,
    MemberReference = 9,
    ObjectNull = 10,
    MessageEnd = 11,
    BinaryLibrary = 12,
    ObjectNullMultiple256 = 13,
    ObjectNullMultiple = 14,
};

enum class BinaryType : std::uint8_t { Primitive = 0, Class = 4 };
enum class PrimitiveType : std::uint8_t { Int32 = 8, Single = 11, UInt16 = 14 };
enum class BinaryArrayType : std::uint8_t { Single = 0 };

// RootId 1, HeaderId -1, MajorVersion 1, MinorVersion 0.
inline constexpr std::array<std::uint8_t, 17> Header = {0, 1, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF,
                                                        1, 0, 0, 0, 0, 0,    0,    0};

class Writer {
public:
    explicit Writer(Bytes& out) : out_(out) {}
    void Byte(std::uint8_t value) { out_.push_back(value); }
    void Record(RecordType type) { Byte(static_cast<std::uint8_t>(type)); }
    void Int32(std::int32_t value);
    void UInt16(std::uint16_t value);
    void Single(float value);
    // Length in 7-bit groups, then the UTF-8 bytes.
    void String(std::string_view text);
    template <std::size_t N>
    void Raw(const std::array<std::uint8_t, N>& bytes) {
        out_.insert(out_.end(), bytes.begin(), bytes.end());
    }

private:
    Bytes& out_;
};

// Reads within the bytes it was given: every read fails, taking nothing, when too few are left.
class Reader {
public:
    explicit Reader(const Bytes& bytes) : bytes_(bytes) {}
    std::size_t left() const { return bytes_.size() - at_; }
    std::optional<std::uint8_t> Byte();
    std::optional<std::int32_t> Int32();
    std::optional<std::uint16_t> UInt16();
    std::optional<float> Single();
    // A length above the bytes left fails before anything is allocated.
    std::optional<std::string> String();
    std::optional<std::uint32_t> Length();
    template <std::size_t N>
    bool Expect(const std::array<std::uint8_t, N>& expected) {
        if (left() < N)
            return false;
        for (std::size_t i = 0; i < N; ++i) {
            if (bytes_[at_ + i] != expected[i])
                return false;
        }
        at_ += N;
        return true;
    }
    bool Expect(RecordType type) {
        const auto b = Byte();
        return b && *b == static_cast<std::uint8_t>(type);
    }

private:
    const Bytes& bytes_;
    std::size_t at_ = 0;
};

}  // namespace engine::object_stream
