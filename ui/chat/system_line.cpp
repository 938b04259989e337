/*
 * Passes a notice to the chat display and, in the second function, to the HUD feedback line too;
 * each target is skipped on its own when its slot is empty.
 */
#include "ui/chat/system_line.h"

#include "ui/chat/i_head_chat_display.h"
#include "ui/hud/i_hud_hub.h"

namespace ui {

namespace {

constexpr std::uint16_t SystemSender = 0xFFFF;

}  // namespace

void SystemLine(const std::string& line, std::string_view colour) {
    if (IHeadChatDisplay* chat = IHeadChatDisplay::Instance.get())
        chat->ChatDisplay(SystemSender, "", line, colour);
}

void SystemLineAndFeedback(const std::string& line, std::string_view colour) {
    SystemLine(line, colour);
    if (IHudHub* hub = IHudHub::Instance.get())
        hub->MessageFeedback(line, colour);
}

}  // namespace ui
