/*
 * Looks up the named text colours by hair index, upgrade grade or name. The first two lookups
 * return references to static constants, which stay valid for the whole run, and fall back to a
 * fixed colour for input out of range. ByName returns a copy, so that an unknown name can be told
 * apart from a real colour.
 */
#include "ui/dialog/ui_text_control.h"

#include <utility>

namespace ui {

const engine::Color& UITextControl::HairColor(int index) {
    // The order is the meaning of the index: 0 is REDHAIR, 3 is ORANGEHAIR, 8 is WHITEHAIR. Moving
    // an entry recolours the hair of everyone who uses that index.
    static const std::array<const engine::Color*, 9> hair{&REDHAIR,    &GREENHAIR,  &BLUEHAIR,
                                                          &ORANGEHAIR, &YELLOWHAIR, &VIOLETHAIR,
                                                          &PINKHAIR,   &BLACKHAIR,  &WHITEHAIR};
    // The negative test comes before the cast to size_t, which would turn -1 into a huge index.
    // Both -1 and 9 end here.
    if (index < 0 || index >= static_cast<int>(hair.size()))
        return WHITEHAIR;
    return *hair[static_cast<std::size_t>(index)];
}

const engine::Color& UITextControl::UpgradeGlow(int grade) {
    if (grade >= 1 && grade <= 4)
        return PLUSONETOFOUR;
    if (grade == 5 || grade == 6)
        return PLUSFIVE;
    if (grade == 7)
        return PLUSSEVEN;
    // Grade 0, negative grades and grades from 8 up all get here, so a grade above 7 loses the
    // glow that 7 has.
    return EMPTY;
}

// Compares the names exactly and in order, so "RED" is found while "red" and an empty name give
// none. Alias rows have entries of their own: "SYS_ERROR" yields the same value as "RED".
std::optional<engine::Color> UITextControl::ByName(std::string_view name) {
    // Pointers to the static constants keep the table free of second copies of the values, so a
    // colour is changed only where it is declared. A new colour needs a row here to be found by
    // name.
    static constexpr std::pair<std::string_view, const engine::Color*> rows[] = {
        {"DEFAULT", &DEFAULT},
        {"DARKBLUE", &DARKBLUE},
        {"BRIGHTGREEN", &BRIGHTGREEN},
        {"WHITESMOKE", &WHITESMOKE},
        {"WHITE", &WHITE},
        {"DARKGRAY", &DARKGRAY},
        {"LIGHTSKYBLUE", &LIGHTSKYBLUE},
        {"PALEGREEN", &PALEGREEN},
        {"RANDOMABILITY", &RANDOMABILITY},
        {"RED", &RED},
        {"GOLD", &GOLD},
        {"LIME", &LIME},
        {"PALEGOLDENROD", &PALEGOLDENROD},
        {"DODGERBLUE", &DODGERBLUE},
        {"DARKTURQUOISE", &DARKTURQUOISE},
        {"TOMATO", &TOMATO},
        {"AQUA", &AQUA},
        {"ORANGE", &ORANGE},
        {"PALETURQUOISE", &PALETURQUOISE},
        {"SILVER", &SILVER},
        {"LIGHTGREY", &LIGHTGREY},
        {"GREENYELLOW", &GREENYELLOW},
        {"ORNAGERED", &ORNAGERED},
        {"HONEYDEW", &HONEYDEW},
        {"PERU", &PERU},
        {"BURLYWOOD", &BURLYWOOD},
        {"GOLDENROD", &GOLDENROD},
        {"DARKORANGE", &DARKORANGE},
        {"LIGHTCYAN", &LIGHTCYAN},
        {"IVORY", &IVORY},
        {"YELLOW", &YELLOW},
        {"CHARTREUSE", &CHARTREUSE},
        {"THISTLE", &THISTLE},
        {"LIGHTSALMON", &LIGHTSALMON},
        {"TURQUOISE", &TURQUOISE},
        {"VIOLET", &VIOLET},
        {"AQUAMARINE", &AQUAMARINE},
        {"FORESTGREEN", &FORESTGREEN},
        {"HOTPINK", &HOTPINK},
        {"MAROON", &MAROON},
        {"NAVY", &NAVY},
        {"BLACK", &BLACK},
        {"GREEN_WOW", &GREEN_WOW},
        {"AQUABLUE", &AQUABLUE},
        {"DARKVIOLET", &DARKVIOLET},
        {"FUCHSIA", &FUCHSIA},
        {"PURPLE", &PURPLE},
        {"LIGHTYELLOW", &LIGHTYELLOW},
        {"EMPTY", &EMPTY},
        {"PLUSONETOFOUR", &PLUSONETOFOUR},
        {"PLUSFIVE", &PLUSFIVE},
        {"PLUSSEVEN", &PLUSSEVEN},
        {"ENABLE", &ENABLE},
        {"DISABLE", &DISABLE},
        {"DEFAULT_COLOR", &DEFAULT_COLOR},
        {"DIALOGUE_MOUSEOVER", &DIALOGUE_MOUSEOVER},
        {"ITEMMONEY", &ITEMMONEY},
        {"SELF", &SELF},
        {"SYS_ERROR", &SYS_ERROR},
        {"PARTY", &PARTY},
        {"GUILD", &GUILD},
        {"PRIVATE", &PRIVATE},
        {"PLUSOPTION", &PLUSOPTION},
        {"PARTYNAME", &PARTYNAME},
        {"IDCOLOR", &IDCOLOR},
        {"ADMIN_COLOR", &ADMIN_COLOR},
        {"NEGATIVE", &NEGATIVE},
        {"FRIEND_OFF", &FRIEND_OFF},
        {"REDHAIR", &REDHAIR},
        {"GREENHAIR", &GREENHAIR},
        {"BLUEHAIR", &BLUEHAIR},
        {"ORANGEHAIR", &ORANGEHAIR},
        {"YELLOWHAIR", &YELLOWHAIR},
        {"VIOLETHAIR", &VIOLETHAIR},
        {"PINKHAIR", &PINKHAIR},
        {"BLACKHAIR", &BLACKHAIR},
        {"WHITEHAIR", &WHITEHAIR},
    };
    for (const auto& [rowName, colour] : rows) {
        if (rowName == name)
            return *colour;
    }
    return std::nullopt;
}

}  // namespace ui
