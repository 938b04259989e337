#pragma once

#include <string>
#include <string_view>

namespace ui {

// A world notice in the chat log: the system sender 0xFFFF (no speech bubble), no bubble text,
// in a colour of the colour table by name. The line is rich text, escaped by the caller.
void SystemLine(const std::string& line, std::string_view colour);
// The same notice in the chat log and in the HUD feedback line.
void SystemLineAndFeedback(const std::string& line, std::string_view colour);

}  // namespace ui
