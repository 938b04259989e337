#pragma once

#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "engine/core/object.h"
#include "engine/core/scene_manager.h"
#include "engine/platform/application.h"
#include "engine/testing/log_capture.h"
#include "engine/testing/stepper.h"
#include "engine/testing/ui_driver.h"
#include "frontend/account/authentication.h"
#include "frontend/account/login_manager.h"
#include "frontend/account/register_manager.h"
#include "frontend/data/game_data_manager.h"
#include "frontend/startup/front_end_scenes.h"
#include "frontend/web/rest_web_client.h"
#include "net/client.h"
#include "tests/client/doubles/recording_server_connector.h"
#include "tests/client/frontend/account/server_chooser.h"
#include "tests/standins/account_api_standin.h"

namespace fixtures {

// The front end on the stepper with a copy of the data folder whose web addresses point at
// the account API stand-in.
class AccountFlow : public ::testing::Test {
protected:
    using Reply = standins::AccountApiStandin::Reply;

    AccountFlow() {
        frontend::RestWebClient::timeoutSeconds = 30;
        frontend::RegisterFrontEndScenes();
        engine::Application::SetInternetReachability(
            engine::NetworkReachability::ReachableViaLocalAreaNetwork);
        // Links are collected in a list instead of being opened. The function captures this
        // fixture, so the destructor has to take it away again.
        engine::Application::SetUrlOpener([this](const std::string& u) { opened.push_back(u); });
    }
    ~AccountFlow() override {
        engine::Application::SetUrlOpener({});
        // The overload with an error code does not throw on file errors; an exception leaving a
        // destructor would end the whole test program.
        std::error_code ignored;
        std::filesystem::remove_all(dataCopy_, ignored);
    }

    static Reply Answer(int status, std::string body) {
        Reply r;
        r.status = status;
        r.body = std::move(body);
        return r;
    }

    // Opens "Init" and then the login screen on its server chooser; the screen's game
    // connection goes to the double.
    void OpenChooser() {
        engine::SceneManager::LoadScene("Init");
        ASSERT_TRUE(
            stepper.StepUntil([] { return engine::SceneManager::IsLoaded("ClientLoginTemp"); }));
        stepper.Step();
        // Must follow the load, because Auth() finds its component in the scene, and must precede
        // the choice of a server in OpenLogin().
        Auth().serverConnector = &connector;
    }
    // The login screen with the first server chosen: its login form shows.
    void OpenLogin() {
        OpenChooser();
        ASSERT_TRUE(fixtures::ChooseServer(ui));
    }

    // Valid only while the login scene is loaded: the first search result is taken without
    // checking that there is one.
    ZORMobile::Authentication::Authentication& Auth() {
        return *engine::Object::FindObjectsOfType<ZORMobile::Authentication::Authentication>()
                    .front();
    }
    ZORMobile::Authentication::LoginManager& Login() { return *Auth().loginManager; }
    ZORMobile::Authentication::RegisterManager& Register() { return *Auth().registerManager; }
    frontend::PlayerDataSO& Player() { return frontend::GameDataManager::instance->PlayerData(); }

    void TypeInto(const std::string& path, const std::string& text) {
        ui.Tap(path);
        ui.Type(text);
    }
    // Runs frames until the stand-in has seen `count` requests to the path.
    void WaitForRequests(const std::string& method, const std::string& path, std::size_t count) {
        ASSERT_TRUE(
            stepper.StepUntilWithin([&] { return api.RequestCount(method, path) >= count; }));
    }
    // The last request to a route: the gate's own requests may come in between.
    standins::AccountApiStandin::Recorded LastRequest(const std::string& method,
                                                      const std::string& path) {
        auto all = api.requests();
        // Walks backwards so that the newest match wins. Without a match the test is marked as
        // failed but goes on with an empty record, since a fatal assertion cannot be used in a
        // function that returns a value.
        for (auto it = all.rbegin(); it != all.rend(); ++it) {
            if (it->method == method && it->path == path)
                return *it;
        }
        ADD_FAILURE() << "no " << method << " " << path;
        return {};
    }
    // False for a missing object as well as for one hidden by itself or by a parent.
    bool Shown(const std::string& path) {
        auto* o = ui.Find(path);
        return o && o->activeInHierarchy();
    }

    static engine::testing::Stepper::Options WithData(const std::string& folder) {
        engine::testing::Stepper::Options o;
        o.dataPath = folder;
        return o;
    }
    std::string CopyData() {
        // The seed is fixed, so this number repeats from run to run. The process id keeps parallel
        // processes apart, and the counter keeps fixtures within one process apart.
        std::mt19937 random(20261229);
        auto folder = std::filesystem::temp_directory_path() /
                      ("account_flow_" + std::to_string(::getpid()) + "_" +
                       std::to_string(random()) + "_" + std::to_string(counter_++));
        std::filesystem::copy(std::string(ZOR_SOURCE_DIR) + "/data", folder,
                              std::filesystem::copy_options::recursive);
        // The stream is a temporary that closes at the end of the statement, so the file is
        // complete before the stepper reads the folder.
        std::ofstream(folder / "Resources/_ZORClient/Data/Frontend/WebAddresses.json")
            << "{\"accountApi\":\"" << api.Url("/api") << "\",\"settingsDocument\":\""
            << api.Url("/settings") << "\",\"ipEcho\":\"" << api.Url("/ip")
            << "\",\"pingTarget\":\"127.0.0.1\",\"website\":\"" << api.Url("/site") << "\"}";
        // One world twice: the login connects to the world's last entry.
        std::ofstream(folder / "Resources/_ZORClient/Data/Frontend/ServerList.json")
            << R"({"developmentServerAddress":"127.0.0.1","portToConnect":9,"mainServerAddress":[)"
            << R"({"serverName":0,"loginAddress":"127.0.0.1","loginPort":1},)"
            << R"({"serverName":1,"loginAddress":"127.0.0.1","loginPort":2},)"
            << R"({"serverName":0,"loginAddress":"127.0.0.1","loginPort":3}]})";
        return folder.string();
    }

    static inline int counter_ = 0;
    engine::testing::LogCapture log;
    standins::AccountApiStandin api;
    std::string dataCopy_ = CopyData();
    engine::testing::Stepper stepper{WithData(dataCopy_)};
    engine::testing::UiDriver ui{stepper};
    doubles::RecordingServerConnector connector;
    std::vector<std::string> opened;
};

}  // namespace fixtures
