#pragma once

#include <functional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/label.h"

namespace items {

// The purchase modal of the shop: the item's texts and price, the tax mark and, for piles, an
// amount field that keeps its text grouped with ",".
class GenericNpcModal : public engine::Component {
public:
    using Action = std::function<void()>;

    static inline engine::Ref<GenericNpcModal> Instance;

    engine::Ref<engine::Label> message;
    engine::Ref<engine::InputField> amountField;
    engine::Ref<engine::Button> buttonProceed;
    engine::Ref<engine::Button> buttonCancel;
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Label> price;
    engine::Ref<engine::GameObject> tax;
    engine::Ref<engine::Label> information;
    engine::Ref<engine::Label> description;
    engine::Ref<engine::Label> lowerInformation;

    void Awake() override;

    // Each button runs its action, then hides the modal.
    void ShowDialog(bool withAmount, const std::string& iconSprite, const std::string& messageText,
                    const std::string& priceText, const std::string& upper,
                    const std::string& lower, const std::string& descriptionText, Action proceed,
                    Action cancel);
    // Clears and hides the amount field and hides the modal.
    void Hide();
    bool IsShown() const;
    void OnInputValueChanged(const std::string& text);
    // The amount field's text, empty without one.
    std::string AmountText() const;
};

}  // namespace items
