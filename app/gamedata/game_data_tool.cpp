/*
 * Checks, exports and imports the game data of one data folder from the command line. Run picks
 * the command and turns exceptions into exit status 1. Check works on the files alone, while the
 * exports and the import each bring up an engine runtime for the length of the call and leave the
 * main work to components on scene objects. Their order is fixed: the runtime first, then the
 * objects and their data, and only then the component's export or load call.
 */
#include "app/gamedata/game_data_tool.h"

#include <exception>
#include <fstream>
#include <sstream>
#include <type_traits>

#include "app/gamedata/json_exporter.h"
#include "app/gamedata/map_world_mesh.h"
#include "app/gamedata/table_holder.h"
#include "app/gamedata/world_obj_exporter.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_manager.h"
#include "engine/core/transform.h"
#include "engine/platform/application.h"
#include "models/assets/crow_scrpt_table.h"
#include "models/assets/default_charset.h"
#include "models/assets/experience_table.h"
#include "models/assets/json_asset_loader.h"
#include "models/character/default_char_set.h"
#include "models/character/exp_table_model.h"
#include "models/constants/file_define.h"
#include "models/data/item_root_json.h"
#include "models/data/shared_records_json.h"
#include "models/definitions/crow_root.h"
#include "models/definitions/item_scpt_table.h"
#include "models/definitions/skill_root.h"
#include "models/definitions/skill_scrpt_table.h"
#include "models/helpers/file_helper.h"
#include "models/items/item_root.h"
#include "models/maps/map_files.h"
#include "world/maps/json_importer.h"
#include "world/maps/maplist.h"
#include "world/scenes/level_builder.h"

namespace app {

using namespace world;

namespace fs = std::filesystem;
namespace GM = ZOR::Mobile::GameModels;
namespace Json = ZOR::Mobile::Json;
using ZOR::Mobile::Constants::FileDefine;
using ZOR::Mobile::GameEntitiesDTM::ItemDatabaseObject;
using ZOR::Mobile::GameEntitiesDTM::ItemDatabaseSource;
using ZOR::Mobile::GameEntitiesDTM::ItemObject;
using ZOR::Mobile::GameEntitiesDTM::ItemScptTable;
using ZOR::Mobile::GameEntitiesDTM::SkillDatabaseObject;
using ZOR::Mobile::GameEntitiesDTM::SkillObject;
using ZOR::Mobile::GameEntitiesDTM::SkillScrptTable;

namespace {

// The editor's skill database asset, where the database type carries no JSON form.
struct SkillDatabaseSource : engine::DataAsset {
    std::vector<std::shared_ptr<SkillObject>> skillObjectList;
    // The JSON key is given apart from the member pointer, so renaming the member need not change
    // the file's form.
    static auto JsonProperties() {
        return std::tuple{Json::Member("skillObjectList", &SkillDatabaseSource::skillObjectList)};
    }
};

std::shared_ptr<ItemDatabaseObject> LoadItemDatabase() {
    return GM::JsonAssetLoader::Load<ItemDatabaseSource>(GameDataTool::ItemDatabasePath)
        ->ToDatabase();
}

std::shared_ptr<SkillDatabaseObject> LoadSkillDatabase() {
    auto db = std::make_shared<SkillDatabaseObject>();
    // The list is copied as shared pointers, so the skills stay alive whatever becomes of the
    // source object they were read into.
    db->skillObjectList =
        GM::JsonAssetLoader::Load<SkillDatabaseSource>(GameDataTool::SkillDatabasePath)
            ->skillObjectList;
    return db;
}

// An engine of its own for each command, reading the given data folder.
struct ToolRuntime {
    // runtime_ is a member and so is built before this body runs; the data path is set with the
    // runtime in place.
    explicit ToolRuntime(const fs::path& dataFolder) {
        engine::Application::SetDataPath(dataFolder.string());
    }
    engine::Runtime runtime_;
};

// A scene name becomes part of file paths.
void RequireSceneName(const std::string& scene) {
    if (scene.empty() || !GM::MapFiles::IsSafeLevelFileName(scene))
        throw std::runtime_error(GM::MapFiles::UnsafeLevelFileNameMessage("scene name", scene));
}

// Makes an empty scene of that name the active one, as the editor has the map scene open.
void OpenScene(const std::string& scene, const engine::SceneManager::Builder& build) {
    RequireSceneName(scene);
    // The builders of ExportLevel and ExportMesh capture locals by reference, so the scene may
    // only be built while the calling function still runs.
    engine::SceneManager::Register(scene, build);
    engine::SceneManager::LoadScene(scene);
    // LoadScene's outcome is judged by the name of the active scene, which must be the one just
    // asked for.
    if (engine::SceneManager::GetActiveScene().name() != scene)
        throw std::runtime_error("The scene '" + scene + "' did not open.");
}

// Returns 1 for a table that fails and 0 otherwise, so that Check can add the results up. A type
// with a JSON description is read into a T; for any other type the text is only parsed, which
// proves valid JSON but says nothing of its content.
template <typename T>
int CheckTable(const fs::path& folder, std::string_view fileName, std::ostream& out,
               std::ostream& err) {
    const fs::path path = folder / std::string(fileName);
    std::string message;
    if constexpr (Json::DescribedRecord<T>) {
        auto result = ZOR::Mobile::Helper::FileHelper::ReadJsonFile<T>(path);
        if (!result.Succcess)
            message = result.Message;
    } else {
        try {
            Json::JsonSerializer::Parse(ZOR::Mobile::Helper::FileHelper::ReadAllText(path));
        } catch (const std::exception& e) {
            message = e.what();
        }
    }
    if (!message.empty()) {
        err << fileName << ": " << message << '\n';
        return 1;
    }
    out << fileName << ": loads\n";
    return 0;
}

// Problems of an OBJ mesh: unreadable lines and face indices outside the vertex list.
std::string CheckObj(const fs::path& path) {
    std::error_code ec;
    // With an error code passed in, exists returns false where it would otherwise throw, so a path
    // that cannot be examined is reported as missing.
    if (!fs::exists(path, ec))
        return "missing";
    std::istringstream in;
    try {
        in.str(ZOR::Mobile::Helper::FileHelper::ReadAllText(path));
    } catch (const std::exception& e) {
        return std::string("unreadable: ") + e.what();
    }
    // The counts grow as the file is read, so a face may only refer to what stands above it: after
    // three "v" lines index 3 passes and 4 does not. Indices start at 1, and the negative,
    // relative ones that OBJ allows are refused.
    long vertices = 0, normals = 0, faces = 0;
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        std::istringstream words(line);
        std::string kind;
        // A blank line leaves kind empty and, like a line starting with #, is passed over.
        words >> kind;
        if (kind == "v") {
            ++vertices;
        } else if (kind == "vn") {
            ++normals;
        } else if (kind == "f") {
            ++faces;
            std::string corner;
            int corners = 0;
            while (words >> corner) {
                ++corners;
                // "7//3" gives v = 7 and n = 3. A corner without "//" goes to stol whole, which
                // reads the vertex from its start, and no normal is checked.
                const auto slash = corner.find("//");
                long v = 0, n = 0;
                try {
                    v = std::stol(corner.substr(0, slash));
                    if (slash != std::string::npos)
                        n = std::stol(corner.substr(slash + 2));
                } catch (const std::exception&) {
                    return "line " + std::to_string(number) + " is not a face";
                }
                // A mesh without normals is exported with normal indices all the same.
                const bool badNormal =
                    slash != std::string::npos && (n < 1 || (normals > 0 && n > normals));
                // With 8 normals read so far, a normal index of 8 passes and 9 fails; with none
                // read, any index from 1 up passes.
                if (v < 1 || v > vertices || badNormal)
                    return "line " + std::to_string(number) + " refers to a missing vertex";
            }
            if (corners != 3)
                return "line " + std::to_string(number) + " is not a triangle";
        } else if (!kind.empty() && kind[0] != '#') {
            return "line " + std::to_string(number) + " is not understood";
        }
    }
    if (faces == 0)
        return "holds no triangle";
    // An empty text means that the mesh passed; Check counts anything else as one problem.
    return {};
}

}  // namespace

// Reports each problem to err, carries on where it can and returns the number found. The tables
// are checked one by one; the maps are then followed from the catalogue to their level, gates and
// mesh.
int GameDataTool::Check(const fs::path& dataFolder, std::ostream& out, std::ostream& err) {
    const fs::path folder = GM::MapFiles::GameDataFolder(dataFolder);
    int problems = 0;
    problems += CheckTable<ZOR::Mobile::GameModels::Item::ItemRoot>(
        folder, FileDefine::ItemsFilename, out, err);
    problems += CheckTable<GM::SkillRoot>(folder, FileDefine::SkillFilename, out, err);
    problems += CheckTable<GM::CrowRoot>(folder, FileDefine::CrowFilename, out, err);
    problems += CheckTable<GM::DefaultCharSet>(folder, FileDefine::LogicDefaultFilename, out, err);
    problems += CheckTable<GM::EXPTableModel>(folder, FileDefine::ExpTableFilename, out, err);

    auto catalogue = GM::MapFiles::ReadCatalogue(folder);
    if (!catalogue.Succcess) {
        err << FileDefine::MapListFilename << ": " << catalogue.Message << '\n';
        // Without the catalogue there are no maps to follow, so the check ends here with this
        // failure added to those of the tables.
        return problems + 1;
    }
    std::vector<GM::Map>& maps = catalogue.Data->Map;
    out << FileDefine::MapListFilename << ": " << maps.size() << " maps\n";
    // The importer refuses an empty catalogue; so does the check.
    if (maps.empty()) {
        err << FileDefine::MapListFilename << ": The map catalogue holds no map.\n";
        ++problems;
    }
    for (GM::Map& map : maps) {
        auto level = GM::MapFiles::ReadLevel(folder / "Level", map.LevelFile);
        if (!level.Succcess) {
            err << GM::MapFiles::InvalidLevelMessage(map, level.Message) << '\n';
            ++problems;
            // A map without a readable level also skips the mesh check and its summary line, so it
            // adds exactly one problem.
            continue;
        }
        // The level data moves into the map here. This has to come before the gate check, which
        // reads it through map.MapInfo.
        GM::MapFiles::AttachLevel(map, std::move(*level.Data));
        size_t gateCount = 0;
        if (const auto& gates = map.MapInfo->GateList) {
            gateCount = gates->EditGate.size();
            for (const GM::Gate& gate : gates->EditGate) {
                // The gate logic finds the destination by (main id, 0).
                const GM::SNativeID destination(gate.ToMapId.MainId, 0);
                // The whole catalogue is searched, so a gate may lead to a map further down the
                // list or to one whose level did not load.
                if (!GM::MapFiles::FindMap(maps, destination)) {
                    // A char-sized integer would be streamed as a character; int{} makes the
                    // gate's id print as a number.
                    err << map.ToString() << ": gate " << int{gate.GateIdName.GateID}
                        << " leads to map " << destination.ToString()
                        << ", which is not in the catalogue\n";
                    ++problems;
                }
            }
        }
        const std::string mesh =
            CheckObj(GM::MapFiles::MapMeshFolder(dataFolder) / (map.LevelFile + ".obj"));
        if (!mesh.empty()) {
            err << map.ToString() << ": mesh " << map.LevelFile << ".obj " << mesh << '\n';
            ++problems;
        }
        out << map.ToString() << ": " << gateCount << " gates, " << map.CrowsCount << " spawns\n";
    }
    return problems;
}

void GameDataTool::ExportTables(const fs::path& dataFolder, std::ostream& out) {
    ToolRuntime tool(dataFolder);
    auto* glogic = engine::GameObject::Create("GLogic");
    // The holder is switched on only after every table has its database, so no table becomes
    // active without its data. Add new tables before that point too.
    glogic->SetActive(false);
    AddTable<ItemScptTable>(*glogic).database = LoadItemDatabase();
    AddTable<SkillScrptTable>(*glogic).database = LoadSkillDatabase();
    AddTable<GM::CrowScrptTable>(*glogic).database =
        GM::JsonAssetLoader::Load<GM::MobNpcDatabaseObject>(CrowDatabasePath);
    AddTable<Maplist>(*glogic).mapList = GM::JsonAssetLoader::Load<GM::MaplistObject>(MapListPath);
    AddTable<GM::ExperienceTable>(*glogic).database =
        GM::JsonAssetLoader::Load<GM::ExperienceTableObject>(ExpTablePath);
    AddTable<GM::DefaultCharset>(*glogic).defaultCharset =
        GM::JsonAssetLoader::Load<GM::DefaultCharsetObject>(DefaultCharsetPath);
    glogic->SetActive(true);
    // The export writes the assets; the constants record must still build from them.
    if (!GM::DefaultCharset::instance || !GM::DefaultCharset::instance->defaultCharset2)
        throw std::runtime_error("The game-logic constants do not convert; see the log.");

    auto* exporter = engine::GameObject::Create("Exporter")->AddComponent<JSONExporter>();
    // This hands the filled tables to the exporter and has to come before ExportToJson.
    exporter->glogic = engine::Ref<engine::GameObject>(glogic);
    exporter->ExportToJson();
    out << "Exported the data tables to " << JSONExporter::GameDataFolder().string() << '\n';
}

void GameDataTool::ExportLevel(const fs::path& dataFolder, const std::string& scene,
                               std::ostream& out) {
    ToolRuntime tool(dataFolder);
    // The authoring scene's level: the editor keeps it in the same form as the level file.
    RequireSceneName(scene);
    // The name goes straight into a resource path, so it is checked above, before this line; the
    // check inside OpenScene would come too late for it.
    const std::string source = "_ZORClient/Levels/" + scene;
    auto text = engine::Resources::LoadText(source);
    if (!text)
        throw std::runtime_error("No authoring level at '" + source + "'.");
    const auto level = Json::JsonSerializer::Deserialize<GM::MapInfo>(*text);
    auto crows = GM::JsonAssetLoader::Load<GM::MobNpcDatabaseObject>(CrowDatabasePath);

    // The builder turns the level back into components, and a section the level lacks adds none.
    // level and crows belong to this function and outlast both the build and the export below.
    OpenScene(scene, [&](engine::Scene) {
        auto* levelObject = engine::GameObject::Create("Level");
        if (const auto& c = level.MapCondition)
            LevelBuilder::AddMapCondition(*levelObject, *c);
        if (const auto& g = level.GateList)
            LevelBuilder::AddGateList(*levelObject, *g);
        if (const auto& m = level.MapCrowList)
            LevelBuilder::AddCrowList(*levelObject, *m, crows.get());
        auto* exporter = engine::GameObject::Create("Exporter")->AddComponent<JSONExporter>();
        exporter->levFile = engine::Ref<engine::GameObject>(levelObject);
    });
    // The builder returns nothing, so the exporter is looked up by type. This relies on OpenScene
    // having built the scene by the time it returns.
    engine::Object::FindObjectOfType<JSONExporter>()->ExportToJsonLev();
    out << "Exported the level of " << scene << '\n';
}

void GameDataTool::ExportMesh(const fs::path& dataFolder, const std::string& scene,
                              std::ostream& out) {
    ToolRuntime tool(dataFolder);
    RequireSceneName(scene);
    // The mesh is loaded before the scene opens, so a failure here leaves no scene half built; the
    // component then shares it through the pointer.
    auto mesh = GM::JsonAssetLoader::Load<MapMeshObject>(std::string(MapMeshFolder) + scene);
    OpenScene(scene, [&](engine::Scene) {
        auto* world = engine::GameObject::Create("MapWorld");
        world->AddComponent<MapWorldMesh>()->mesh = mesh;
        auto* exporter = engine::GameObject::Create("Exporter")->AddComponent<WorldObjExporter>();
        exporter->mapWorld = engine::Ref<engine::GameObject>(world);
    });
    const fs::path path = engine::Object::FindObjectOfType<WorldObjExporter>()->ExportWorld();
    out << "Exported the mesh of " << scene << " to " << path.string() << '\n';
}

int GameDataTool::Import(const fs::path& dataFolder, const std::string& scene, std::ostream& out,
                         std::ostream& err) {
    ToolRuntime tool(dataFolder);
    OpenScene(scene, [](engine::Scene) {
        engine::GameObject::Create("Importer")->AddComponent<JSONImporter>();
    });
    // The importer exists only once the scene has been built, so Instance must not be read before
    // OpenScene.
    JSONImporter* importer = JSONImporter::Instance.get();
    auto result = importer->Load(JSONExporter::GameDataFolder(), "Level");
    if (!result.Succcess) {
        err << result.Message << '\n';
        return 1;
    }
    out << importer->Count() << " maps in the catalogue\n";
    // front() needs at least one map, which holds because a successful Load implies a catalogue
    // that is not empty.
    const GM::Map& first = importer->Maps().front();
    out << "Level of " << scene << " attached to " << first.ToString() << ": ";
    const auto& info = *first.MapInfo;
    out << (info.GateList ? info.GateList->EditGate.size() : 0) << " gates, " << first.CrowsCount
        << " spawns\n";
    return 0;
}

// Returns 0 on success, 1 when a command fails or Check finds problems, and 2 for wrong usage.
// Each command is matched together with its argument count.
int GameDataTool::Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    const auto usage = [&err] {
        err << "usage: gamedata check|export|export-all <data folder>\n"
               "       gamedata export-level|export-mesh|import <data folder> <scene>\n";
        return 2;
    };
    if (args.size() < 2)
        return usage();
    const std::string& command = args[0];
    const fs::path data = args[1];
    try {
        if (command == "check" && args.size() == 2) {
            const int problems = Check(data, out, err);
            if (problems == 0) {
                out << "Check passed.\n";
                return 0;
            }
            err << "Check failed: " << problems << " problem(s).\n";
            return 1;
        }
        if (command == "export" && args.size() == 2) {
            ExportTables(data, out);
            return 0;
        }
        if (command == "export-all" && args.size() == 2) {
            ExportTables(data, out);
            // The catalogue is read only after the table export has finished. Each map's LevelFile
            // then serves as the scene name for both exports, and the first one that throws ends
            // the run, leaving the files already written in place.
            auto catalogue = GM::MapFiles::ReadCatalogue(GM::MapFiles::GameDataFolder(data));
            if (!catalogue.Succcess)
                throw std::runtime_error(catalogue.Message);
            for (const GM::Map& map : catalogue.Data->Map) {
                ExportLevel(data, map.LevelFile, out);
                ExportMesh(data, map.LevelFile, out);
            }
            return 0;
        }
        if (args.size() == 3) {
            if (command == "export-level") {
                ExportLevel(data, args[2], out);
                return 0;
            }
            if (command == "export-mesh") {
                ExportMesh(data, args[2], out);
                return 0;
            }
            if (command == "import")
                return Import(data, args[2], out, err);
        }
    } catch (const std::exception& e) {
        err << command << ": " << e.what() << '\n';
        return 1;
    }
    // Reached by an unknown command and by a known one with the wrong number of arguments, such as
    // "check" with a scene.
    return usage();
}

}  // namespace app
