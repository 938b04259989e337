/*
 * Defines the text colours as compile-time constants and declares the lookups that choose among
 * them by hair index, upgrade grade or name. The plain colours come first, then the aliases that
 * give a colour a use, then the hair colours. Changing a plain colour therefore also changes the
 * aliases built on it. The static constexpr members are inline, so their addresses are the same in
 * each source file that includes them, and the lookups can hand out pointers and references to
 * them.
 */
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "engine/math/color.h"

namespace ui {

// The named text colours: each component a whole number divided by 255, alpha 1. A copy
// row takes the value of the colour it names.
constexpr engine::Color Rgb(int r, int g, int b) {
    // The float divisor matters: an integer division would turn each value below 255 into 0.
    // Rgb(255, 165, 0) gives about {1.0, 0.647, 0.0, 1.0}. Arguments outside 0 to 255 are not
    // clamped.
    return {r / 255.0f, g / 255.0f, b / 255.0f, 1.0f};
}

// Holds only static members, so no object of it is needed.
class UITextControl {
public:
    static constexpr engine::Color DEFAULT = Rgb(211, 211, 211);
    // The value, not the name, decides what is seen: this is a light blue that differs from
    // LIGHTSKYBLUE only by 255 against 250 in the blue part.
    static constexpr engine::Color DARKBLUE = Rgb(135, 206, 255);
    static constexpr engine::Color BRIGHTGREEN = Rgb(0, 255, 0);
    static constexpr engine::Color WHITESMOKE = Rgb(245, 245, 245);
    static constexpr engine::Color WHITE = Rgb(255, 255, 255);
    static constexpr engine::Color DARKGRAY = Rgb(169, 169, 169);
    static constexpr engine::Color LIGHTSKYBLUE = Rgb(135, 206, 250);
    static constexpr engine::Color PALEGREEN = Rgb(152, 251, 152);
    static constexpr engine::Color RANDOMABILITY = Rgb(118, 238, 198);
    static constexpr engine::Color RED = Rgb(255, 0, 0);
    static constexpr engine::Color GOLD = Rgb(255, 215, 0);
    // Equal in value to BRIGHTGREEN and GREEN_WOW, so a name cannot be recovered from a colour
    // value.
    static constexpr engine::Color LIME = Rgb(0, 255, 0);
    static constexpr engine::Color PALEGOLDENROD = Rgb(238, 232, 170);
    static constexpr engine::Color DODGERBLUE = Rgb(30, 144, 255);
    static constexpr engine::Color DARKTURQUOISE = Rgb(0, 206, 209);
    static constexpr engine::Color TOMATO = Rgb(255, 99, 71);
    static constexpr engine::Color AQUA = Rgb(0, 255, 255);
    static constexpr engine::Color ORANGE = Rgb(255, 165, 0);
    static constexpr engine::Color PALETURQUOISE = Rgb(175, 238, 238);
    static constexpr engine::Color SILVER = Rgb(192, 192, 192);
    static constexpr engine::Color LIGHTGREY = Rgb(211, 211, 211);
    static constexpr engine::Color GREENYELLOW = Rgb(173, 255, 47);
    static constexpr engine::Color ORNAGERED = Rgb(255, 69, 0);
    static constexpr engine::Color HONEYDEW = Rgb(240, 255, 240);
    static constexpr engine::Color PERU = Rgb(205, 133, 63);
    static constexpr engine::Color BURLYWOOD = Rgb(222, 184, 135);
    static constexpr engine::Color GOLDENROD = Rgb(218, 165, 32);
    static constexpr engine::Color DARKORANGE = Rgb(255, 140, 0);
    static constexpr engine::Color LIGHTCYAN = Rgb(224, 255, 255);
    static constexpr engine::Color IVORY = Rgb(255, 255, 240);
    static constexpr engine::Color YELLOW = Rgb(255, 255, 0);
    static constexpr engine::Color CHARTREUSE = Rgb(127, 255, 0);
    static constexpr engine::Color THISTLE = Rgb(216, 191, 216);
    static constexpr engine::Color LIGHTSALMON = Rgb(255, 160, 122);
    static constexpr engine::Color TURQUOISE = Rgb(64, 224, 208);
    static constexpr engine::Color VIOLET = Rgb(238, 130, 238);
    static constexpr engine::Color AQUAMARINE = Rgb(127, 255, 212);
    static constexpr engine::Color FORESTGREEN = Rgb(34, 139, 34);
    static constexpr engine::Color HOTPINK = Rgb(255, 105, 180);
    static constexpr engine::Color MAROON = Rgb(128, 0, 0);
    static constexpr engine::Color NAVY = Rgb(0, 0, 128);
    static constexpr engine::Color BLACK = Rgb(0, 0, 0);
    static constexpr engine::Color GREEN_WOW = Rgb(0, 255, 0);
    static constexpr engine::Color AQUABLUE = Rgb(0, 38, 255);
    static constexpr engine::Color DARKVIOLET = Rgb(178, 0, 255);
    static constexpr engine::Color FUCHSIA = Rgb(255, 0, 220);
    static constexpr engine::Color PURPLE = Rgb(127, 0, 110);
    static constexpr engine::Color LIGHTYELLOW = Rgb(255, 233, 127);
    // Opaque black, since Rgb sets alpha to 1: equal to BLACK and not transparent. UpgradeGlow
    // returns it for grades without a glow.
    static constexpr engine::Color EMPTY = Rgb(0, 0, 0);
    // This and the next two are the glows UpgradeGlow picks for grades 1 to 4, 5 to 6, and 7.
    static constexpr engine::Color PLUSONETOFOUR = Rgb(45, 45, 45);
    static constexpr engine::Color PLUSFIVE = Rgb(0, 19, 46);
    static constexpr engine::Color PLUSSEVEN = Rgb(191, 43, 0);
    // An alias can only name a colour declared above it, so the order of these rows matters.
    // DEFAULT_COLOR, for one, reaches LIGHTGREY through ENABLE and ends as 211, 211, 211.
    static constexpr engine::Color ENABLE = LIGHTGREY;
    static constexpr engine::Color DISABLE = RED;
    static constexpr engine::Color DEFAULT_COLOR = ENABLE;
    static constexpr engine::Color DIALOGUE_MOUSEOVER = GOLD;
    static constexpr engine::Color ITEMMONEY = GOLD;
    static constexpr engine::Color SELF = PALEGOLDENROD;
    static constexpr engine::Color SYS_ERROR = RED;
    static constexpr engine::Color PARTY = DARKTURQUOISE;
    static constexpr engine::Color GUILD = TOMATO;
    static constexpr engine::Color PRIVATE = GOLD;
    static constexpr engine::Color PLUSOPTION = PALEGOLDENROD;
    // Follows PLUSOPTION to PALEGOLDENROD, so a change to either one changes party names too.
    static constexpr engine::Color PARTYNAME = PLUSOPTION;
    static constexpr engine::Color IDCOLOR = LIGHTSKYBLUE;
    // Resolves through DISABLE to RED; giving DISABLE another colour would recolour this one as
    // well.
    static constexpr engine::Color ADMIN_COLOR = DISABLE;
    static constexpr engine::Color NEGATIVE = RED;
    static constexpr engine::Color FRIEND_OFF = MAROON;
    // The nine hair colours stand in the same order as the index table in HairColor.
    static constexpr engine::Color REDHAIR = Rgb(188, 0, 0);
    static constexpr engine::Color GREENHAIR = Rgb(34, 183, 0);
    static constexpr engine::Color BLUEHAIR = Rgb(0, 95, 217);
    static constexpr engine::Color ORANGEHAIR = Rgb(255, 160, 0);
    static constexpr engine::Color YELLOWHAIR = Rgb(252, 255, 66);
    static constexpr engine::Color VIOLETHAIR = Rgb(170, 1, 221);
    static constexpr engine::Color PINKHAIR = Rgb(255, 138, 213);
    // A dark grey, lighter than BLACK.
    static constexpr engine::Color BLACKHAIR = Rgb(80, 80, 80);
    static constexpr engine::Color WHITEHAIR = Rgb(255, 255, 255);

    // 52 colours written as numbers, 16 aliases and 9 hair colours make 77, which is also the
    // number of rows in ByName. Adding a colour means changing all three places.
    static constexpr int ColourCount = 77;

    // Hair colour index 0 to 8; other indices give WHITEHAIR.
    static const engine::Color& HairColor(int index);
    // Upgrade glow by grade: 1-4, 5-6, 7, else EMPTY.
    static const engine::Color& UpgradeGlow(int grade);
    // The colour of a row by its name ("DISABLE", "PALEGREEN"); none for an unknown name.
    static std::optional<engine::Color> ByName(std::string_view name);
};

}  // namespace ui
