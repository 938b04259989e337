#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ui {

// The chat macro file: per button, one binary serialization stream holding just its text
// (serialization header, one string record, message end), the streams back to back.
namespace chat_macro_file {

using Bytes = std::vector<std::uint8_t>;

void AppendStream(Bytes& out, std::string_view text);
Bytes Write(const std::vector<std::string>& texts);

struct ReadResult {
    // The texts of the complete streams, in order, at most as many as asked for.
    std::vector<std::string> texts;
    // False when a stream was cut short or did not hold exactly the expected records.
    bool intact = true;
};
ReadResult Read(const Bytes& bytes, std::size_t count);

}  // namespace chat_macro_file

}  // namespace ui
