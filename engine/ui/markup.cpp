/*
 * Turns marked-up text into styled runs and escapes text that must show literally. The parser
 * gathers plain characters and, at each tag it accepts, closes the run with the style in force
 * before that tag. A tag it does not accept stays in the text as ordinary characters. Entities are
 * decoded per run after the tags are found, so a decoded '<' can never open a tag.
 */
#include "engine/ui/markup.h"

#include <charconv>
#include <cstdint>

namespace engine {

std::string EscapeMarkup(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        // '&' has to be escaped as well as '<': otherwise a literal "&lt;" in the input would come
        // out of the parser as '<'.
        if (c == '<')
            out += "&lt;";
        else if (c == '&')
            out += "&amp;";
        else
            out += c;
    }
    return out;
}

namespace {

bool HexByte(std::string_view s, std::uint8_t& out) {
    unsigned v = 0;
    auto r = std::from_chars(s.data(), s.data() + s.size(), v, 16);
    // from_chars stops at the first character that is not a hex digit; the end check turns a
    // half-read pair such as "1g" into a failure.
    if (r.ec != std::errc() || r.ptr != s.data() + s.size())
        return false;
    out = static_cast<std::uint8_t>(v);
    return true;
}

bool ParseColor(std::string_view v, Color& out) {
    // One pair of double quotes around the value is dropped, so "red" with or without them names
    // the same colour.
    if (!v.empty() && v.front() == '"' && v.size() >= 2 && v.back() == '"')
        v = v.substr(1, v.size() - 2);
    struct Named {
        std::string_view name;
        Color color;
    };
    static constexpr Named kNamed[] = {
        {"black", {0, 0, 0, 1}},         {"white", {1, 1, 1, 1}},
        {"red", {1, 0, 0, 1}},           {"green", {0, 1, 0, 1}},
        {"blue", {0, 0, 1, 1}},          {"yellow", {1, 0.92f, 0.016f, 1}},
        {"orange", {1, 0.5f, 0, 1}},     {"purple", {0.63f, 0.13f, 0.94f, 1}},
        {"grey", {0.5f, 0.5f, 0.5f, 1}},
    };
    if (v.empty())
        return false;
    if (v.front() != '#') {
        for (const auto& n : kNamed) {
            if (n.name == v) {
                out = n.color;
                return true;
            }
        }
        return false;
    }
    v.remove_prefix(1);
    if (v.size() != 6 && v.size() != 8)
        return false;
    // Alpha starts opaque and is overwritten only when eight digits are given: #FF8000 fills 255,
    // 128, 0 and keeps 255.
    std::uint8_t c[4] = {0, 0, 0, 255};
    for (std::size_t i = 0; i < v.size() / 2; ++i) {
        if (!HexByte(v.substr(i * 2, 2), c[i]))
            return false;
    }
    out = Color32{c[0], c[1], c[2], c[3]}.ToColor();
    return true;
}

// Decodes the two entities; anything else stays as written.
void AppendDecoded(std::string& out, std::string_view s) {
    // A single pass whose output is not scanned again: "&amp;lt;" becomes "&lt;", not '<'.
    for (std::size_t i = 0; i < s.size();) {
        if (s.compare(i, 4, "&lt;") == 0) {
            out += '<';
            i += 4;
        } else if (s.compare(i, 5, "&amp;") == 0) {
            out += '&';
            i += 5;
        } else {
            out += s[i++];
        }
    }
}

// Styles open at one point of the text. Colours and sizes are stacks, so a closing tag brings back
// the enclosing value; bold and italic are depths, so nested <b> tags need as many closings. The
// kinds are independent and may overlap without nesting.
struct Style {
    std::vector<Color> colors;
    std::vector<float> sizes;
    int bold = 0;
    int italic = 0;
};

// Applies one tag to the style; false when it is not a tag the labels know.
bool ApplyTag(std::string_view tag, Style& st) {
    if (tag == "b") {
        ++st.bold;
    } else if (tag == "/b") {
        // A closing tag with nothing open is refused and so shows as written; the same holds for
        // the other closing tags.
        if (st.bold == 0)
            return false;
        --st.bold;
    } else if (tag == "i") {
        ++st.italic;
    } else if (tag == "/i") {
        if (st.italic == 0)
            return false;
        --st.italic;
    } else if (tag.starts_with("color=")) {
        Color c;
        if (!ParseColor(tag.substr(6), c))
            return false;
        st.colors.push_back(c);
    } else if (tag == "/color") {
        if (st.colors.empty())
            return false;
        st.colors.pop_back();
    } else if (tag.starts_with("size=")) {
        auto v = tag.substr(5);
        float f = 0;
        auto r = std::from_chars(v.data(), v.data() + v.size(), f);
        // A size of 0 cannot be pushed, because in a run 0 means the label's own size.
        if (r.ec != std::errc() || r.ptr != v.data() + v.size() || f <= 0)
            return false;
        st.sizes.push_back(f);
    } else if (tag == "/size") {
        if (st.sizes.empty())
            return false;
        st.sizes.pop_back();
    } else {
        return false;
    }
    return true;
}

}  // namespace

std::vector<MarkupRun> ParseMarkup(std::string_view text) {
    std::vector<MarkupRun> runs;
    Style st;
    std::string pending;
    auto flush = [&] {
        if (pending.empty())
            return;
        MarkupRun run;
        AppendDecoded(run.text, pending);
        pending.clear();
        run.hasColor = !st.colors.empty();
        if (run.hasColor)
            run.color = st.colors.back();
        run.size = st.sizes.empty() ? 0 : st.sizes.back();
        run.bold = st.bold > 0;
        run.italic = st.italic > 0;
        runs.push_back(std::move(run));
    };
    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] == '<') {
            auto close = text.find('>', i + 1);
            if (close != std::string_view::npos) {
                // The tag is tried on a copy because the pending text must still be flushed with
                // the old style.
                Style next = st;
                if (ApplyTag(text.substr(i + 1, close - i - 1), next)) {
                    flush();
                    st = std::move(next);
                    i = close + 1;
                    continue;
                }
            }
        }
        // After a refused tag only the '<' is taken as text and the search resumes right behind
        // it: in "1 < <b>2" the first '<' stays literal and the <b> still applies.
        pending += text[i++];
    }
    // Emits the text after the last tag; a style left open simply lasts to the end.
    flush();
    return runs;
}

std::string StripMarkup(std::string_view text) {
    std::string out;
    for (const auto& r : ParseMarkup(text))
        out += r.text;
    return out;
}

}  // namespace engine
