#pragma once

#include "engine/core/game_object.h"

namespace ui {

// The parts of the gameplay interface that the HUD's services stand on, added under its root
// once the HUD is built: the hub's side for the item containers with the loot icon
// "HUD/LootIcon", the target panel, the chat and the options panel
// ("Options", opened and closed by the HUD's "OptionsButton" and the panel's "Close").
void AddGameplayPanels(engine::GameObject& root);

// The options screen of the login scene: root "Settings" with the panel shown and "Back",
// which removes the scene again.
void BuildSettingsScene();

}  // namespace ui
