/*
 * Turns UI table text into label text, testing pointer and index first so that missing entries
 * become empty strings.
 */
#include "ui/hud/gui_text.h"

#include "engine/ui/markup.h"

namespace ui {

std::string GuiText(const std::vector<std::string>* row, std::size_t index) {
    return row && index < row->size() ? engine::EscapeMarkup((*row)[index]) : std::string();
}

std::string GuiText(const std::string* text) {
    return text ? engine::EscapeMarkup(*text) : std::string();
}

}  // namespace ui
