#pragma once

namespace ui {

// The bare body of a selection preview as the character screen drives it (`CharacterBaseBody`).
class ICharacterBaseBody {
public:
    virtual ~ICharacterBaseBody() = default;
    // Shows the hair style or face with that index and hides the others of its group.
    virtual void ShowHair(int index) = 0;
    virtual void ShowFace(int index) = 0;
    virtual void RenderHairColor(int index) = 0;
};

}  // namespace ui
