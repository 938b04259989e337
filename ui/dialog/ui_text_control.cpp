#include "ui/dialog/ui_text_control.h"

namespace ui {

const engine::Color& UITextControl::HairColor(int index) {
    static const std::array<const engine::Color*, 9> hair{&REDHAIR,    &GREENHAIR,  &BLUEHAIR,
                                                          &ORANGEHAIR, &YELLOWHAIR, &VIOLETHAIR,
                                                          &PINKHAIR,   &BLACKHAIR,  &WHITEHAIR};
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
    return EMPTY;
}

}  // namespace ui
