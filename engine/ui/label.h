#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/ui/graphic.h"

namespace engine {

enum class TextAlignment : std::int32_t {
    TopLeft = 0,
    Top = 1,
    TopRight = 2,
    Left = 3,
    Center = 4,
    Right = 5,
    BottomLeft = 6,
    Bottom = 7,
    BottomRight = 8,
};

enum class FontStyle : std::int32_t { Normal = 0, Bold = 1, Italic = 2, BoldItalic = 3 };

// Colours of a label's four corners, blended over its glyphs.
struct VertexGradient {
    Color topLeft = Color::white();
    Color topRight = Color::white();
    Color bottomLeft = Color::white();
    Color bottomRight = Color::white();
};

// A text label. With rich text on, the markup of engine/ui/markup.h styles it; outside text
// goes through EscapeMarkup first, or the label has rich text off.
class Label final : public Graphic {
public:
    const std::string& text() const { return text_; }
    void SetText(std::string text) { text_ = std::move(text); }

    float fontSize = 36;
    FontStyle fontStyle = FontStyle::Normal;
    TextAlignment alignment = TextAlignment::TopLeft;
    bool richText = true;
    bool enableVertexGradient = false;
    VertexGradient colorGradient;

    // What the label shows: the text without its markup when rich text is on.
    std::string shownText() const;
    // Width and height the text needs on one line per line break, in local units: glyphs are
    // measured at half the font size wide (a tenth more when bold), lines 1.2 sizes high.
    float preferredWidth() const;
    float preferredHeight() const;

private:
    std::string text_;
};

// Number of characters (code points) in UTF-8 text.
std::size_t CountCodePoints(std::string_view text);

}  // namespace engine
