#pragma once

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "models/definitions/item_database_source.h"

namespace app {

// The developer's game-data tool: the editor's export and import commands over a data folder.
//
//   check <data>                 every game-data file loads; every gate leads to a catalogued map
//   export <data>                the six data tables from the editor's data assets
//   export-level <data> <scene>  the scene's level file from its authoring scene
//   export-mesh <data> <scene>   the scene's ground mesh as OBJ
//   export-all <data>            the tables, then the level file and mesh of every catalogued map
//   import <data> <scene>        reads the catalogue and the scene's level file back
class GameDataTool {
public:
    // Returns the process exit code; never throws.
    static int Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

    // Where the editor's data assets and authoring meshes live, below "Resources".
    static constexpr const char* ItemDatabasePath =
        ZOR::Mobile::GameEntitiesDTM::ItemDatabaseSource::Path;
    static constexpr const char* SkillDatabasePath = "_ZORClient/Database/SkillDatabase";
    static constexpr const char* CrowDatabasePath = "Database/CrowDatabase";
    static constexpr const char* MapListPath = "_ZORClient/Database/MapList";
    static constexpr const char* DefaultCharsetPath = "_ZORClient/Database/DefaultCharset";
    static constexpr const char* ExpTablePath = "_ZORClient/Database/ExpTable";
    static constexpr const char* MapMeshFolder = "_ZORClient/Data/MapMesh/";

    // Each returns the number of problems found and reports them on err.
    static int Check(const std::filesystem::path& dataFolder, std::ostream& out, std::ostream& err);
    static void ExportTables(const std::filesystem::path& dataFolder, std::ostream& out);
    static void ExportLevel(const std::filesystem::path& dataFolder, const std::string& scene,
                            std::ostream& out);
    static void ExportMesh(const std::filesystem::path& dataFolder, const std::string& scene,
                           std::ostream& out);
    static int Import(const std::filesystem::path& dataFolder, const std::string& scene,
                      std::ostream& out, std::ostream& err);
};

}  // namespace app
