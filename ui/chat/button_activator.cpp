/*
 * Keeps the selected chat channel as a number and makes the interface follow it. The arrow buttons
 * and SetChatSection change the number within 0 to LastChannel, then call Apply, which shows the
 * matching tab, updates the typed enum and rewrites the input hint. Pointer events only set a
 * flag, which Update turns into the visibility of the quick-emote button.
 */
#include "ui/chat/button_activator.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "engine/core/log.h"
#include "engine/ui/event_system.h"
#include "models/enums/enum_names.h"

namespace ui {

void ButtonActivator::Awake() {
    instance = this;
    if (chatTypeRight) {
        chatTypeRight->onClick.AddListener([this] {
            // Stops at the end instead of wrapping: at 6, min(7, 6) stays 6.
            chatTypeEnum = std::min(chatTypeEnum + 1, LastChannel);
            Apply();
        });
    }
    if (chatTypeLeft) {
        chatTypeLeft->onClick.AddListener([this] {
            chatTypeEnum = std::max(chatTypeEnum - 1, 0);
            Apply();
        });
    }
}

void ButtonActivator::Update() {
    auto* events = &engine::EventSystem::current();
    // The quick-emote button follows the press only while this object is the selected one;
    // otherwise it keeps its last state.
    if (events->currentSelectedGameObject() == &gameObject() && _quickEmote)
        _quickEmote->SetActive(isPressed);
}

void ButtonActivator::SetChatSection(std::int32_t index) {
    chatTypeEnum = std::clamp(index, 0, LastChannel);
    Apply();
}

bool ButtonActivator::HandlesEvent(engine::EventTriggerType type) const {
    return type == engine::EventTriggerType::PointerDown ||
           type == engine::EventTriggerType::PointerUp || type == engine::EventTriggerType::Drag;
}

void ButtonActivator::OnDrag(engine::PointerEventData&) {
    engine::Log::Info("ON MOUSE DRAG");
}

void ButtonActivator::Apply() {
    if (engine::GameObject* container = engine::GameObject::FindWithTag(ChatContainerTag)) {
        // Child position equals channel number, so the tabs must stay in ChatType order.
        for (std::size_t i = 0; i < container->childCount(); ++i)
            container->GetChild(i)->SetActive(i == static_cast<std::size_t>(chatTypeEnum));
    }
    chatType = static_cast<ChatType>(chatTypeEnum);
    if (chatTypePlaceHolder) {
        std::string name(ZOR::Mobile::Enumerators::ToString(chatType));
        // The lambda takes an unsigned char because toupper is undefined for negative values.
        std::transform(name.begin(), name.end(), name.begin(),
                       [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
        chatTypePlaceHolder->SetText("Type here to chat on " + name + "...");
    }
}

}  // namespace ui
