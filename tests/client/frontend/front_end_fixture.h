#pragma once

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "engine/core/scene_manager.h"
#include "engine/testing/stepper.h"
#include "frontend/startup/front_end_scenes.h"
#include "frontend/startup/multi_scene_helper.h"
#include "frontend/web/image_loader.h"
#include "frontend/web/rest_web_client.h"
#include "tests/client/doubles/recording_loader_view.h"

namespace fixtures {

// The front end's scenes on the stepper, with recording loading-screen views and a keyboard.
class FrontEnd : public ::testing::Test {
protected:
    FrontEnd() {
        frontend::RestWebClient::timeoutSeconds = 30;
        frontend::ImageLoader::underProcessImageLoaderes.clear();
        frontend::FrontEndHost host;
        host.loaderView = [this](const std::string& name) {
            auto view = std::make_shared<doubles::RecordingLoaderView>();
            views[name] = view;
            return view;
        };
        frontend::RegisterFrontEndScenes(host);
    }

    void OpenInit() { engine::SceneManager::LoadScene("Init"); }
    void OpenInitAndLogin() {
        OpenInit();
        ASSERT_TRUE(
            stepper.StepUntil([] { return engine::SceneManager::IsLoaded("ClientLoginTemp"); }));
        stepper.Step();
    }
    frontend::MultiSceneHelper& Manager() { return *frontend::MultiSceneHelper::Instance; }

    static engine::testing::Stepper::Options ShippedData() {
        engine::testing::Stepper::Options o;
        o.dataPath = std::string(ZOR_SOURCE_DIR) + "/data";
        return o;
    }

    engine::testing::Stepper stepper{ShippedData()};
    // The latest view made for each screen name.
    std::map<std::string, std::shared_ptr<doubles::RecordingLoaderView>> views;
};

}  // namespace fixtures
