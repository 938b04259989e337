#pragma once

namespace frontend {

// Registers every front-end scene by its name; "Init" is the first of the build.
void RegisterFrontEndScenes();

}  // namespace frontend
