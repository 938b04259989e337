/*
 * Escapes text byte by byte, so a character of two UTF-8 bytes becomes two escapes.
 */
#include "frontend/account/percent_encode.h"

namespace frontend {

std::string PercentEncode(std::string_view text) {
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        // Unsigned keeps the table index positive: byte 0xE9 splits into 14 and 9 and gives %E9,
        // where a negative char would index before the table.
        const auto b = static_cast<unsigned char>(c);
        const bool unreserved = (b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z') ||
                                (b >= '0' && b <= '9') || b == '-' || b == '.' || b == '_' ||
                                b == '~';
        if (unreserved) {
            out.push_back(c);
        } else {
            out.push_back('%');
            out.push_back(hex[b >> 4]);
            out.push_back(hex[b & 0x0F]);
        }
    }
    return out;
}

}  // namespace frontend
