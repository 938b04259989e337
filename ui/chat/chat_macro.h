#pragma once

#include <memory>

#include "engine/core/ref.h"
#include "engine/ui/input_field.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_behaviour.h"
#include "ui/chat/macro_chat_data_list.h"

namespace ui {

// One quick-chat button: a tap sends its text, a hold of at least `holdDuration` edits it.
class ChatMacro : public engine::UIBehaviour {
public:
    std::shared_ptr<MacroChatData> buttonData;
    engine::Ref<engine::Label> buttonText;
    engine::Ref<engine::InputField> inputField;
    engine::Ref<engine::InputField> ChatInputField;
    float holdDuration = 1.0f;
    float holdStartTime = 0.0f;
    bool isBeingEdited = false;

    void Awake() override;

    void OnButtonClick();
    void OnEndEdit(const std::string& text);

    bool HandlesEvent(engine::EventTriggerType type) const override;
    void OnPointerDown(engine::PointerEventData&) override;
    void OnPointerUp(engine::PointerEventData&) override;
};

}  // namespace ui
