#pragma once

#include "engine/core/game_object.h"
#include "ui/chat/zor_filter.h"
#include "ui/hud/ui_hud_functions.h"

namespace ui {

// The chat of the gameplay interface, added to the HUD: the chat components on "Chat" (send
// path and bubbles, word filter, gesture list, command check); in the chat section the log
// "ChatLog" with the seven channel tabs under "ChatContainer", the channel selector "Channel"
// with "ChannelLeft", "ChannelRight" and "QuickEmote", and one "Macro<i>" button per chat
// macro; the mini chat "MiniChat/Lines" in the main view; the game-master panel's widgets in
// the admin panel. Registers the chat line template.
void BuildChat(UIHUDFunctions& hud);

// The word filter with the shipped lists on `object` (also the character names' filter).
ZorFilter& AddWordFilter(engine::GameObject& object);

}  // namespace ui
