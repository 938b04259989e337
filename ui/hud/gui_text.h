#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace ui {

// Element `index` of a UI text-table row, escaped for a rich-text label; empty when the row is
// shorter or there is no table.
std::string GuiText(const std::vector<std::string>* row, std::size_t index);
// A one-text row, escaped; empty without a table.
std::string GuiText(const std::string* text);

}  // namespace ui
