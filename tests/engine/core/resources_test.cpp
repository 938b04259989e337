/*
 * Exercises lookup of assets and texts by path, then instance publishing and the headless run
 * loop. Assets are registered in memory, while texts come from a registration or from a file below
 * the data path, which therefore has to be set before the file is asked for. The second test
 * drives components through their Awake and Update calls.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/game_object.h"
#include "engine/core/headless_runner.h"
#include "engine/core/resources.h"
#include "engine/core/singleton.h"
#include "engine/platform/application.h"
#include "engine/testing/stepper.h"

namespace {

using engine::Resources;

struct ServerList : engine::DataAsset {
    int servers = 3;
};
struct Other : engine::DataAsset {};

TEST(ResourcesTest, AssetsAndTextsByPath) {
    engine::testing::Stepper stepper;
    std::string data = stepper.persistentDataPath() + "/data";
    std::filesystem::create_directories(data + "/Resources/Texts");
    // The temporary stream closes at the end of this statement, so the text is on disk before it
    // is loaded.
    std::ofstream(data + "/Resources/Texts/motd.txt") << "hello";
    engine::Application::SetDataPath(data);

    Resources::RegisterAsset("Data/ServerList", std::make_shared<ServerList>());
    ASSERT_NE(Resources::Load<ServerList>("Data/ServerList"), nullptr);
    EXPECT_EQ(Resources::Load<ServerList>("Data/ServerList")->servers, 3);
    EXPECT_EQ(Resources::Load<Other>("Data/ServerList"), nullptr);  // wrong type
    EXPECT_EQ(Resources::Load<ServerList>("Data/Missing"), nullptr);

    Resources::RegisterText("Texts/skills", "fire\nice");
    EXPECT_EQ(Resources::LoadText("Texts/skills").value_or(""), "fire\nice");
    // The lookup path leaves out both the Resources folder and the .txt ending.
    EXPECT_EQ(Resources::LoadText("Texts/motd").value_or(""), "hello");
    EXPECT_FALSE(Resources::LoadText("Texts/none").has_value());
}

class Latest : public engine::Component {
public:
    static inline engine::Ref<Latest> instance;
    // Runs for each copy, so the second one takes the place of the first.
    void Awake() override { engine::PublishInstance(instance, *this); }
};

class Quitter : public engine::Component {
public:
    int frames = 0;
    void Update() override {
        // Equality makes the request go out once, in the third update.
        if (++frames == 3)
            engine::Application::Quit();
    }
};

TEST(ResourcesTest, PublishedInstanceIsTheLatestAndTheRunnerStopsOnQuit) {
    engine::testing::Stepper stepper;
    engine::GameObject::Create("a")->AddComponent<Latest>();
    auto* second = engine::GameObject::Create("b")->AddComponent<Latest>();
    EXPECT_EQ(Latest::instance.get(), second);
    auto* q = engine::GameObject::Create("q")->AddComponent<Quitter>();
    // The quit ends the run after frame 3, well before the limit of 100.
    EXPECT_EQ(engine::HeadlessRunner::Run(100), 3);
    EXPECT_EQ(q->frames, 3);
}

}  // namespace
