/*
 * Masks banned words in chat, checks names against the same list and looks for emoticon terms.
 * Text is split at blanks, each word is decoded into code points that carry both the typed bytes
 * and a lower-case value, and Find compares the lower-case values. The typed bytes are kept so
 * that unmasked text comes out exactly as it went in. Without a word list, chat is returned
 * unchanged and names pass.
 */
#include "ui/chat/zor_filter.h"

#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include <cstdint>

namespace ui {

namespace {

// One code point with the bytes it was typed as; a malformed byte stands for itself.
struct CodePoint {
    std::string_view bytes;
    std::int32_t lower;
};

// The bytes are views into the given text, so the result must not outlive the buffer behind it.
std::vector<CodePoint> Decode(std::string_view text) {
    std::vector<CodePoint> out;
    const auto* s = reinterpret_cast<const std::uint8_t*>(text.data());
    const auto length = static_cast<std::int32_t>(text.size());
    std::int32_t i = 0;
    while (i < length) {
        const std::int32_t start = i;
        UChar32 c = 0;
        U8_NEXT(s, i, length, c);
        // Malformed bytes never equal a real code point.
        const std::int32_t lower = c < 0 ? -1 - static_cast<std::int32_t>(s[start]) : u_tolower(c);
        out.push_back(
            {text.substr(static_cast<std::size_t>(start), static_cast<std::size_t>(i - start)),
             lower});
    }
    return out;
}

std::vector<std::int32_t> Lower(std::string_view text) {
    std::vector<std::int32_t> out;
    for (const CodePoint& c : Decode(text))
        out.push_back(c.lower);
    return out;
}

// First position of `term` in `word` (lower-cased code points); none for an empty term.
std::optional<std::size_t> Find(const std::vector<CodePoint>& word,
                                const std::vector<std::int32_t>& term) {
    // An empty term has to be refused here: it would otherwise match at position 0 of every word,
    // and one empty list entry would reject all names.
    if (term.empty() || term.size() > word.size())
        return std::nullopt;
    for (std::size_t at = 0; at + term.size() <= word.size(); ++at) {
        std::size_t k = 0;
        while (k < term.size() && word[at + k].lower == term[k])
            ++k;
        if (k == term.size())
            return at;
    }
    return std::nullopt;
}

// Reverses the value Decode stores. A negative value turns back into its byte, for example -256
// gives -1 + 256 = 255, the byte 0xFF; other values are encoded as UTF-8.
std::string EncodeLower(std::int32_t c) {
    if (c < 0)
        return std::string(1, static_cast<char>(-1 - c));
    char buffer[U8_MAX_LENGTH];
    std::int32_t n = 0;
    UBool error = false;
    U8_APPEND(reinterpret_cast<std::uint8_t*>(buffer), n, U8_MAX_LENGTH, c, error);
    return error ? std::string() : std::string(buffer, static_cast<std::size_t>(n));
}

// Splits at every blank, empty words kept.
std::vector<std::string_view> Words(std::string_view text) {
    // Two blanks in a row give an empty word between them, and empty text gives one empty word.
    // FilterChat relies on this to put back the same number of blanks.
    std::vector<std::string_view> words;
    std::size_t start = 0;
    for (;;) {
        const std::size_t blank = text.find(' ', start);
        words.push_back(
            text.substr(start, blank == std::string_view::npos ? blank : blank - start));
        if (blank == std::string_view::npos)
            return words;
        start = blank + 1;
    }
}

}  // namespace

void ZorFilter::Awake() {
    instance = this;
    INameFilter::Instance.Set(this);
}

std::string ZorFilter::FilterChat(std::string_view text) const {
    const BINObject* lists = Lists();
    std::vector<std::vector<std::int32_t>> banned;
    if (lists) {
        for (const std::string& word : lists->characters)
            banned.push_back(Lower(word));
    }
    std::string out;
    bool first = true;
    for (std::string_view word : Words(text)) {
        if (!first)
            out += ' ';
        first = false;
        const std::vector<CodePoint> points = Decode(word);
        std::optional<std::size_t> at;
        std::size_t length = 0;
        // The order of the list decides which term is masked, not the position in the word. With
        // the list "bc", "ab" the word "xabc" matches "bc" at 2 with length 2 and becomes "xa**";
        // "ab" is not tried any more.
        for (const auto& term : banned) {
            at = Find(points, term);
            if (at) {
                length = term.size();
                break;
            }
        }
        for (std::size_t i = 0; i < points.size(); ++i)
            out += at && i >= *at && i < *at + length ? std::string_view("*") : points[i].bytes;
    }
    return out;
}

bool ZorFilter::FilterIGN(const std::string& name) const {
    const BINObject* lists = Lists();
    if (!lists)
        return true;
    for (std::string_view word : Words(name)) {
        const std::vector<CodePoint> points = Decode(word);
        for (const std::string& banned : lists->characters) {
            // A match anywhere inside the word is enough, so a banned "bad" also rejects "Sinbad".
            if (Find(points, Lower(banned)))
                return false;
        }
    }
    return true;
}

// Unlike the banned words, these entries are compared byte for byte with the whole text, so case
// matters and blanks can match.
bool ZorFilter::ContainsSpecialCharacters(std::string_view text) const {
    const BINObject* lists = Lists();
    if (!lists)
        return false;
    for (const std::string& special : lists->specialCharacters) {
        if (text.find(special) != std::string_view::npos)
            return true;
    }
    return false;
}

// Earlier words win over earlier terms: the second word is looked at only when no term fits the
// first. The result is rebuilt from the lower-case values, so "xLOLx" with the term "Lol" returns
// "lol".
std::optional<std::string> ZorFilter::FilterEmoticon(std::string_view text,
                                                     const std::vector<std::string>& termList) {
    for (std::string_view word : Words(text)) {
        const std::vector<CodePoint> points = Decode(word);
        for (const std::string& term : termList) {
            const std::vector<std::int32_t> lower = Lower(term);
            if (const auto at = Find(points, lower)) {
                std::string found;
                for (std::size_t i = 0; i < lower.size(); ++i)
                    found += EncodeLower(points[*at + i].lower);
                return found;
            }
        }
    }
    return std::nullopt;
}

}  // namespace ui
