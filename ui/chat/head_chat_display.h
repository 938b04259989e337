#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/task.h"
#include "ui/chat/i_chat_send.h"
#include "ui/chat/i_head_chat_display.h"
#include "ui/hud/game_connection.h"

namespace world {
class Unit;
}

namespace ui {

// The chat's send path, its log lines in the chat tabs and the mini chat, the speech bubbles
// over heads and the remembered whisper name.
class HeadChatDisplay : public engine::Component, public IHeadChatDisplay, public IChatSend {
public:
    static constexpr std::uint16_t NoBubble = 0xFFFF;
    static constexpr double BubbleSeconds = 10.0;
    // Lines a tab keeps; the oldest go first.
    static constexpr std::size_t MaxLines = 200;
    static constexpr const char* ChatContainerTag = "ChatContainer";
    static constexpr const char* MiniChatContainerTag = "MiniChatContainer";

    static inline engine::Ref<HeadChatDisplay> instance;

    std::shared_ptr<IGameConnection> connection = IGameConnection::Client();

    void Awake() override;

    // True when a request was sent.
    bool AddChat(world::Unit& unit, const std::string& text, ChatType channel);
    void ChatDisplay(std::uint16_t id, const std::string& message, const std::string& line,
                     std::string_view colour) override;
    void DisplayChatMessage(const std::string& line, std::string_view colour) override;

    const std::string& GetWhisperChatName() const { return whisperChatName_; }
    void SetWhisperChatName(std::string name) override { whisperChatName_ = std::move(name); }
    // The character name of the unit on the object, or the empty text.
    void SetWhisperChatName(const engine::GameObject* object);

    // The HUD's chat input.
    bool Command(engine::InputField& input) override;
    void AddChat(const std::string& text, world::Unit& unit, ChatType channel) override {
        AddChat(unit, text, channel);
    }
    ChatType chatType() const override;
    void SetWhisperSection() override;
    std::string whisperChatName() const override { return whisperChatName_; }

private:
    engine::Task HideBubble(engine::Ref<engine::GameObject> head, std::uint16_t id);
    void Send(const std::string& message, ChatType channel, const std::string& targetName);
    void AddLine(engine::GameObject* tab, const std::string& line, std::string_view colour);

    // The remembered whisper target (its accessor's name is taken by the HUD's interface).
    std::string whisperChatName_;
    std::map<std::uint16_t, engine::TaskHandle> bubbleTasks_;
};

}  // namespace ui
