#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"

namespace frontend {

// The eye button inside a password field.
class VisibilityPasswordManager : public engine::Component {
public:
    engine::Ref<engine::Button> visibilityPassword;
    engine::Ref<engine::InputField> password;

    void Awake() override;
    // Standard shows the text (black eye); anything else becomes standard, standard becomes
    // password (white eye); the field stays selected.
    void ShowHidePassword();
};

}  // namespace frontend
