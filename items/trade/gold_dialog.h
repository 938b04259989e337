#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace items {

// The gold typed into a dialog: every "," dropped, a blank text read as 0. Nothing for a text
// that is not a whole number, or for a negative amount.
std::optional<std::int64_t> ReadGoldAmount(std::string_view text);

// The shared dialog asking for gold, with its input field and the captions MODAL_BUTTON[0]
// (yes) and [3] (no). Yes hands a readable amount on; no, or an unreadable text, does nothing.
void AskGold(const std::string& message, std::function<void(std::int64_t)> onAmount);

}  // namespace items
