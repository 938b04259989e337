/*
 * Converts macro texts to and from a row of small serialized streams, one per text. Write and Read
 * use the same header and string record, so a change to one side must be made on the other.
 */
#include "ui/chat/chat_macro_file.h"

#include <array>

#include "engine/platform/object_stream.h"

namespace ui::chat_macro_file {

namespace {

namespace os = engine::object_stream;

// A string record of object id 1.
constexpr std::array<std::uint8_t, 5> StringRecord = {
    static_cast<std::uint8_t>(os::RecordType::BinaryObjectString), 1, 0, 0, 0};

}  // namespace

void AppendStream(Bytes& out, std::string_view text) {
    os::Writer writer(out);
    writer.Raw(os::Header);
    writer.Raw(StringRecord);
    writer.String(text);
    writer.Record(os::RecordType::MessageEnd);
}

Bytes Write(const std::vector<std::string>& texts) {
    Bytes out;
    for (const std::string& text : texts)
        AppendStream(out, text);
    return out;
}

ReadResult Read(const Bytes& bytes, std::size_t count) {
    ReadResult result;
    os::Reader reader(bytes);
    // Stops after count texts, leaving further bytes unread and intact true. At a damaged stream
    // it stops at once but keeps the texts read before it.
    while (result.texts.size() < count && reader.left() > 0) {
        std::optional<std::string> text;
        // The calls consume the input in order, so the string is read only after both fixed parts
        // matched.
        if (reader.Expect(os::Header) && reader.Expect(StringRecord))
            text = reader.String();
        if (!text || !reader.Expect(os::RecordType::MessageEnd)) {
            result.intact = false;
            return result;
        }
        result.texts.push_back(std::move(*text));
    }
    return result;
}

}  // namespace ui::chat_macro_file
