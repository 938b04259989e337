/*
 * Fills and toggles a form's reply line; both functions ignore a null label, so callers can pass a
 * reference's pointer unchecked.
 */
#include "frontend/account/response_text.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/markup.h"

namespace ZORMobile::Authentication {

void ShowPlainText(engine::Label* label, const std::string& text) {
    if (label)
        label->SetText(engine::EscapeMarkup(text));
}

void ShowResponsePanelOf(engine::Label* label, bool shown) {
    if (!label)
        return;
    if (auto* parent = label->transform().parent())
        parent->gameObject().SetActive(shown);
}

}  // namespace ZORMobile::Authentication
