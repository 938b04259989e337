/*
 * Holds the scene names that start-up code passes to load calls and compares with open scenes, so
 * spelling must match exactly.
 */
#pragma once

namespace frontend::SceneNames {

inline constexpr const char* Init = "Init";
inline constexpr const char* ClientLoginTemp = "ClientLoginTemp";
inline constexpr const char* ServerEntry = "ServerEntry";
inline constexpr const char* CharacterSelection = "CharacterSelection";
inline constexpr const char* Settings = "Settings";
inline constexpr const char* GameSessionPrompt = "GameSessionPrompt";

}  // namespace frontend::SceneNames
