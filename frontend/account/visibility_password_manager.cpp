#include "frontend/account/visibility_password_manager.h"

#include "engine/ui/image.h"

namespace frontend {

using engine::InputField;

void VisibilityPasswordManager::Awake() {
    visibilityPassword = GetComponent<engine::Button>();
    password = GetComponentInParent<InputField>();
}

void VisibilityPasswordManager::ShowHidePassword() {
    auto* field = password.get();
    if (!field)
        return;
    const bool showing = field->contentType() != InputField::ContentType::Standard;
    field->SetContentType(showing ? InputField::ContentType::Standard
                                  : InputField::ContentType::Password);
    if (auto* button = visibilityPassword.get()) {
        if (auto* eye = button->GetComponent<engine::Image>())
            eye->color = showing ? engine::Color::black() : engine::Color::white();
    }
    field->Select();
}

}  // namespace frontend
