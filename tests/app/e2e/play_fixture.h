/*
 * Runs a play server and a client in one process, so a test can act through the client's widgets
 * and then compare the screen with the server's own records. Frames pass only when the stepper is
 * stepped, and Within is the shared wait that steps them until something becomes true. The screen
 * helpers form a chain from login form to character list to map, and each expects the screen that
 * the one before it leaves. Their ASSERT macros return from the helper alone, so a caller that
 * must stop wraps the call in ASSERT_NO_FATAL_FAILURE.
 */
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <iostream>
#include <mutex>
#include <string>
#include <vector>

#include "app/client/client_setup.h"
#include "app/playserver/play_server.h"
#include "engine/core/object.h"
#include "engine/core/scene_manager.h"
#include "engine/platform/application.h"
#include "engine/testing/log_capture.h"
#include "engine/testing/stepper.h"
#include "engine/testing/ui_driver.h"
#include "frontend/account/authentication.h"
#include "frontend/account/tester_patcher.h"
#include "frontend/characters/character_selection_instance.h"
#include "frontend/web/rest_web_client.h"
#include "tests/client/frontend/account/server_chooser.h"
#include "tests/models/maps/temp_folder.h"
#include "ui/hud/player_statistics.h"
#include "world/registry/player_handler.h"

namespace fixtures {

// The play server on 127.0.0.1 (ports chosen by the system) and a headless client reading a
// copy of the data folder that points at it, driven through its widgets.
class PlayThrough : public ::testing::Test {
protected:
    // One password serves the accounts made here and in the derived fixtures. Tests also search
    // the logs for this text, so it must be something that no ordinary log line contains.
    static constexpr const char* Password = "pw-Secret1";

    // The body runs after the members below are built, so the server, the data copy and the
    // stepper already exist when the client is set up. The time-out and the reachability are
    // process-wide settings, and this fixture does not put them back.
    PlayThrough() {
        frontend::RestWebClient::timeoutSeconds = 30;
        engine::Application::SetInternetReachability(
            engine::NetworkReachability::ReachableViaLocalAreaNetwork);
        app::SetUpClient();
    }
    // A destructor's body runs before the members are destroyed, so both logs can still be read
    // here. They are printed for a failed test only.
    ~PlayThrough() override {
        if (HasFailure()) {
            for (const auto& line : log.lines())
                std::cerr << "client: " << line.text << "\n";
            for (const auto& line : ServerLog())
                std::cerr << "server: " << line << "\n";
        }
    }

    // Static because it runs while the server member is being initialised, when the stepper and
    // the driver do not exist yet. The server gets the version that the client application
    // reports, so both sides hold the same one.
    static app::PlayServer::Options ServerOptions() {
        app::PlayServer::Options o;
        o.dataPath = std::string(ZOR_SOURCE_DIR) + "/data";
        o.version = engine::Application::version();
        o.monsterWalkSeconds = 0.5;
        return o;
    }
    // The server writes the copy because it knows its own ports. The folder and the server must
    // therefore be built before this is called.
    std::string CopyData() {
        const std::string copy = (folder.path() / "data").string();
        server.WriteClientData(std::string(ZOR_SOURCE_DIR) + "/data", copy);
        return copy;
    }
    static engine::testing::Stepper::Options WithData(const std::string& path) {
        engine::testing::Stepper::Options o;
        o.dataPath = path;
        return o;
    }
    // Returns a copy made under the lock, so the caller can loop over it while the server goes on
    // adding lines.
    std::vector<std::string> ServerLog() {
        std::lock_guard lock(serverLogMutex);
        return serverLog;
    }

    // Looks the path up first, so a widget that has not been built yet gives false and the call
    // can be polled.
    bool Shown(const std::string& path) { return ui.Find(path) && ui.IsShown(path); }
    void TypeInto(const std::string& path, const std::string& text) {
        ui.Tap(path);
        ui.Type(text);
    }
    // Runs frames until the condition holds, for at most `seconds` of wall time. Game time
    // follows the wall clock (at most a frame's time per frame), so the client's own time-outs
    // measure what the sockets really took.
    bool Within(const std::function<bool()>& condition, double seconds = 20) {
        using Clock = std::chrono::steady_clock;
        const auto end = Clock::now() + std::chrono::duration<double>(seconds);
        auto last = Clock::now();
        // The condition is checked before a frame is stepped, so one that already holds costs no
        // frame.
        while (Clock::now() < end) {
            if (condition())
                return true;
            const auto now = Clock::now();
            const double passed = std::chrono::duration<double>(now - last).count();
            last = now;
            // The first pass measures almost no time, and the lower bound still gives it a
            // positive step of 0.0001 s. After a stall of 0.5 s the game moves on by 1/30 s only.
            stepper.Step(std::clamp(passed, 1e-4, 1.0 / 30.0));
        }
        // The deadline can pass during the very step that made the condition true, so it gets a
        // last check.
        return condition();
    }

    // The start-up scenes up to a login screen whose version gate has passed, on the login
    // form of the first server of the list.
    void OpenLogin() {
        engine::SceneManager::LoadScene("Init");
        ASSERT_TRUE(Within([] { return engine::SceneManager::IsLoaded("ClientLoginTemp"); }));
        ASSERT_TRUE(Within([] {
            auto* gate = engine::Object::FindObjectOfType<frontend::TesterPatcher>();
            return gate && gate->gateEnded();
        }));
        stepper.StepFrames(5);
        ASSERT_TRUE(fixtures::ChooseServer(ui));
    }
    // Starts on the login form of a chosen server and ends on the same form of the rebuilt screen,
    // ready for LogIn.
    void RegisterAccount(const std::string& user) {
        ui.Tap("ClientLoginTemp/LoginPanel/RegisterButton");
        stepper.Step();
        const std::string panel = "ClientLoginTemp/RegisterPanel/";
        TypeInto(panel + "UsernameField", user);
        TypeInto(panel + "PasswordField", Password);
        TypeInto(panel + "ConfirmPasswordField", Password);
        TypeInto(panel + "PincodeField", "9911");
        TypeInto(panel + "ConfirmPincodeField", "9911");
        TypeInto(panel + "EmailAddressField", user + "@example.org");
        // Remembers the login object of the old screen. Auth() alone would be satisfied at once by
        // that object, and the server would then be chosen on a screen about to go away; waiting
        // for this reference to turn empty rules that out.
        engine::Ref<ZORMobile::Authentication::Authentication> before(Auth());
        ui.Tap(panel + "RegisterButton");
        ASSERT_TRUE(Within([&] { return Shown("ClientLoginTemp/LoginPanel"); }));
        // The login screen is built anew a few seconds after a registration, on its chooser.
        ASSERT_TRUE(Within([&] { return !before && Auth(); }));
        stepper.StepFrames(5);
        ASSERT_TRUE(fixtures::ChooseServer(ui));
    }
    static ZORMobile::Authentication::Authentication* Auth() {
        auto found = engine::Object::FindObjectsOfType<ZORMobile::Authentication::Authentication>();
        return found.empty() ? nullptr : found.front();
    }
    void LogIn(const std::string& user) {
        TypeInto("ClientLoginTemp/LoginPanel/GameIdField", user);
        TypeInto("ClientLoginTemp/LoginPanel/PasswordField", Password);
        ui.Tap("ClientLoginTemp/LoginPanel/LoginButton");
        // Both scenes can be loaded together for a while, so the wait also covers the end of the
        // login scene.
        ASSERT_TRUE(Within([] {
            return engine::SceneManager::IsLoaded("CharacterSelection") &&
                   !engine::SceneManager::IsLoaded("ClientLoginTemp");
        }));
        WaitForCharacterList();
    }
    void WaitForCharacterList() {
        ASSERT_TRUE(Within([] {
            auto* hub = frontend::CharacterSelectionInstance::instance.get();
            return hub && !hub->IsBusy();
        }));
        stepper.StepSeconds(0.5);
    }
    void CreateCharacter(const std::string& name) {
        ui.Tap("CharacterSelection/SelectionPanel/CreateButton");
        stepper.StepSeconds(1);
        TypeInto("CharacterSelection/CreationPanel/NameField", name);
        ui.Tap("CharacterSelection/CreationPanel/ConfirmButton");
        // Success is read from the server's store, which proves that the character was saved. The
        // client's list is then awaited separately.
        ASSERT_TRUE(Within([&] { return HasCharacter(name); }));
        WaitForCharacterList();
    }
    // The account is looked up by the fixed id "u-1", so this helper and CreateCharacter fit only
    // the user who holds that id. An account that is not found gives false, and null character
    // entries are passed over.
    bool HasCharacter(const std::string& name) {
        auto account = server.accounts().CheckPassword("u-1", Password);
        return account && std::any_of(account->characters.begin(), account->characters.end(),
                                      [&](const auto& c) { return c && c->Name == name; });
    }
    void EnterWorld(int slot, const std::string& map) {
        const std::string start = "CharacterSelection/SelectionPanel/StartButton";
        // The creation's notice covers the list for a while: tap until the choice is taken.
        ASSERT_TRUE(Within([&] {
            ui.Tap("CharacterSelection/SelectionPanel/Slot" + std::to_string(slot));
            return ui.IsInteractable(start);
        }));
        ui.Tap(start);
        // This waits for the client's map scene alone. The server's view of the player and the
        // HUD's values are awaited by other helpers.
        ASSERT_TRUE(Within([&] { return engine::SceneManager::IsLoaded(map); }));
    }

    // A new player, from registration on, standing in `map`.
    void EnterAsNewPlayer(const std::string& user, const std::string& name,
                          const std::string& map) {
        OpenLogin();
        RegisterAccount(user);
        LogIn(user);
        CreateCharacter(name);
        EnterWorld(0, map);
    }

    // The map's NPC in the client's view, and the HUD's gauges showing a new character.
    void WaitForViewAndHud(ui::CharacterInformatics*& gauges) {
        ASSERT_TRUE(Within([] {
            auto* handler = world::PlayerHandler::Instance.get();
            return handler && handler->CrowListCount() >= 1;
        }));
        // The gauges can exist before the character's values have reached them, hence the further
        // wait for the level text. The out parameter is set only if the assertions before it hold.
        auto found = engine::Object::FindObjectsOfType<ui::CharacterInformatics>(true);
        ASSERT_FALSE(found.empty());
        gauges = found[0];
        ASSERT_TRUE(Within([&] { return gauges->levelText->text() == "Lvl. 1"; }));
    }

    // The order of these members matters, as they are built from top to bottom and destroyed in
    // reverse. The mutex and the list come before the server because its callback uses them; the
    // folder and the server come before the data copy, the copy before the stepper that reads it,
    // and the stepper before the driver.
    std::mutex serverLogMutex;
    std::vector<std::string> serverLog;
    ZorTest::TempFolder folder;
    engine::testing::LogCapture log;
    app::PlayServer server{ServerOptions(), [this](const std::string& line) {
                               std::lock_guard lock(serverLogMutex);
                               serverLog.push_back(line);
                           }};
    std::string data = CopyData();
    engine::testing::Stepper stepper{WithData(data)};
    engine::testing::UiDriver ui{stepper};
};

}  // namespace fixtures
