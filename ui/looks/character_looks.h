#pragma once

#include "engine/core/game_object.h"
#include "engine/core/object_template.h"

namespace ui {

// A selection preview template with its look components: the preview's dressing and its bare
// body, which the selection screen drives.
engine::ObjectTemplate WithPreviewLooks(engine::ObjectTemplate preview);

// The looks of a character in the world: the own player's (`own`) or another player's. Adds
// only what the object's template did not bring.
void AddCharacterLooks(engine::GameObject& character, bool own);

}  // namespace ui
