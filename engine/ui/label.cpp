/*
 * Works out the text a label shows and the room it needs, from character counts and font sizes
 * rather than glyph shapes. Both preferred sizes run the same measuring pass, which walks the
 * styled runs and closes a line at each line break. Nothing is cached, so asking for width and
 * then height parses the markup twice.
 */
#include "engine/ui/label.h"

#include <algorithm>

#include "engine/ui/markup.h"

namespace engine {

// UTF-8 continuation bytes look like 10xxxxxx; counting the other bytes counts characters, so a
// two-byte "é" counts once.
std::size_t CountCodePoints(std::string_view text) {
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

std::string Label::shownText() const {
    return richText ? StripMarkup(text_) : text_;
}

namespace {

struct Measure {
    float width = 0;
    float height = 0;
};

Measure MeasureText(const Label& l) {
    bool styleBold = l.fontStyle == FontStyle::Bold || l.fontStyle == FontStyle::BoldItalic;
    std::vector<MarkupRun> runs;
    if (l.richText) {
        runs = ParseMarkup(l.text());
    } else {
        MarkupRun plain;
        plain.text = l.text();
        runs.push_back(std::move(plain));
    }
    Measure m;
    float line = 0;
    float lineSize = 0;
    auto endLine = [&] {
        m.width = std::max(m.width, line);
        m.height += (lineSize > 0 ? lineSize : l.fontSize) * 1.2f;
        line = 0;
        lineSize = 0;
    };
    for (const auto& r : runs) {
        float size = r.size > 0 ? r.size : l.fontSize;
        float advance = size * 0.5f * ((r.bold || styleBold) ? 1.1f : 1.0f);
        std::size_t start = 0;
        for (;;) {
            auto nl = r.text.find('\n', start);
            auto part = std::string_view(r.text).substr(
                start, nl == std::string::npos ? std::string::npos : nl - start);
            // An empty part leaves the line height alone: a large run that starts with a line
            // break does not stretch the line it ends.
            if (!part.empty())
                lineSize = std::max(lineSize, size);
            line += advance * static_cast<float>(CountCodePoints(part));
            if (nl == std::string::npos)
                break;
            endLine();
            start = nl + 1;
        }
    }
    // The last line has no break after it. Empty text therefore still measures one line, 43.2 high
    // at size 36.
    endLine();
    return m;
}

}  // namespace

float Label::preferredWidth() const {
    return MeasureText(*this).width;
}

float Label::preferredHeight() const {
    return MeasureText(*this).height;
}

}  // namespace engine
