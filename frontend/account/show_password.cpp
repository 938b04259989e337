#include "frontend/account/show_password.h"

namespace frontend {

using engine::InputField;

void ShowPassword::Awake() {
    password = GetComponentInParent<InputField>();
}

void ShowPassword::Start() {
    if (auto* field = password.get())
        field->SetContentType(InputField::ContentType::Password);
}

void ShowPassword::ShowPass() {
    Toggle();
}

void ShowPassword::HidePass() {
    Toggle();
}

void ShowPassword::Toggle() {
    auto* field = password.get();
    if (!field)
        return;
    if (field->inputType() == InputField::InputType::Standard)
        field->SetInputType(InputField::InputType::Password);
    else if (field->inputType() == InputField::InputType::Password)
        field->SetInputType(InputField::InputType::Standard);
    field->ForceLabelUpdate();
}

}  // namespace frontend
