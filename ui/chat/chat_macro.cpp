/*
 * Runs one quick-chat button that either sends its text or lets the player edit it. Awake copies
 * the stored text into caption and edit field and connects the events. A click sends the caption
 * through HeadChatDisplay on the selected channel, while a long press swaps the caption for the
 * edit field until OnEndEdit stores the new text and swaps them back. The flag isBeingEdited keeps
 * the two paths apart.
 */
#include "ui/chat/chat_macro.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/ui/button.h"
#include "engine/ui/event_system.h"
#include "ui/chat/button_activator.h"
#include "ui/chat/head_chat_display.h"
#include "ui/hud/i_hud_hub.h"
#include "world/registry/unit.h"

namespace ui {

void ChatMacro::Awake() {
    const std::string text = buttonData ? buttonData->buttonText : std::string();
    if (buttonText)
        buttonText->SetText(text);
    if (inputField) {
        // Set without notification, so filling the field is not taken for user input.
        inputField->SetTextWithoutNotify(text);
        inputField->gameObject().SetActive(false);
        inputField->onEndEdit.AddListener([this](const std::string& t) { OnEndEdit(t); });
    }
    if (auto* button = gameObject().GetComponent<engine::Button>())
        button->onClick.AddListener([this] { OnButtonClick(); });
}

void ChatMacro::OnButtonClick() {
    // If the click belonging to a long press arrives after OnPointerUp has opened the editor, this
    // keeps it from sending the text.
    if (isBeingEdited)
        return;
    IHudHub* hub = IHudHub::Instance.get();
    engine::Transform* coordinate = hub ? hub->playerCoordinate().get() : nullptr;
    auto* unit = coordinate ? coordinate->gameObject().GetComponent<world::Unit>() : nullptr;
    HeadChatDisplay* chat = HeadChatDisplay::instance.get();
    // Sending needs the player's unit as the speaker, so nothing happens before the player is in
    // the world.
    if (!unit || !chat)
        return;
    ButtonActivator* selector = ButtonActivator::instance.get();
    const auto channel = selector ? selector->chatType : ButtonActivator::ChatType::General;
    chat->AddChat(*unit, buttonText ? buttonText->text() : std::string(), channel);
    if (ChatInputField) {
        ChatInputField->SetText("");
        // Puts the whisper prefix back so the next typed line goes to the same player. The name is
        // read after AddChat, which may have just changed it.
        if (channel == ButtonActivator::ChatType::Whisper)
            ChatInputField->SetText("@" + chat->GetWhisperChatName() + " ");
    }
}

void ChatMacro::OnEndEdit(const std::string& text) {
    isBeingEdited = false;
    if (buttonText) {
        buttonText->SetText(text);
        buttonText->gameObject().SetActive(true);
    }
    // Writes into the shared data object, which keeps the list's entry in step with the caption.
    if (buttonData)
        buttonData->buttonText = text;
    if (inputField)
        inputField->gameObject().SetActive(false);
}

bool ChatMacro::HandlesEvent(engine::EventTriggerType type) const {
    return type == engine::EventTriggerType::PointerDown ||
           type == engine::EventTriggerType::PointerUp;
}

void ChatMacro::OnPointerDown(engine::PointerEventData&) {
    holdStartTime = engine::Time::time();
}

void ChatMacro::OnPointerUp(engine::PointerEventData&) {
    // With a hold duration of 1.0, a press at 10.0 released at 10.6 is a tap and ends here;
    // released at 11.0 it opens the editor.
    if (isBeingEdited || engine::Time::time() - holdStartTime < holdDuration)
        return;
    isBeingEdited = true;
    if (buttonText)
        buttonText->gameObject().SetActive(false);
    if (inputField) {
        inputField->gameObject().SetActive(true);
        engine::EventSystem::current().SetSelectedGameObject(&inputField->gameObject());
        inputField->ActivateInputField();
    }
}

}  // namespace ui
