#pragma once

namespace world {

// The options panel's switch that hides skill effects; effects show while there is no panel.
// Apart from the actors because the widget headers and the navigation headers cannot meet.
bool HideSkillEffects();

}  // namespace world
