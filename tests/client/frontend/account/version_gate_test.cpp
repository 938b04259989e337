/*
 * Runs the login scene against a scripted address echo and settings reply, then checks what the
 * gate leaves on the login button, the notice, the download button and the generic dialog. Tests
 * that supply a settings body go through OpenWith, which scripts both replies before the scene
 * opens and returns once gateEnded is true and ten more frames have run. The tests for closed
 * connections, the developer flag and a missing network open the scene themselves and wait on
 * other signs.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/game_object.h"
#include "engine/platform/application.h"
#include "frontend/account/tester_patcher.h"
#include "items/containers/instance_container.h"
#include "tests/client/frontend/account/account_fixture.h"
#include "ui/dialog/generic_dialog_box.h"

namespace {

using ui::GenericDialogBox;

constexpr const char* SettingsRoute = "/settings/ApplicationSettings.php";

// Arguments are pasted into the JSON unescaped, so version and link must not contain quotes. The
// whitelist is the raw inside of the array and brings its own quotes and commas; left empty, it
// gives an empty array.
std::string Settings(const std::string& version, bool maintenance,
                     const std::string& whitelist = "",
                     const std::string& link = "https://example.org/get") {
    return R"({"version":")" + version + R"(","downloadLink":")" + link + R"(","isMaintenance":)" +
           (maintenance ? "true" : "false") +
           R"(,"genericMessage":"Down <b>for</b> works","ipWhitelisted":[)" + whitelist + "]}";
}

class VersionGateTest : public fixtures::AccountFlow {
protected:
    // Runs before SetUp, so the version is in place before a scene can load. The bodies below are
    // written against 1.2.3.
    VersionGateTest() { engine::Application::SetVersion("1.2.3"); }

    // The assertion in here ends only this helper when it fails; the calling test carries on with
    // its own checks.
    void OpenWith(const std::string& echo, const std::string& settings) {
        api.ServeIpEcho(echo);
        api.Script("GET", SettingsRoute, Answer(200, settings));
        OpenChooser();
        WaitForRequests("GET", SettingsRoute, 1);
        // The reply reaches the screen through the web client's thread: wait for it in real time.
        ASSERT_TRUE(stepper.StepUntilWithin([] {
            // Looked up anew on each poll; a gate that does not exist yet counts as not ended.
            auto* gate = engine::Object::FindObjectOfType<frontend::TesterPatcher>();
            return gate && gate->gateEnded();
        }));
        stepper.StepFrames(10);
    }
    bool LoginEnabled() { return Login()._button->enabled(); }
    GenericDialogBox& Dialog() { return *GenericDialogBox::Instance; }
};

TEST_F(VersionGateTest, TheCurrentVersionEnablesTheLogin) {
    OpenWith("203.0.113.5", Settings("1.2.3", false));
    EXPECT_TRUE(LoginEnabled());
    EXPECT_FALSE(Shown("ClientLoginTemp/Gate/Notice"));
    EXPECT_FALSE(Shown("ClientLoginTemp/Gate/DownloadButton"));
    EXPECT_FALSE(Dialog().IsShown());
}

// The name becomes the test's suffix, so it may hold only letters and digits.
struct OldVersion {
    const char* name;
    const char* version;
};

class OldVersionTest : public VersionGateTest, public ::testing::WithParamInterface<OldVersion> {};

TEST_P(OldVersionTest, DisablesTheLoginAndOffersTheDownload) {
    OpenWith("203.0.113.5", Settings(GetParam().version, false));
    EXPECT_FALSE(LoginEnabled());
    EXPECT_TRUE(Shown("ClientLoginTemp/Gate/Notice"));
    EXPECT_TRUE(Shown("ClientLoginTemp/Gate/DownloadButton"));
    // A disabled login button ignores the Enter key.
    ASSERT_TRUE(fixtures::ChooseServer(ui));
    // A server has been chosen by now, so a missing choice cannot be the reason why no login
    // request is counted.
    ui.PressKey(engine::KeyCode::Return);
    stepper.StepFrames(3);
    EXPECT_EQ(api.RequestCount("POST", "/api/login"), 0u);
}

// The cases expect an exact match with 1.2.3: a trailing blank is not trimmed, and 1.2 is not
// treated as a match for its longer form.
INSTANTIATE_TEST_SUITE_P(Versions, OldVersionTest,
                         ::testing::Values(OldVersion{"Older", "1.2.2"},
                                           OldVersion{"TrailingBlank", "1.2.3 "},
                                           OldVersion{"LastComponentMissing", "1.2"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(VersionGateTest, MaintenanceWithTheCurrentVersionShowsTheQuittingNoticeAndEnablesLogin) {
    OpenWith("203.0.113.5", Settings("1.2.3", true));
    EXPECT_TRUE(LoginEnabled());
    ASSERT_TRUE(Dialog().IsShown());
    // The tags must appear as plain characters, so the message from the server is not read as
    // markup.
    EXPECT_EQ(Dialog()._dialogMessage->shownText(), "Down <b>for</b> works");
    EXPECT_TRUE(Dialog().panelBlocker->activeSelf());
    // Without the close button the notice is left through Continue, which asks the application to
    // quit.
    EXPECT_FALSE(Dialog()._dialogButtonClose->gameObject().activeSelf());
    ui.Tap("ClientLoginTemp/Dialog/Continue");
    EXPECT_TRUE(engine::Application::isQuitRequested());
}

// Version 0.9 alone would disable the login and maintenance alone would raise the dialog, so the
// checks show the whitelist overriding both. The echo ends in a newline and the list entry does
// not, so they match only if the address is trimmed.
TEST_F(VersionGateTest, AWhitelistedAddressWithATrailingNewlineKeepsTheSceneState) {
    OpenWith("198.51.100.7\n", Settings("0.9", true, R"("10.0.0.1","198.51.100.7")"));
    EXPECT_TRUE(LoginEnabled());
    EXPECT_FALSE(Shown("ClientLoginTemp/Gate/DownloadButton"));
    EXPECT_FALSE(Dialog().IsShown());
}

TEST_F(VersionGateTest, TheUpdateButtonOpensOnlyAnHttpsLink) {
    OpenWith("203.0.113.5", Settings("1.0", false));
    ui.Tap("ClientLoginTemp/Gate/UpdateButton");
    // Compares the whole list, so a second opening would fail as well as a wrong link.
    EXPECT_EQ(opened, std::vector<std::string>{"https://example.org/get"});
}

// Differs from the test above only in the scheme of the link.
TEST_F(VersionGateTest, AnHttpDownloadLinkIsNotOpened) {
    OpenWith("203.0.113.5", Settings("1.0", false, "", "http://example.org/get"));
    ui.Tap("ClientLoginTemp/Gate/UpdateButton");
    EXPECT_TRUE(opened.empty());
}

struct Unreachable {
    const char* name;
    bool echoFails;
    const char* logged;
};

class UnreachableTest : public VersionGateTest,
                        public ::testing::WithParamInterface<Unreachable> {};

// One endpoint closes the connection per case. The wait is for the error line, after which the
// login must still be enabled and no dialog shown.
TEST_P(UnreachableTest, LogsOneLineAndKeepsTheSceneState) {
    Reply closed;
    closed.behaviour = standins::AccountApiStandin::Behaviour::Close;
    if (GetParam().echoFails) {
        api.Script("GET", standins::AccountApiStandin::IpEchoPath, closed);
    } else {
        api.ServeIpEcho("203.0.113.5");
        api.Script("GET", SettingsRoute, closed);
    }
    OpenLogin();
    ASSERT_TRUE(stepper.StepUntilWithin(
        [&] { return log.Contains(engine::LogLevel::Error, GetParam().logged); }));
    stepper.StepFrames(5);
    EXPECT_TRUE(LoginEnabled());
    EXPECT_FALSE(Shown("ClientLoginTemp/Gate/DownloadButton"));
    EXPECT_FALSE(Dialog().IsShown());
}

INSTANTIATE_TEST_SUITE_P(
    Endpoints, UnreachableTest,
    ::testing::Values(Unreachable{"IpEcho", true, "Failed to get local IP address. Error: "},
                      Unreachable{"Settings", false, "Failed to get version info. Error: "}),
    [](const auto& info) { return std::string(info.param.name); });

// OpenWith still waits for gateEnded, so the gate has to finish even when the body cannot be
// parsed.
TEST_F(VersionGateTest, ASettingsBodyThatIsNotJsonIsLoggedAndChangesNothing) {
    OpenWith("203.0.113.5", "<html>maintenance page</html>");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Failed to read version info."));
    EXPECT_TRUE(LoginEnabled());
}

TEST_F(VersionGateTest, TheDeveloperFlagSkipsTheGate) {
    api.ServeIpEcho("203.0.113.5");
    engine::SceneManager::LoadScene("Init");
    ASSERT_TRUE(stepper.StepUntil([] { return items::InstanceContainer::instance.get(); }));
    // The flag can be set only once Init has created the container, and has to be set before the
    // login scene loads, hence the two separate waits.
    items::InstanceContainer::instance->isDevMode = true;
    ASSERT_TRUE(
        stepper.StepUntil([] { return engine::SceneManager::IsLoaded("ClientLoginTemp"); }));
    // A request that must not happen cannot be waited for, so thirty frames give a late one time
    // to show up.
    stepper.StepFrames(30);
    EXPECT_EQ(api.RequestCount("GET", standins::AccountApiStandin::IpEchoPath), 0u);
}

TEST_F(VersionGateTest, WithoutNetworkTheDisconnectionNoticeShowsAndNothingIsAsked) {
    // Set before the scene opens, so that the gate finds no network from the start.
    engine::Application::SetInternetReachability(engine::NetworkReachability::NotReachable);
    OpenChooser();
    stepper.StepFrames(10);
    EXPECT_EQ(api.RequestCount("GET", standins::AccountApiStandin::IpEchoPath), 0u);
    ASSERT_TRUE(Dialog().IsShown());
    EXPECT_EQ(Dialog()._dialogMessage->shownText(), "The connection to the server was lost.");
    EXPECT_EQ(Dialog()._dialogButtonYes->shownText(), "OK");
    EXPECT_TRUE(Dialog().panelBlocker->activeSelf());
    ui.Tap("ClientLoginTemp/Dialog/Continue");
    EXPECT_TRUE(engine::Application::isQuitRequested());
}

}  // namespace
