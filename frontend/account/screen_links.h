#pragma once

#include <string>

namespace frontend {

// The settings and outside-link buttons every front-end screen carries.
// Adds "Settings" over the current screen, without a loading screen.
void OpenSettingsScene();
// Opens an address of the scene data with the device's default handler.
void OpenLink(const std::string& url);

}  // namespace frontend
