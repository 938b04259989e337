#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/ui/label.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_event.h"

namespace engine {

// A text field the player types into while it is focused (selected). Typed characters pass
// the content type's check and the character limit; Backspace removes the last character;
// Return ends the edit (and submits).
class InputField final : public Selectable {
public:
    enum class ContentType : std::int32_t {
        Standard = 0,
        Autocorrected = 1,
        IntegerNumber = 2,
        DecimalNumber = 3,
        Alphanumeric = 4,
        Name = 5,
        EmailAddress = 6,
        Password = 7,
        Pin = 8,
        Custom = 9,
    };
    enum class InputType : std::int32_t { Standard = 0, AutoCorrect = 1, Password = 2 };
    enum class LineType : std::int32_t {
        SingleLine = 0,
        MultiLineSubmit = 1,
        MultiLineNewline = 2
    };

    void Start() override { ForceLabelUpdate(); }
    void OnDisable() override;

    Ref<Label> textComponent;
    Ref<Graphic> placeholder;  // shown while the text is empty
    char asteriskChar = '*';
    bool readOnly = false;
    LineType lineType = LineType::SingleLine;
    // Raised with the new text; setting the text from inside a listener changes it without
    // raising the event again.
    UIEvent<const std::string&> onValueChanged;
    UIEvent<const std::string&> onEndEdit;
    UIEvent<const std::string&> onSubmit;

    const std::string& text() const { return text_; }
    void SetText(std::string value) { Set(std::move(value), true); }
    void SetTextWithoutNotify(std::string value) { Set(std::move(value), false); }

    // Characters allowed, 0 for no limit; lowering it cuts the text.
    int characterLimit() const { return characterLimit_; }
    void SetCharacterLimit(int limit);

    ContentType contentType() const { return contentType_; }
    // Also sets the input type: password for Password and Pin, standard otherwise.
    void SetContentType(ContentType type);
    InputType inputType() const { return inputType_; }
    void SetInputType(InputType type);

    bool isFocused() const { return focused_; }
    void ActivateInputField();
    void DeactivateInputField();
    // Shows the text (or asterisks) in the label and the placeholder while empty.
    void ForceLabelUpdate();

    // Whether a character may be typed after the current text.
    bool IsValidChar(std::string_view character) const;

    bool HandlesEvent(EventTriggerType type) const override;
    void OnPointerDown(PointerEventData& e) override;
    void OnSelect(BaseEventData& e) override;
    void OnDeselect(BaseEventData& e) override;
    void OnUpdateSelected(BaseEventData& e) override;
    void OnSubmit(BaseEventData& e) override;

private:
    bool ValidAfter(std::string_view text, std::string_view character) const;
    void Set(std::string value, bool notify);
    void Type(std::string_view utf8);
    void Backspace();
    std::string Limit(std::string value) const;

    std::string text_;
    int characterLimit_ = 0;
    ContentType contentType_ = ContentType::Standard;
    InputType inputType_ = InputType::Standard;
    bool focused_ = false;
    bool notifying_ = false;
};

}  // namespace engine
