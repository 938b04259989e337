#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/input_field.h"

namespace frontend {

// A toggle inside a password field: both operations switch the field between a standard
// and a password input.
class ShowPassword : public engine::Component {
public:
    engine::Ref<engine::InputField> password;
    bool isShowing = false;  // not used

    void Awake() override;
    void Start() override;
    void ShowPass();
    void HidePass();

private:
    void Toggle();
};

}  // namespace frontend
