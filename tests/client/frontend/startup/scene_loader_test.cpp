/*
 * Drives the scene loader through two small scenes built in code and checks the loading picture,
 * the loading screen and the progress bar. The fixture registers a builder under each scene name;
 * loading Town through the scene manager runs BuildTown, which creates the widgets and hands them
 * to a new loader. A test therefore fills the sprite list, loads Town, steps a frame and then
 * reads the widgets.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/testing/stepper.h"
#include "engine/ui/image.h"
#include "frontend/startup/scene_loader.h"
#include "tests/engine/ui_screen.h"

namespace {

using frontend::SceneLoader;

class SceneLoaderTest : public ::testing::Test {
protected:
    SceneLoaderTest() {
        // The build index test loads index 1 and expects Field, the second scene registered here.
        engine::SceneManager::Register("Town", [this](engine::Scene) { BuildTown(); });
        engine::SceneManager::Register(
            "Field", [](engine::Scene) { engine::GameObject::Create("FieldGround"); });
    }
    void BuildTown() {
        auto& canvas = engine::testing::MakeCanvas("Canvas");
        loader = canvas.gameObject().AddComponent<SceneLoader>();
        image = engine::testing::MakeImage("Picture", canvas, 0, 0, 100, 100)
                    .gameObject()
                    .GetComponent<engine::Image>();
        image->sprite = "Loading/Default";
        auto& fill = engine::testing::MakeImage("Fill", canvas, 0, 0, 100, 10);
        bar = fill.gameObject().GetComponent<engine::Image>();
        bar->SetFillAmount(0);
        auto& screen = engine::testing::MakeRect("Screen", canvas, 0, 0, 10, 10);
        screen.gameObject().SetActive(false);
        loader->loadingScreen = &screen.gameObject();
        loader->loadingImage = image;
        loader->loadingBarFill = bar;
        // Read while Town is being built, so a test must fill sprites before it loads Town and
        // load Town again after changing them.
        loader->loadingSprite = sprites;
    }

    engine::testing::Stepper stepper;
    std::vector<std::string> sprites;
    SceneLoader* loader = nullptr;
    engine::Image* image = nullptr;
    // The town's bar goes with the town.
    engine::Ref<engine::Image> bar;
};

TEST_F(SceneLoaderTest, ShowsThePictureNamedAfterTheActiveScene) {
    sprites = {"Loading/FieldLoader", "Loading/TownLoader"};
    engine::SceneManager::LoadScene("Town");
    stepper.Step();
    EXPECT_EQ(image->sprite, "Loading/TownLoader");
}

TEST_F(SceneLoaderTest, NoMatchShowsNoPictureAndAnEmptyListLeavesTheImage) {
    sprites = {"Loading/FieldLoader"};
    engine::SceneManager::LoadScene("Town");
    stepper.Step();
    EXPECT_EQ(image->sprite, "");

    // An empty list differs from a list without a match. Rebuilding Town sets Loading/Default
    // again, and the loader must leave it there instead of blanking it.
    sprites.clear();
    engine::SceneManager::LoadScene("Town");
    stepper.Step();
    EXPECT_EQ(image->sprite, "Loading/Default");
}

TEST_F(SceneLoaderTest, LoadByBuildIndexShowsTheScreenAndFillsTheBar) {
    engine::SceneManager::LoadScene("Town");
    stepper.Step();
    engine::GameObject* screen = loader->loadingScreen.get();
    engine::SceneManager::SetLoadFrames(4);  // frames enough to see the bar between
    loader->LoadScene(1);
    EXPECT_TRUE(screen->activeSelf());
    float lastFill = 0;
    ASSERT_TRUE(stepper.StepUntil([&] {
        // The bar is destroyed when Field replaces Town, so the last amount seen is kept in a
        // local and checked after the load.
        if (bar)
            lastFill = bar->fillAmount();
        return engine::SceneManager::IsLoaded("Field");
    }));
    EXPECT_FALSE(engine::SceneManager::IsLoaded("Town"));
    EXPECT_GT(lastFill, 0.0f);
    EXPECT_LE(lastFill, 1.0f);
}

}  // namespace
