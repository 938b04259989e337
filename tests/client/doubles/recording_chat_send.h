/*
 * Stands in for the chat send path: no command is run and no chat goes out. Its state is the
 * current channel and whisper name, which setters or the test change and getters return.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "ui/chat/i_chat_send.h"
#include "world/registry/unit.h"

namespace doubles {

// The chat send path: a journal of its calls, a selectable channel and whisper name.
class RecordingChatSend : public engine::Component, public ui::IChatSend {
public:
    std::vector<std::string> calls;
    ChatType channel = ChatType::General;
    std::string whisperName;
    // What the command check answers.
    bool passes = true;

    // Journals the input's text and leaves the field as it was. The answer comes from passes,
    // whatever the text says.
    bool Command(engine::InputField& input) override {
        calls.push_back("Command " + input.text());
        return passes;
    }
    void AddChat(const std::string& text, world::Unit& unit, ChatType type) override {
        calls.push_back("AddChat " + text + " from " + std::to_string(unit.unitID) + " on " +
                        ZOR::Mobile::Enumerators::ToString(type));
    }
    ChatType chatType() const override { return channel; }
    void SetWhisperSection() override {
        calls.push_back("SetWhisperSection");
        // Switches the channel too, so a later chatType call answers Whisper.
        channel = ChatType::Whisper;
    }
    std::string whisperChatName() const override { return whisperName; }
    void SetWhisperChatName(std::string name) override { whisperName = std::move(name); }
};

}  // namespace doubles
