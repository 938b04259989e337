/*
 * Runs the game-data tool in process through Run and judges it by its exit code and the text it
 * writes to its two streams. The fixture works on a temporary copy of the sample data with the
 * generated files deleted, so a test that needs a whole data set runs export-all first. Most tests
 * then damage one or more files in the copy and expect check to fail with a message that names the
 * trouble. The codes seen here are 0 for success, 1 for data or names that are refused, and 2 for
 * a command line that cannot be run.
 */
#include "app/gamedata/game_data_tool.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <fstream>
#include <sstream>
#include <string>

#include "tests/models/maps/temp_folder.h"

namespace {

using namespace app;

namespace fs = std::filesystem;

const fs::path kSample = fs::path(ZOR_SOURCE_DIR) / "data";
// Has to stay relative: joining an absolute path onto data() would drop the left side and point
// outside the temporary copy.
const fs::path kGameData = fs::path("Resources") / "_ZORServer" / "Data";

// Binary mode keeps the bytes as they are for exact comparison. A file that cannot be opened reads
// as an empty string, with no error.
std::string ReadAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// Changes only the first occurrence. If the text is absent, the fatal assertion marks the test
// failed and returns from this helper alone, so the file stays as it was and the caller goes on.
void Replace(const fs::path& file, const std::string& from, const std::string& to) {
    std::string text = ReadAll(file);
    const auto at = text.find(from);
    ASSERT_NE(at, std::string::npos) << from;
    text.replace(at, from.size(), to);
    std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
}

struct Outcome {
    int code;
    std::string out, err;
};

// The arguments start with the command, without a program name.
Outcome Tool(std::vector<std::string> args) {
    std::ostringstream out, err;
    const int code = GameDataTool::Run(args, out, err);
    return {code, out.str(), err.str()};
}

// A copy of the sample data set whose generated files are removed, so the export must make them.
class GameDataToolTest : public ::testing::Test {
protected:
    void SetUp() override {
        fs::copy(kSample, data(), fs::copy_options::recursive);
        // The paths are collected first and removed afterwards, because deleting entries during
        // the walk leaves it unspecified what the iterator still visits.
        for (const auto& entry : fs::recursive_directory_iterator(data() / kGameData))
            if (entry.is_regular_file())
                generated.push_back(fs::relative(entry.path(), data()));
        // With an empty list, the comparison loop of the export test would pass without looking at
        // a single file.
        ASSERT_FALSE(generated.empty());
        // Only files go; the folders stay, since the exports do not create their target folders.
        for (const auto& file : generated)
            fs::remove(data() / file);
    }
    fs::path data() const { return dir.path() / "data"; }

    ZorTest::TempFolder dir;
    // Relative to data(), so that one entry can be joined both to the copy and to kSample.
    std::vector<fs::path> generated;
};

TEST_F(GameDataToolTest, ExportThenCheckRebuildsTheSampleData) {
    // The bare copy must fail first; this shows that the later pass is due to the export.
    const auto check0 = Tool({"check", data().string()});
    EXPECT_EQ(check0.code, 1);

    const auto exported = Tool({"export-all", data().string()});
    ASSERT_EQ(exported.code, 0) << exported.err;
    // Every generated file of the sample set is made again. The map files come back byte for
    // byte from their sources; the definition tables follow their records' forms, which grow.
    for (const auto& file : generated) {
        // Checked before the contents, because ReadAll would turn a missing file into an empty
        // string.
        ASSERT_TRUE(fs::exists(data() / file)) << file;
        // For example, GLogic/Level/Greenvale.json counts through its parent folder and
        // Map/Greenvale.obj through its extension, while GLogic/crow.json matches nothing and only
        // has to exist.
        const bool mapFile =
            file.extension() == ".obj" || file.parent_path().filename() == "Level" ||
            file.filename() == "maplist.json" || file.filename() == "exptable.json";
        if (mapFile) {
            EXPECT_EQ(ReadAll(data() / file), ReadAll(kSample / file))
                << file << " differs from its sources: run \"gamedata export-all data\"";
        }
    }
    // The client's own assets and the engine's members stay out of the server's files.
    const fs::path glogic = data() / kGameData / "GLogic";
    // The file is relative to the GLogic folder. Most keys carry their JSON quotes so that they
    // match a whole name; Grey Wolf has none and may not appear inside any longer text either.
    struct Absent {
        const char* file;
        const char* key;
    } absent[] = {
        {"crow.json", "\"IconSource\""},
        {"crow.json", "\"skinFile\""},
        {"crow.json", "\"talkFile\""},
        {"maplist.json", "\"bgmFile\""},
        {"maplist.json", "\"loadingImage\""},
        {"Level/WhisperWoods.json", "\"name\""},
        {"Level/WhisperWoods.json", "Grey Wolf"},
    };
    for (const Absent& a : absent)
        EXPECT_EQ(ReadAll(glogic / a.file).find(a.key), std::string::npos) << a.file << a.key;
    // A key that must be present, so the absences above cannot come from an empty crow.json.
    EXPECT_NE(ReadAll(glogic / "crow.json").find("\"GetMobNpcObjectList\""), std::string::npos);

    const auto check = Tool({"check", data().string()});
    EXPECT_EQ(check.code, 0) << check.err;
    EXPECT_NE(check.out.find("Check passed."), std::string::npos);
    EXPECT_NE(check.out.find("Whisper Woods (3/0): 2 gates, 3 spawns"), std::string::npos)
        << check.out;

    const auto imported = Tool({"import", data().string(), "Greenvale"});
    EXPECT_EQ(imported.code, 0) << imported.err;
    EXPECT_NE(imported.out.find("3 maps in the catalogue"), std::string::npos);
}

TEST_F(GameDataToolTest, CheckFindsBrokenData) {
    ASSERT_EQ(Tool({"export-all", data().string()}).code, 0);
    const fs::path level = data() / kGameData / "GLogic" / "Level";
    // Each case swaps the first match of from for to and expects reported in the error stream.
    // Changing MainId from 3 to 9 makes the gate lead to map 9/0. The item case inserts a new
    // record at the front of the list, which is why the reported path has index 0; its trailing
    // comma keeps the records after it valid.
    struct Case {
        fs::path file;
        std::string from, to, reported;
    } cases[] = {
        {level / "Greenvale.json", "\"MainId\": 3", "\"MainId\": 9",
         "leads to map 9/0, which is not in the catalogue"},
        {level / "EmberCaves.json", "\"gateID\": 1", "\"gateID\": 256",
         "Invalid Level File for Map: Ember Caves. Main Error: "},
        {data() / kGameData / "GLogic" / "maplist.json", "\"levelFile\": \"Greenvale\"",
         "\"levelFile\": \"../Greenvale\"",
         "Invalid Level File for Map: Greenvale. Main Error: The level file name '../Greenvale' "
         "holds a path separator"},
        {data() / kGameData / "Map" / "EmberCaves.obj", "f 1//1", "f 99//1",
         "mesh EmberCaves.obj line"},
        // Every item definition is read, not only the file's syntax.
        {data() / kGameData / "GLogic" / "item.json", "\"GetItemObjectsList\": [",
         "\"GetItemObjectsList\": [{\"damage\": {\"Min\": -5}},",
         "item.json: '" + (data() / kGameData / "GLogic" / "item.json").string() +
             "': $.GetItemObjectsList[0].damage.Min"},
        {data() / kGameData / "GLogic" / "defaultcharset.json", "\"maxItemAge\": 60",
         "\"maxItemAge\": -60", "defaultcharset.json: "},
    };
    for (const Case& c : cases) {
        // Kept so that the file can be put back after the case, and no error carries over into the
        // next one.
        const std::string original = ReadAll(c.file);
        Replace(c.file, c.from, c.to);
        const auto check = Tool({"check", data().string()});
        EXPECT_EQ(check.code, 1) << c.reported;
        EXPECT_NE(check.err.find(c.reported), std::string::npos) << check.err;
        // The temporary stream is closed at the end of this statement, so the whole text is on
        // disk before the next check.
        std::ofstream(c.file, std::ios::binary | std::ios::trunc) << original;
    }
    // Passing again proves that every file was restored and that each failure came from its own
    // edit.
    EXPECT_EQ(Tool({"check", data().string()}).code, 0);
}

// A mesh without normals is exported with normal indices on its faces; the check accepts it.
TEST_F(GameDataToolTest, CheckAcceptsTheExportOfAMeshWithoutNormals) {
    ASSERT_EQ(Tool({"export-all", data().string()}).code, 0);
    // The same text that ObjMeshWriter gives for its one-triangle mesh without normals, here under
    // the name Ground: no vn lines, yet the face refers to normals 1 to 3.
    std::ofstream(data() / kGameData / "Map" / "Greenvale.obj", std::ios::trunc)
        << "# Object: Ground\nv -1.000000 2.000000 3.000000\nv -4.000000 5.000000 6.000000\n"
           "v -7.000000 8.000000 9.000000\nf 1//1 2//2 3//3\n";
    const auto check = Tool({"check", data().string()});
    EXPECT_EQ(check.code, 0) << check.err;
}

TEST_F(GameDataToolTest, CheckFailsOnAnEmptyCatalogue) {
    ASSERT_EQ(Tool({"export-all", data().string()}).code, 0);
    // Well-formed JSON with an empty list, so the failure comes from the rule on the catalogue and
    // not from parsing.
    std::ofstream(data() / kGameData / "GLogic" / "maplist.json", std::ios::trunc)
        << R"({"map": []})";
    const auto check = Tool({"check", data().string()});
    EXPECT_EQ(check.code, 1);
    EXPECT_NE(check.err.find("maplist.json: The map catalogue holds no map."), std::string::npos)
        << check.err;
    EXPECT_EQ(check.out.find("Check passed."), std::string::npos);
}

// Only regular files are data: a folder is reported as one, and a FIFO is not waited on.
TEST_F(GameDataToolTest, CheckRefusesFoldersAndFifosInPlaceOfDataFiles) {
    ASSERT_EQ(Tool({"export-all", data().string()}).code, 0);
    const fs::path glogic = data() / kGameData / "GLogic";
    // The file has to go first, since neither a folder nor a FIFO can be created under a name that
    // is taken.
    fs::remove(glogic / "skill.json");
    fs::create_directory(glogic / "skill.json");
    fs::remove(glogic / "crow.json");
    // Nothing ever writes to this FIFO, so an ordinary blocking open for reading would hang the
    // test.
    ASSERT_EQ(mkfifo((glogic / "crow.json").c_str(), 0600), 0);
    fs::remove(data() / kGameData / "Map" / "Greenvale.obj");
    ASSERT_EQ(mkfifo((data() / kGameData / "Map" / "Greenvale.obj").c_str(), 0600), 0);

    // One run has to report all three bad entries, so the check must carry on after the first.
    const auto check = Tool({"check", data().string()});
    EXPECT_EQ(check.code, 1);
    EXPECT_NE(check.err.find("skill.json: Could not read the file '" +
                             (glogic / "skill.json").string() + "': it is a directory."),
              std::string::npos)
        << check.err;
    EXPECT_NE(check.err.find("crow.json: Could not read the file '" +
                             (glogic / "crow.json").string() + "': it is not a regular file."),
              std::string::npos)
        << check.err;
    EXPECT_NE(check.err.find("mesh Greenvale.obj unreadable"), std::string::npos) << check.err;
}

TEST_F(GameDataToolTest, RefusesBadCommandsAndSceneNames) {
    // Code 2 covers no command, an unknown command, and a command that lacks its scene name.
    EXPECT_EQ(Tool({}).code, 2);
    EXPECT_EQ(Tool({"frobnicate", data().string()}).code, 2);
    EXPECT_EQ(Tool({"export-level", data().string()}).code, 2);
    const auto escape = Tool({"export-level", data().string(), "../Greenvale"});
    EXPECT_EQ(escape.code, 1);
    EXPECT_NE(escape.err.find("holds a path separator"), std::string::npos) << escape.err;
    // This name is well formed but has no asset, so it gets past the separator rule and fails at
    // the lookup.
    const auto missing = Tool({"export-mesh", data().string(), "Nowhere"});
    EXPECT_EQ(missing.code, 1);
    EXPECT_NE(missing.err.find("No data asset"), std::string::npos) << missing.err;
    // The exports need their target folders, as the editor's do.
    fs::remove_all(data() / kGameData / "Map");
    const auto noFolder = Tool({"export-mesh", data().string(), "Greenvale"});
    EXPECT_EQ(noFolder.code, 1);
}

}  // namespace
