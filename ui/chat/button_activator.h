/*
 * Declares the channel selector that the other chat classes reach through the static instance.
 * They read chatType to learn where a line goes, while the two arrows and SetChatSection move the
 * selection.
 */
#pragma once

#include <cstdint>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_behaviour.h"
#include "protocol/messages/enums/chat_type.h"

namespace ui {

// The chat channel selector, with the quick-emote button shown while it is held.
class ButtonActivator : public engine::UIBehaviour {
public:
    using ChatType = ZOR::Mobile::Server::Shared::Enums::ChatType;

    static constexpr std::int32_t LastChannel = 6;
    static constexpr const char* ChatContainerTag = "ChatContainer";

    static inline engine::Ref<ButtonActivator> instance;

    ChatType chatType = ChatType::General;
    // The number behind chatType. Apply derives chatType from it, so a change must go through
    // SetChatSection or be followed by Apply, or tabs, hint and enum disagree.
    std::int32_t chatTypeEnum = 0;
    engine::Ref<engine::Button> chatTypeRight, chatTypeLeft;
    engine::Ref<engine::Label> chatTypePlaceHolder;
    bool isPressed = false;
    engine::Ref<engine::GameObject> _quickEmote;

    void Awake() override;
    void Update() override;

    void SetChatSection(std::int32_t index);
    // Whisper is the second tab, hence index 1.
    void SetWhisperSection() { SetChatSection(1); }

    bool HandlesEvent(engine::EventTriggerType type) const override;
    void OnPointerDown(engine::PointerEventData&) override { isPressed = true; }
    void OnPointerUp(engine::PointerEventData&) override { isPressed = false; }
    void OnDrag(engine::PointerEventData&) override;

private:
    void Apply();
};

}  // namespace ui
