#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/testing/stepper.h"
#include "frontend/startup/scene_loader.h"
#include "tests/client/doubles/recording_image_target.h"
#include "tests/client/doubles/recording_loader_view.h"

namespace {

using frontend::NamedPicture;
using frontend::SceneLoader;

class SceneLoaderTest : public ::testing::Test {
protected:
    SceneLoaderTest() {
        engine::SceneManager::Register("Town", [this](engine::Scene) { BuildTown(); });
        engine::SceneManager::Register(
            "Field", [](engine::Scene) { engine::GameObject::Create("FieldGround"); });
    }
    void BuildTown() {
        auto* root = engine::GameObject::Create("Loader");
        loader = root->AddComponent<SceneLoader>();
        image = engine::GameObject::Create("Image", &root->transform())
                    ->AddComponent<doubles::RecordingImageTarget>();
        auto* screen = engine::GameObject::Create("Screen", &root->transform());
        screen->SetActive(false);
        loader->loadingScreen = screen;
        loader->loadingImage = image;
        loader->loadingBarFill = bar;
        loader->loadingSprite = pictures;
    }
    static std::shared_ptr<engine::Texture2D> Picture() {
        return std::make_shared<engine::Texture2D>(1, 1, std::vector<std::uint8_t>(4));
    }

    engine::testing::Stepper stepper;
    std::vector<NamedPicture> pictures;
    std::shared_ptr<doubles::RecordingLoaderView> bar =
        std::make_shared<doubles::RecordingLoaderView>();
    SceneLoader* loader = nullptr;
    doubles::RecordingImageTarget* image = nullptr;
};

TEST_F(SceneLoaderTest, ShowsThePictureNamedAfterTheActiveScene) {
    auto town = Picture();
    pictures = {{"FieldLoader", Picture()}, {"TownLoader", town}};
    engine::SceneManager::LoadScene("Town");
    stepper.Step();
    ASSERT_EQ(image->pictures.size(), 1u);
    EXPECT_EQ(image->pictures[0], town);
}

TEST_F(SceneLoaderTest, NoMatchShowsNoPictureAndAnEmptyListLeavesTheImage) {
    pictures = {{"FieldLoader", Picture()}};
    engine::SceneManager::LoadScene("Town");
    stepper.Step();
    ASSERT_EQ(image->pictures.size(), 1u);
    EXPECT_EQ(image->pictures[0], nullptr);

    pictures.clear();
    engine::SceneManager::LoadScene("Town");
    stepper.Step();
    EXPECT_TRUE(image->pictures.empty());
}

TEST_F(SceneLoaderTest, LoadByBuildIndexShowsTheScreenAndFillsTheBar) {
    engine::SceneManager::LoadScene("Town");
    stepper.Step();
    engine::GameObject* screen = loader->loadingScreen.get();
    loader->LoadScene(1);
    EXPECT_TRUE(screen->activeSelf());
    ASSERT_TRUE(stepper.StepUntil([] { return engine::SceneManager::IsLoaded("Field"); }));
    EXPECT_FALSE(engine::SceneManager::IsLoaded("Town"));
    ASSERT_FALSE(bar->barValues.empty());
    for (float v : bar->barValues) {
        EXPECT_GE(v, 0.0f);
        EXPECT_LE(v, 1.0f);
    }
}

}  // namespace
