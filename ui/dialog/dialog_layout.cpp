/*
 * Creates the shared dialog's objects in code, wires them into a GenericDialogBox and returns it
 * hidden. The dialog object is switched off while its component is added and its references are
 * filled, because waking it attaches the input listener and hides the dialog through those
 * references. Captions and message stay empty here; each request sets them.
 */
#include "ui/dialog/dialog_layout.h"

#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace ui {

namespace {

// The size is a size delta, so it is the real size only while the anchors coincide; stretched
// anchors add it to the parent's size.
engine::RectTransform& Box(const char* name, engine::RectTransform& parent, engine::Vector2 size) {
    auto& rect = engine::RectTransform::Create(name, &parent);
    rect.SetSizeDelta(size);
    return rect;
}

engine::Button& CaptionedButton(const char* name, engine::RectTransform& parent,
                                engine::Label*& caption) {
    auto& rect = Box(name, parent, {160, 60});
    rect.gameObject().AddComponent<engine::Image>();
    auto* button = rect.gameObject().AddComponent<engine::Button>();
    auto& text = Box("Text", rect, {160, 60});
    caption = text.gameObject().AddComponent<engine::Label>();
    // The caption covers the whole button, so it must not take the pointer hits meant for the
    // button.
    caption->raycastTarget = false;
    return *button;
}

}  // namespace

GenericDialogBox& BuildDialog(engine::RectTransform& canvas) {
    auto& blocker = Box("PanelBlocker", canvas, {0, 0});
    // Anchors at opposite corners with a size delta of 0 stretch the blocker over the whole
    // canvas. It stays inactive until a one-button request asks for it.
    blocker.SetAnchors({0, 0}, {1, 1});
    blocker.gameObject().AddComponent<engine::Image>();
    blocker.gameObject().SetActive(false);

    auto& dialogRect = Box("Dialog", canvas, {700, 400});
    auto& message = Box("Message", dialogRect, {600, 200});
    auto* messageLabel = message.gameObject().AddComponent<engine::Label>();
    messageLabel->raycastTarget = false;
    auto& field = Box("TextField", dialogRect, {400, 60});
    field.gameObject().AddComponent<engine::Image>();
    auto& fieldText = Box("Text", field, {400, 60});
    auto* fieldLabel = fieldText.gameObject().AddComponent<engine::Label>();
    fieldLabel->raycastTarget = false;
    auto* input = field.gameObject().AddComponent<engine::InputField>();
    input->textComponent = fieldLabel;
    engine::Label* yesCaption = nullptr;
    engine::Label* noCaption = nullptr;
    auto& yes = CaptionedButton("Continue", dialogRect, yesCaption);
    auto& no = CaptionedButton("Close", dialogRect, noCaption);
    // Only the close button gets a fixed place. The continue button is moved with each request: to
    // -219, mirroring this one, or to the middle when it stands alone.
    engine::RectTransform::Of(no.gameObject()).SetAnchoredPosition({219, -100});

    // The fields are set before the dialog wakes, as the scene would have them.
    dialogRect.gameObject().SetActive(false);
    auto* dialog = dialogRect.gameObject().AddComponent<GenericDialogBox>();
    dialog->_dialogMessage = messageLabel;
    dialog->_dialogButtonYes = yesCaption;
    dialog->_dialogButtonNo = noCaption;
    dialog->_dialogTextField = input;
    dialog->_dialogButtonContinue = &yes;
    dialog->_dialogButtonClose = &no;
    dialog->panelBlocker = &blocker.gameObject();
    // Waking runs the dialog's Awake, which ends in Hide, so the object is inactive again when it
    // is returned.
    dialogRect.gameObject().SetActive(true);
    return *dialog;
}

}  // namespace ui
