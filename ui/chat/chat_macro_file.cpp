#include "ui/chat/chat_macro_file.h"

#include <array>

namespace ui::chat_macro_file {

namespace {

constexpr std::uint8_t SerializedStreamHeader = 0;
constexpr std::uint8_t BinaryObjectString = 6;
constexpr std::uint8_t MessageEnd = 11;

// RootId 1, HeaderId -1, MajorVersion 1, MinorVersion 0.
constexpr std::array<std::uint8_t, 17> Header = {
    SerializedStreamHeader, 1, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 1, 0, 0, 0, 0, 0, 0, 0};
constexpr std::array<std::uint8_t, 5> StringRecord = {BinaryObjectString, 1, 0, 0, 0};
// A length takes at most five 7-bit groups and stays below 2^31.
constexpr int MaxLengthBytes = 5;

class Reader {
public:
    explicit Reader(const Bytes& bytes) : bytes_(bytes) {}
    std::size_t left() const { return bytes_.size() - at_; }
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
    std::optional<std::uint32_t> Length() {
        std::uint32_t value = 0;
        for (int i = 0; i < MaxLengthBytes; ++i) {
            if (left() == 0)
                return std::nullopt;
            const std::uint8_t b = bytes_[at_++];
            if (i == MaxLengthBytes - 1 && b > 0x07)
                return std::nullopt;
            value |= static_cast<std::uint32_t>(b & 0x7F) << (7 * i);
            if ((b & 0x80) == 0)
                return value;
        }
        return std::nullopt;
    }
    std::optional<std::string> Text(std::uint32_t length) {
        if (length > left())
            return std::nullopt;
        std::string text(bytes_.begin() + static_cast<std::ptrdiff_t>(at_),
                         bytes_.begin() + static_cast<std::ptrdiff_t>(at_ + length));
        at_ += length;
        return text;
    }

private:
    const Bytes& bytes_;
    std::size_t at_ = 0;
};

}  // namespace

void AppendStream(Bytes& out, std::string_view text) {
    out.insert(out.end(), Header.begin(), Header.end());
    out.insert(out.end(), StringRecord.begin(), StringRecord.end());
    auto length = static_cast<std::uint32_t>(text.size());
    do {
        std::uint8_t b = length & 0x7F;
        length >>= 7;
        if (length != 0)
            b |= 0x80;
        out.push_back(b);
    } while (length != 0);
    out.insert(out.end(), text.begin(), text.end());
    out.push_back(MessageEnd);
}

Bytes Write(const std::vector<std::string>& texts) {
    Bytes out;
    for (const std::string& text : texts)
        AppendStream(out, text);
    return out;
}

ReadResult Read(const Bytes& bytes, std::size_t count) {
    ReadResult result;
    Reader reader(bytes);
    constexpr std::array<std::uint8_t, 1> End = {MessageEnd};
    while (result.texts.size() < count && reader.left() > 0) {
        std::optional<std::string> text;
        if (reader.Expect(Header) && reader.Expect(StringRecord)) {
            if (const auto length = reader.Length())
                text = reader.Text(*length);
        }
        if (!text || !reader.Expect(End)) {
            result.intact = false;
            return result;
        }
        result.texts.push_back(std::move(*text));
    }
    return result;
}

}  // namespace ui::chat_macro_file
