/*
 * Checks how long the front end's shared data lasts and what empties it: scene loads, a restart,
 * the two clear methods and the Delete key. FillAll puts a recognisable value into each of the
 * five assets, so a later read tells a kept asset from an emptied one. The fixture tests open Init
 * first, because Data() goes through the manager's singleton.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/input/key_code.h"
#include "engine/platform/application.h"
#include "engine/platform/file_system.h"
#include "engine/platform/preferences.h"
#include "engine/testing/ui_driver.h"
#include "engine/ui/input_field.h"
#include "frontend/data/game_data_manager.h"
#include "frontend/startup/multi_scene_helper.h"
#include "frontend/web/image_loader.h"
#include "tests/client/frontend/front_end_fixture.h"
#include "tests/engine/ui_screen.h"

namespace {

using frontend::GameDataManager;

class GameDataManagerTest : public fixtures::FrontEnd {
protected:
    // Dereferences the singleton without a check, so call it only after OpenInitAndLogin.
    GameDataManager& Data() { return *GameDataManager::instance; }
    void FillAll() {
        Data().PlayerData().SetAccessToken("access");
        Data().AccountData().UpdateToken("session");
        Data().CreationData().SetCharacterClass(4);
        Data().SelectData().SetID("char-1");
        Data().TeamData().TeamScoreData["red"] = 3;
    }
    // The name is appended to filePath() without a separator, so that path has to end in one for
    // the picture to land inside the folder.
    void PutCachedImage() {
        engine::Directory::CreateDirectory(frontend::ImageLoader::filePath());
        engine::File::WriteAllText(frontend::ImageLoader::filePath() + "ABC", "picture");
    }
};

TEST_F(GameDataManagerTest, TheAssetsSurviveSceneLoadsAndTheRestart) {
    OpenInitAndLogin();
    FillAll();
    // The id is compared later instead of the address, since a new object could reuse a freed
    // one's address.
    int id = Data().GetInstanceID();
    Manager().LoadMultipleScene({"CharacterSelection"}, {"ClientLoginTemp"});
    ASSERT_TRUE(
        stepper.StepUntil([] { return engine::SceneManager::IsLoaded("CharacterSelection"); }));
    Manager().ReinitializeAllScene();
    // ClientLoginTemp was unloaded by the step above, so its return marks the restart; asking also
    // for CharacterSelection to be gone rules out a moment when both are loaded.
    ASSERT_TRUE(stepper.StepUntil(
        [] {
            return engine::SceneManager::IsLoaded("ClientLoginTemp") &&
                   !engine::SceneManager::IsLoaded("CharacterSelection");
        },
        200));
    stepper.Step();
    EXPECT_EQ(Data().GetInstanceID(), id);
    // The restart opens Init again, which could bring a second manager; a count of one shows that
    // none stays.
    EXPECT_EQ(engine::Object::FindObjectsOfType<GameDataManager>().size(), 1u);
    EXPECT_EQ(Data().PlayerData().accessToken(), "access");
    EXPECT_EQ(Data().SelectData().GetID(), "char-1");
    EXPECT_EQ(Data().TeamData().GetTeamScore("red"), 3);
}

TEST_F(GameDataManagerTest, ClearDatasEmptiesOnlyTheCharacterAssets) {
    OpenInitAndLogin();
    FillAll();
    // This handle is taken before the clear. Afterwards it still reads "char-1" while the manager
    // reads an empty id, so ClearDatas puts a new asset in place and does not blank the old one.
    // Code that holds a reference across the call keeps stale values.
    auto oldSelect = Data()._characterSelectDataSO;
    Data().ClearDatas();
    EXPECT_EQ(Data().CreationData().GetCharClass(), 0);
    EXPECT_EQ(Data().SelectData().GetID(), "");
    EXPECT_EQ(Data().SelectData().GetCharData(), nullptr);
    EXPECT_EQ(Data().PlayerData().getAccessToken(), "access");
    EXPECT_EQ(Data().AccountData().getActiveToken(), "session");
    EXPECT_EQ(Data().TeamData().GetTeamScore("red"), 3);
    // A holder of the old reference keeps the old values.
    EXPECT_EQ(oldSelect->GetID(), "char-1");
}

// Differs from ClearDatas in that the access token, the session token and the team scores go as
// well.
TEST_F(GameDataManagerTest, ClearDataEmptiesAllFive) {
    OpenInitAndLogin();
    FillAll();
    Data().ClearData();
    EXPECT_EQ(Data().PlayerData().getAccessToken(), "");
    EXPECT_EQ(Data().AccountData().getActiveToken(), "");
    EXPECT_EQ(Data().TeamData().GetTeamScore("red"), 0);
    EXPECT_EQ(Data().SelectData().GetID(), "");
}

TEST_F(GameDataManagerTest, TheAccountRecordStartsFromTheShippedAsset) {
    OpenInitAndLogin();
    EXPECT_FALSE(Data().AccountData().getAdminCredential());
}

// One row for each focus state. The name becomes the test's suffix, and wipes is the expected
// outcome, compared in negated form with what still exists.
struct DeleteKeyCase {
    const char* name;
    bool textFocused;
    bool wipes;
};

class DeleteKeyTest : public GameDataManagerTest,
                      public ::testing::WithParamInterface<DeleteKeyCase> {};

TEST_P(DeleteKeyTest, DeleteWipesPreferencesAndImagesUnlessTypingInAField) {
    OpenInitAndLogin();
    FillAll();
    engine::Preferences::SetInt("Music", 1);
    PutCachedImage();
    if (GetParam().textFocused) {
        auto& canvas = engine::testing::MakeCanvas("Canvas");
        auto& rect = engine::testing::MakeRect("Field", canvas, 0, 0, 200, 40);
        // The field has to be activated, not just present, because it is the focus that keeps
        // Delete from wiping.
        rect.gameObject().AddComponent<engine::InputField>()->ActivateInputField();
    }
    engine::testing::UiDriver(stepper).PressKey(engine::KeyCode::Delete);
    EXPECT_EQ(engine::Preferences::HasKey("Music"), !GetParam().wipes);
    EXPECT_EQ(engine::Directory::Exists(frontend::ImageLoader::filePath()), !GetParam().wipes);
    // The assets in memory keep their values either way.
    EXPECT_EQ(Data().PlayerData().accessToken(), "access");
    EXPECT_EQ(Data().SelectData().GetID(), "char-1");
}

INSTANTIATE_TEST_SUITE_P(Keys, DeleteKeyTest,
                         ::testing::Values(DeleteKeyCase{"Plain", false, true},
                                           DeleteKeyCase{"InTextField", true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Needs no scene or stepper, as the asset is a plain local object. A team without an entry reads
// as 0, and OnDisable drops the stored scores, so "blue" goes from 9 back to 0.
TEST(TeamBattleDataTest, AnUnknownTeamScoresZero) {
    frontend::TeamBattleDataSO team;
    EXPECT_EQ(team.GetTeamScore("anyone"), 0);
    team.TeamScoreData["blue"] = 9;
    team.OnDisable();
    EXPECT_EQ(team.GetTeamScore("blue"), 0);
}

}  // namespace
