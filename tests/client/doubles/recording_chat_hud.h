#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "ui/chat/i_chat_hud.h"

namespace doubles {

// The HUD panels the chat opens, as a journal.
class RecordingChatHud : public engine::Component, public ui::IChatHud {
public:
    std::vector<std::string> calls;
    void OpenChatBox() override { calls.push_back("OpenChatBox"); }
    void OpenAdminPanel() override { calls.push_back("OpenAdminPanel"); }
};

}  // namespace doubles
