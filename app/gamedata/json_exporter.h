#pragma once

#include <filesystem>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"

namespace app {

// Authoring tool: writes the six data tables and the active scene's level file into the
// game-data folder.
class JSONExporter : public engine::Component {
public:
    static engine::Ref<JSONExporter> instance;

    engine::Ref<engine::GameObject> glogic;   // carries the six table holders
    engine::Ref<engine::GameObject> levFile;  // carries the level components

    void Awake() override;
    void OnValidate();

    // Throws when a holder is missing or a file cannot be written.
    void ExportToJson();
    void ExportToJsonLev();

    // The game-data folder of the application's data folder.
    static std::filesystem::path GameDataFolder();
};

}  // namespace app
