#pragma once

#include <string>

#include "engine/ui/input_field.h"
#include "net/component_slot.h"
#include "protocol/messages/enums/chat_type.h"

namespace world {
class Unit;
}

namespace ui {

// The chat's send path as the HUD's chat input uses it: the command check, the line itself,
// the channel selector and the remembered whisper name.
class IChatSend {
public:
    using ChatType = ZOR::Mobile::Server::Shared::Enums::ChatType;

    virtual ~IChatSend() = default;
    // False when the input was a command (or refused); the input is cleared where needed.
    virtual bool Command(engine::InputField& input) = 0;
    virtual void AddChat(const std::string& text, world::Unit& unit, ChatType channel) = 0;
    virtual ChatType chatType() const = 0;
    virtual void SetWhisperSection() = 0;
    virtual std::string whisperChatName() const = 0;
    // Another player chosen as target: the next whisper goes to that name.
    virtual void SetWhisperChatName(std::string name) = 0;

    static inline net::ComponentSlot<IChatSend> Instance;
};

}  // namespace ui
