/*
 * Runs the front end's scenes frame by frame for the tests that derive from it. The stepper is a
 * member, so it exists before the constructor body registers the scenes; Manager() is usable once
 * OpenInit has run.
 */
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/scene_manager.h"
#include "engine/testing/stepper.h"
#include "frontend/startup/front_end_scenes.h"
#include "frontend/startup/loader_scene.h"
#include "frontend/startup/multi_scene_helper.h"
#include "frontend/web/image_loader.h"
#include "frontend/web/rest_web_client.h"

namespace fixtures {

// The front end's scenes on the stepper, reading the repository's data folder.
class FrontEnd : public ::testing::Test {
protected:
    FrontEnd() {
        // These are statics that outlive a test, so each test resets them.
        frontend::RestWebClient::timeoutSeconds = 30;
        frontend::ImageLoader::underProcessImageLoaderes.clear();
        frontend::RegisterFrontEndScenes();
    }

    void OpenInit() { engine::SceneManager::LoadScene("Init"); }
    void OpenInitAndLogin() {
        OpenInit();
        // A failed ASSERT leaves only this helper; the calling test still goes on.
        ASSERT_TRUE(
            stepper.StepUntil([] { return engine::SceneManager::IsLoaded("ClientLoginTemp"); }));
        stepper.Step();
    }
    frontend::MultiSceneHelper& Manager() { return *frontend::MultiSceneHelper::Instance; }
    // Every value a loading screen's bar takes from now on.
    std::shared_ptr<std::vector<float>> RecordBar(frontend::LoaderScene& screen) {
        // The listener shares ownership, so recording stays valid even if the caller drops the
        // vector.
        auto values = std::make_shared<std::vector<float>>();
        screen._slider->onValueChanged.AddListener([values](float v) { values->push_back(v); });
        return values;
    }

    static engine::testing::Stepper::Options ShippedData() {
        engine::testing::Stepper::Options o;
        o.dataPath = std::string(ZOR_SOURCE_DIR) + "/data";
        return o;
    }

    engine::testing::Stepper stepper{ShippedData()};
};

}  // namespace fixtures
