/*
 * Covers the text side of the UI: markup parsing and escaping, label measurement, and numbers with
 * thousands separators. None of it needs a scene or a canvas; the label is a plain local object.
 * Escaping is checked against the parser and formatting against its own parser, so a change to one
 * half of a pair has to be matched in the other.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>

#include "engine/ui/label.h"
#include "engine/ui/markup.h"
#include "engine/ui/number_format.h"

namespace {

using engine::EscapeMarkup;
using engine::FormatThousands;
using engine::ParseMarkup;
using engine::ParseThousands;
using engine::StripMarkup;

TEST(Markup, EscapedTextShowsLiterallyWithItsTagsUninterpreted) {
    const std::string cases[] = {
        "<color=#FF0000>free gold</color>",
        "<b>bold</b> & <size=80>big</size>",
        "a &lt; b",
        "plain",
        "",
        "<",
        "&amp;&",
    };
    for (const auto& c : cases) {
        // Escaping has to cover the ampersand as well as the angle bracket, or text that already
        // contains an entity would come back decoded.
        auto runs = ParseMarkup(EscapeMarkup(c));
        std::string shown;
        for (const auto& r : runs) {
            EXPECT_FALSE(r.hasColor) << c;
            EXPECT_FALSE(r.bold) << c;
            EXPECT_EQ(r.size, 0) << c;
            // The pieces are joined before comparing, so the parser may split plain text into
            // several runs.
            shown += r.text;
        }
        EXPECT_EQ(shown, c);
    }
}

TEST(Markup, TagsTheLabelsUseStyleRuns) {
    auto runs = ParseMarkup("Sword <color=#00FF00>+3</color> <b><size=20>x</size></b>");
    // Fatal on purpose, as the lines below index the runs. The lone space between the two styled
    // parts is a run of its own and shows that the colour has ended.
    ASSERT_EQ(runs.size(), 4u);
    EXPECT_EQ(runs[0].text, "Sword ");
    EXPECT_EQ(runs[1].text, "+3");
    EXPECT_TRUE(runs[1].hasColor);
    EXPECT_EQ(runs[1].color, (engine::Color{0, 1, 0, 1}));
    EXPECT_EQ(runs[2].text, " ");
    EXPECT_FALSE(runs[2].hasColor);
    EXPECT_EQ(runs[3].text, "x");
    EXPECT_TRUE(runs[3].bold);
    EXPECT_EQ(runs[3].size, 20);
}

TEST(Markup, UnknownOrBrokenTagsStayAsWritten) {
    // A rejected opening tag leaves its closing tag unmatched, so both stay in the text.
    EXPECT_EQ(StripMarkup("<color=#GG0000>x</color>"), "<color=#GG0000>x</color>");
    EXPECT_EQ(StripMarkup("a <sprite=1> b"), "a <sprite=1> b");
    EXPECT_EQ(StripMarkup("</b>unopened"), "</b>unopened");
    EXPECT_EQ(StripMarkup("<b"), "<b");
}

TEST(Label, PreferredWidthFollowsShownTextAndStyle) {
    engine::Label l;
    l.fontSize = 20;
    l.SetText("<color=red>abcd</color>");
    EXPECT_FLOAT_EQ(l.preferredWidth(), 40);  // 4 glyphs of 10
    l.richText = false;
    // With rich text off the tags count as glyphs too: 11 + 4 + 8 = 23 characters.
    EXPECT_FLOAT_EQ(l.preferredWidth(), 10 * 23);
    l.richText = true;
    l.SetText("ab\nabcdef");
    // Width is that of the longest line, 6 glyphs of 10; height adds up the lines, 2 * 24.
    EXPECT_FLOAT_EQ(l.preferredWidth(), 60);
    EXPECT_FLOAT_EQ(l.preferredHeight(), 48);
    l.SetText("<b>ab</b>");
    // Bold glyphs are a tenth wider, 11 instead of 10.
    EXPECT_FLOAT_EQ(l.preferredWidth(), 22);
    l.SetText("\xC3\xA9t\xC3\xA9");  // three characters in five bytes
    EXPECT_FLOAT_EQ(l.preferredWidth(), 30);
}

TEST(Thousands, FormatsWithCommasWhateverTheLocale) {
    struct Case {
        std::int64_t value;
        const char* text;
    };
    // The sign must not count as a digit when grouping, hence -999 beside -1000. The smallest
    // value has no positive counterpart in 64 bits, so neither direction can simply negate it.
    const Case cases[] = {
        {0, "0"},
        {7, "7"},
        {999, "999"},
        {1000, "1,000"},
        {1234567, "1,234,567"},
        {-1000, "-1,000"},
        {-999, "-999"},
        {100000, "100,000"},
        {std::numeric_limits<std::int64_t>::max(), "9,223,372,036,854,775,807"},
        {std::numeric_limits<std::int64_t>::min(), "-9,223,372,036,854,775,808"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FormatThousands(c.value), c.text);
        EXPECT_EQ(ParseThousands(c.text), c.value) << c.text;
    }
}

TEST(Thousands, ParsesPlainDigitsAndRefusesBadGrouping) {
    EXPECT_EQ(ParseThousands("1234567"), 1234567);
    EXPECT_EQ(ParseThousands("+12"), 12);
    // Commas are optional, but once one appears the first group holds one to three digits and the
    // later ones exactly three. The value one above the maximum still fits an unsigned 64-bit
    // integer, so the range check has to be against the signed limit.
    const char* bad[] = {"",
                         "-",
                         ",100",
                         "1,00",
                         "1,0000",
                         "12,34,567",
                         "1234,567",
                         "1,234,",
                         "1 234",
                         "1.234",
                         "abc",
                         "9,223,372,036,854,775,808",
                         "99999999999999999999",
                         "1,,234"};
    for (const char* b : bad)
        EXPECT_EQ(ParseThousands(b), std::nullopt) << b;
}

}  // namespace
