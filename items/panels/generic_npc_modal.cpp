/*
 * Runs the shop's purchase dialog. Awake publishes the instance and listens to the amount field,
 * ShowDialog fills and opens the modal, and Hide empties the field for the next use. While the
 * player types, the text is regrouped in place, and the proceed action reads it through
 * AmountText.
 */
#include "items/panels/generic_npc_modal.h"

#include <utility>

#include "engine/ui/number_field.h"
#include "items/panels/panel_widgets.h"

namespace items {

void GenericNpcModal::Awake() {
    Instance = this;
    if (engine::InputField* field = amountField.get()) {
        engine::Ref<GenericNpcModal> self(this);
        field->onValueChanged.AddListener([self](const std::string& text) {
            // The listener belongs to the field, so it looks the modal up again and does nothing
            // once that is gone.
            if (GenericNpcModal* modal = self.get())
                modal->OnInputValueChanged(text);
        });
    }
    Hide();
}

void GenericNpcModal::OnInputValueChanged(const std::string& text) {
    // Set without notifying, so the reformatting does not come back here.
    if (engine::InputField* field = amountField.get())
        field->SetTextWithoutNotify(engine::RegroupNumberField(text));
}

void GenericNpcModal::ShowDialog(bool withAmount, const std::string& iconSprite,
                                 const std::string& messageText, const std::string& priceText,
                                 const std::string& upper, const std::string& lower,
                                 const std::string& descriptionText, Action proceed,
                                 Action cancel) {
    engine::Ref<GenericNpcModal> self(this);
    BindThenHide(buttonProceed, std::move(proceed), self);
    BindThenHide(buttonCancel, std::move(cancel), self);
    if (engine::Image* image = icon.get())
        image->sprite = iconSprite;
    SetLabel(message, messageText);
    SetLabel(price, priceText);
    SetLabel(information, upper);
    SetLabel(lowerInformation, lower);
    SetLabel(description, descriptionText);
    for (const auto& button : {buttonProceed, buttonCancel}) {
        if (engine::Button* b = button.get())
            b->gameObject().SetActive(true);
    }
    // Sets the visibility only; the text was emptied by the last Hide.
    if (engine::InputField* field = amountField.get())
        field->gameObject().SetActive(withAmount);
    gameObject().SetActive(true);
}

void GenericNpcModal::Hide() {
    if (engine::InputField* field = amountField.get()) {
        // Emptied without notifying, so the listener does not run for it.
        field->SetTextWithoutNotify(std::string());
        field->gameObject().SetActive(false);
    }
    gameObject().SetActive(false);
}

bool GenericNpcModal::IsShown() const {
    return gameObject().activeSelf();
}

// The text is still grouped, such as "1,234", so remove the "," before parsing. Read it before
// Hide; the proceed action can, because it runs first.
std::string GenericNpcModal::AmountText() const {
    const engine::InputField* field = amountField.get();
    return field ? field->text() : std::string();
}

}  // namespace items
