/*
 * Holds an editable string and keeps its label, placeholder and listeners in step with it. While
 * the field is focused, OnUpdateSelected feeds typed characters through Type, which filters them
 * by content type and limit. Set applies the limit, stores the text, refreshes the label and then
 * notifies. Focus begins on selection, left press or submit, and ends through
 * DeactivateInputField, which reports the final text.
 */
#include "engine/ui/input_field.h"

#include <cctype>

#include "engine/input/input.h"
#include "engine/ui/event_system.h"

namespace engine {

namespace {

// Reads the UTF-8 sequence length from the lead byte: 0xC3 gives 2, 0xE2 gives 3, 0xF0 gives 4. A
// stray continuation byte counts as 1, so loops that step by this result keep advancing.
std::size_t CodePointLength(unsigned char lead) {
    if (lead < 0x80)
        return 1;
    if ((lead >> 5) == 0x6)
        return 2;
    if ((lead >> 4) == 0xE)
        return 3;
    if ((lead >> 3) == 0x1E)
        return 4;
    return 1;
}

// Byte length of the first `count` code points.
std::size_t PrefixBytes(std::string_view s, std::size_t count) {
    std::size_t i = 0;
    while (i < s.size() && count > 0) {
        i += CodePointLength(static_cast<unsigned char>(s[i]));
        --count;
    }
    // A sequence cut short at the end can push i past the string, hence the clamp.
    return std::min(i, s.size());
}

}  // namespace

std::string InputField::Limit(std::string value) const {
    // The limit counts code points, not bytes, so the cut never splits a whole character.
    if (characterLimit_ > 0 && CountCodePoints(value) > static_cast<std::size_t>(characterLimit_))
        value.resize(PrefixBytes(value, static_cast<std::size_t>(characterLimit_)));
    return value;
}

void InputField::Set(std::string value, bool notify) {
    value = Limit(std::move(value));
    // Compared after limiting: with limit 3 and "abc" held, "abcd" is no change and notifies
    // nobody.
    if (value == text_)
        return;
    text_ = std::move(value);
    ForceLabelUpdate();
    // A listener that sets the text again changes it quietly: no endless round.
    if (!notify || notifying_)
        return;
    notifying_ = true;
    try {
        onValueChanged.Invoke(text_);
    } catch (...) {
        // Left set, the flag would silence every later change.
        notifying_ = false;
        throw;
    }
    notifying_ = false;
}

void InputField::SetCharacterLimit(int limit) {
    // A negative limit becomes 0, which means unlimited.
    characterLimit_ = std::max(0, limit);
    SetText(text_);
}

void InputField::SetContentType(ContentType type) {
    contentType_ = type;
    // Custom matches no branch and leaves the input type as it was.
    if (type == ContentType::Password || type == ContentType::Pin)
        inputType_ = InputType::Password;
    else if (type == ContentType::Autocorrected)
        inputType_ = InputType::AutoCorrect;
    else if (type != ContentType::Custom)
        inputType_ = InputType::Standard;
    ForceLabelUpdate();
}

void InputField::SetInputType(InputType type) {
    inputType_ = type;
    contentType_ = ContentType::Custom;
    ForceLabelUpdate();
}

void InputField::ForceLabelUpdate() {
    if (auto* l = textComponent.get()) {
        // One mask character per code point, so a two-byte letter shows as one.
        if (inputType_ == InputType::Password)
            l->SetText(std::string(CountCodePoints(text_), asteriskChar));
        else
            l->SetText(text_);
    }
    if (auto* p = placeholder.get())
        p->SetEnabled(text_.empty());
}

bool InputField::IsValidChar(std::string_view ch) const {
    return ValidAfter(text_, ch);
}

bool InputField::ValidAfter(std::string_view text, std::string_view ch) const {
    if (ch.empty())
        return false;
    unsigned char c = static_cast<unsigned char>(ch[0]);
    // Control characters, newline and tab among them, are refused for every content type.
    if (c < 0x20 || c == 0x7F)
        return false;
    bool ascii = ch.size() == 1;
    bool digit = ascii && std::isdigit(c);
    bool letter = ascii && std::isalpha(c);
    switch (contentType_) {
        case ContentType::IntegerNumber:
            return digit || (c == '-' && text.empty());
        case ContentType::DecimalNumber:
            // A minus is taken only as the first character and a point only once: after "-1.5"
            // another "." is refused.
            return digit || (c == '-' && text.empty()) ||
                   (c == '.' && text.find('.') == std::string::npos);
        case ContentType::Alphanumeric:
            return digit || letter;
        case ContentType::Pin:
            return digit;
        case ContentType::Name:
            return letter || c == '\'' || (c == ' ' && !text.empty() && text.back() != ' ');
        case ContentType::EmailAddress:
            if (digit || letter)
                return true;
            if (c == '@')
                return text.find('@') == std::string::npos;
            return ascii && std::string_view("!#$%&'*+-/=?^_`{|}~.").find(static_cast<char>(c)) !=
                                std::string_view::npos;
        default:
            return true;
    }
}

void InputField::Type(std::string_view utf8) {
    // Edits a copy and stores it once: "ab", a backspace and "c" typed into an empty field arrive
    // as the single change "ac".
    std::string next = text_;
    for (std::size_t i = 0; i < utf8.size();) {
        std::size_t n =
            std::min(CodePointLength(static_cast<unsigned char>(utf8[i])), utf8.size() - i);
        std::string_view ch = utf8.substr(i, n);
        i += n;
        if (ch == "\b") {
            next.resize(
                PrefixBytes(next, CountCodePoints(next) > 0 ? CountCodePoints(next) - 1 : 0));
            continue;
        }
        // ValidAfter refuses newline as a control character, so multi-line fields let it through
        // here.
        bool newline = ch == "\n" && lineType == LineType::MultiLineNewline;
        // Skips the character rather than stopping, since a later backspace in the same input must
        // still apply.
        if (characterLimit_ > 0 &&
            CountCodePoints(next) >= static_cast<std::size_t>(characterLimit_))
            continue;
        // Validity depends on the text so far (one '@', a leading '-').
        if (newline || ValidAfter(next, ch))
            next += ch;
    }
    SetText(std::move(next));
}

void InputField::Backspace() {
    std::size_t n = CountCodePoints(text_);
    if (n > 0)
        SetText(text_.substr(0, PrefixBytes(text_, n - 1)));
}

void InputField::ActivateInputField() {
    if (!isActiveAndEnabled() || !IsInteractable())
        return;
    // Set before selecting, so that OnSelect finds the edit already begun.
    focused_ = true;
    auto& es = EventSystem::current();
    if (es.currentSelectedGameObject() != &gameObject())
        es.SetSelectedGameObject(&gameObject());
}

void InputField::OnDisable() {
    // A field that goes away ends its edit.
    DeactivateInputField();
    Selectable::OnDisable();
}

void InputField::DeactivateInputField() {
    if (!focused_)
        return;
    // Cleared before the callback, so a listener that deactivates the field again returns at once
    // and onEndEdit does not repeat.
    focused_ = false;
    onEndEdit.Invoke(text_);
}

bool InputField::HandlesEvent(EventTriggerType type) const {
    return type == EventTriggerType::UpdateSelected || type == EventTriggerType::Submit ||
           Selectable::HandlesEvent(type);
}

void InputField::OnPointerDown(PointerEventData& e) {
    Selectable::OnPointerDown(e);
    // Pressing a field that stayed selected after its edit ended edits it again.
    if (e.button == InputButton::Left)
        ActivateInputField();
}

void InputField::OnSelect(BaseEventData& e) {
    Selectable::OnSelect(e);
    if (!focused_ && isActiveAndEnabled() && IsInteractable())
        focused_ = true;
}

void InputField::OnDeselect(BaseEventData& e) {
    Selectable::OnDeselect(e);
    DeactivateInputField();
}

void InputField::OnUpdateSelected(BaseEventData&) {
    if (!focused_ || readOnly)
        return;
    const std::string& typed = Input::inputString();
    if (!typed.empty())
        Type(typed);
    // The key is handled here only when the typed string has no backspace of its own; otherwise
    // one press would delete twice.
    if (Input::GetKeyDown(KeyCode::Backspace) && typed.find('\b') == std::string::npos)
        Backspace();
}

void InputField::OnSubmit(BaseEventData&) {
    // The first submit on an unfocused field starts the edit; the next one submits.
    if (!focused_) {
        ActivateInputField();
        return;
    }
    // Here Return belongs to the text as a newline, so the edit goes on.
    if (lineType == LineType::MultiLineNewline)
        return;
    // Submit listeners run before the end-edit ones, while the field is still focused.
    onSubmit.Invoke(text_);
    DeactivateInputField();
}

}  // namespace engine
