#pragma once

namespace app {

// What the client program sets up before its first scene: the scene builders of the front end,
// the maps and the gameplay interface, the world's resource service and actor factory, the rule
// engines' constants and the monster table, and plain stand-in templates for the bodies that no
// data provides yet. Call with the runtime and the data folder in place.
void SetUpClient();

}  // namespace app
