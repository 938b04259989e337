/*
 * Plays the login scene as a player would, by taps, typing and key presses, against a scripted
 * account API and a connector whose attempts the test completes by hand. A login runs in two
 * stages: the HTTP reply brings the tokens, then a game connection must succeed before the access
 * token is kept and the scene changes. LoginForm holds the shared steps, LoginTest starts on the
 * form and ServerChooserTest one step earlier, on the chooser. Replies are scripted before the
 * form is sent, and the chosen world is read from net::Client::Instance.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/scene_manager.h"
#include "engine/core/transform.h"
#include "engine/ui/event_system.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "frontend/account/select_server.h"
#include "tests/client/frontend/account/account_fixture.h"

namespace {

using ZORMobile::Authentication::Authentication;

class LoginForm : public fixtures::AccountFlow {
protected:
    void LogIn(const std::string& user = "hero", const std::string& password = "pw-Secret1") {
        TypeInto("ClientLoginTemp/LoginPanel/GameIdField", user);
        TypeInto("ClientLoginTemp/LoginPanel/PasswordField", password);
        ui.Tap("ClientLoginTemp/LoginPanel/LoginButton");
    }
    // Carries a login to the point where its outcome is known. The wait ends in one of two ways: a
    // failure clears isLoggingIn, while a good reply leaves it set and records a connection
    // attempt, so waiting for the flag alone would run out on success. That attempt is still
    // pending on return; the test ends it with connector.Complete.
    void LogInAndWait(const Reply& reply) {
        api.Script("POST", "/api/login", reply);
        LogIn();
        // Waiting for the request comes first: before the tap takes effect isLoggingIn may still
        // be false, and the wait below would end at once.
        WaitForRequests("POST", "/api/login", 1);
        stepper.StepUntilWithin(
            [&] { return !Login().isLoggingIn || !connector.attempts.empty(); });
        // Spare frames let a second, unwanted connection attempt show up before the tests count
        // them.
        stepper.StepFrames(3);
    }
    std::string ResponseText() { return ui.LabelText("ClientLoginTemp/LoginPanel/Response/Text"); }
    bool ResponseShown() { return Shown("ClientLoginTemp/LoginPanel/Response"); }

    static constexpr const char* Tokens =
        R"({"success":true,"data":{"accessToken":"AT-123","refreshToken":"RT-456"}})";
};

class LoginTest : public LoginForm {
protected:
    void SetUp() override { OpenLogin(); }
};

// The screen as it opens: on the server chooser.
class ServerChooserTest : public LoginForm {
protected:
    void SetUp() override { OpenChooser(); }
    frontend::SelectServer& Server(std::size_t index) {
        auto* server = fixtures::ServerButton(ui, index);
        EXPECT_NE(server, nullptr) << index;
        return *server;
    }
};

TEST_F(ServerChooserTest, TheScreenOpensOnTheChooserWithTheFormsHidden) {
    stepper.StepSeconds(1.1);  // the screen has opened
    EXPECT_TRUE(Shown("ClientLoginTemp/MainScreen"));
    EXPECT_TRUE(Shown("ClientLoginTemp/ServerSelect"));
    EXPECT_TRUE(Shown("ClientLoginTemp/LoginBG"));
    EXPECT_FALSE(Shown("ClientLoginTemp/LoginPanel"));
    EXPECT_FALSE(Shown("ClientLoginTemp/RegisterPanel"));
    EXPECT_FALSE(Shown("ClientLoginTemp/InitialLoader"));
    // No server chosen yet: no panel, no indicator.
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_FALSE(Server(i).serverPanel->activeSelf()) << i;
        EXPECT_FALSE(Server(i).serverIndicator->activeSelf()) << i;
    }
    // The hidden form cannot be sent from the chooser.
    api.Script("POST", "/api/login", Answer(400, R"({"error":["no"]})"));
    ui.PressKey(engine::KeyCode::Return);
    stepper.StepFrames(5);
    EXPECT_EQ(api.RequestCount("POST", "/api/login"), 0u);
}

TEST_F(ServerChooserTest, ConnectingToAServerShowsTheLoginFormAndHidesTheChooser) {
    // The connect button waits for a channel.
    ui.TapAt(ui.CenterOf(Server(1).gameObject()));
    auto channels = Server(1).serverPanel->GetComponentsInChildren<frontend::SelectChannel>(true);
    ASSERT_FALSE(channels.empty());
    EXPECT_FALSE(channels[0]->connectBtn->activeSelf());
    EXPECT_FALSE(Shown("ClientLoginTemp/LoginPanel"));

    ASSERT_TRUE(fixtures::ChooseServer(ui, 1));
    EXPECT_EQ(net::Client::Instance->selectedServer, net::ServerList::Havoc);
    EXPECT_TRUE(Shown("ClientLoginTemp/LoginPanel"));
    EXPECT_TRUE(Shown("ClientLoginTemp/LoginBG"));
    EXPECT_FALSE(Shown("ClientLoginTemp/MainScreen"));
    EXPECT_FALSE(Shown("ClientLoginTemp/ServerSelect"));
    EXPECT_FALSE(Shown("ClientLoginTemp/RegisterPanel"));
}

// One walk through the chooser and the connection it must lead to. The port belongs to the last
// list entry of the chosen world, not to the button tapped: button 0 is Strife on port 1, yet the
// expected port is 3. The taps must not be empty, since the test calls back() on them.
struct ChoiceCase {
    const char* name;
    std::vector<std::size_t> taps;  // server buttons in the order they are chosen
    net::ServerList world;
    int port;
};

class ServerChoiceTest : public ServerChooserTest,
                         public ::testing::WithParamInterface<ChoiceCase> {};

TEST_P(ServerChoiceTest, TheLoginConnectsOnceToTheLastEntryOfTheChosenWorld) {
    const auto& c = GetParam();
    // Taps all but the last choice; ChooseServer does the last one with its channel and connect
    // button. For {2, 1} the loop taps button 2 and ChooseServer goes on with 1; for {0} the loop
    // does nothing.
    for (std::size_t i = 0; i + 1 < c.taps.size(); ++i)
        ui.TapAt(ui.CenterOf(Server(c.taps[i]).gameObject()));
    ASSERT_TRUE(fixtures::ChooseServer(ui, c.taps.back()));
    // The client remembers a world, not a list position, so buttons 0 and 2 both leave Strife here
    // and the login has to find the entry again.
    EXPECT_EQ(net::Client::Instance->selectedServer, c.world);
    LogInAndWait(Answer(200, Tokens));
    ASSERT_EQ(connector.attempts.size(), 1u);
    EXPECT_EQ(connector.attempts[0].host, "127.0.0.1");
    EXPECT_EQ(connector.attempts[0].port, c.port);
    connector.Complete(true);
    ASSERT_TRUE(
        stepper.StepUntil([] { return engine::SceneManager::IsLoaded("CharacterSelection"); }));
    EXPECT_EQ(connector.attempts.size(), 1u);
}

// The list: Strife on port 1, Havoc on port 2, Strife again on port 3.
INSTANTIATE_TEST_SUITE_P(
    Choices, ServerChoiceTest,
    ::testing::Values(ChoiceCase{"FirstEntryOfAWorldListedTwice", {0}, net::ServerList::Strife, 3},
                      ChoiceCase{"WorldListedOnce", {1}, net::ServerList::Havoc, 2},
                      ChoiceCase{"LastEntryOfAWorldListedTwice", {2}, net::ServerList::Strife, 3},
                      ChoiceCase{"TheLastChoiceCounts", {2, 1}, net::ServerList::Havoc, 2},
                      ChoiceCase{"AnotherWorldAfterHavoc", {1, 2}, net::ServerList::Strife, 3}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LoginTest, SuccessConnectsOnceToTheLastEntryOfTheWorldThenStoresAndChangesScene) {
    LogInAndWait(Answer(200, Tokens));

    const auto sent = LastRequest("POST", "/api/login");
    EXPECT_EQ(sent.method, "POST");
    EXPECT_EQ(sent.path, "/api/login");
    EXPECT_EQ(sent.Header("Content-Type"), "application/json");
    EXPECT_EQ(sent.headers.count("Authorization"), 0u);
    EXPECT_EQ(sent.body, R"({"username":"hero","password":"pw-Secret1"})");

    ASSERT_EQ(connector.attempts.size(), 1u);
    EXPECT_EQ(connector.attempts[0].host, "127.0.0.1");
    EXPECT_EQ(connector.attempts[0].port, 3);
    EXPECT_TRUE(Login().isLoggingIn);

    connector.Complete(true);
    EXPECT_EQ(Player().m_username, "hero");
    EXPECT_EQ(Player().m_password, "pw-Secret1");
    EXPECT_EQ(Player().m_accessToken, "AT-123");
    EXPECT_EQ(Player().m_refreshToken, "RT-456");
    EXPECT_EQ(ResponseText(), "Login Success");
    // The flag stays set after success, so the form still counts as busy while the next scene
    // loads; the failure tests below expect it cleared.
    EXPECT_TRUE(Login().isLoggingIn);
    EXPECT_TRUE(Shown("ClientLoginTemp/InitialLoader"));

    // Both conditions are needed: the new scene may be loaded while the old one is still there,
    // and the test is about a change of scene rather than an addition.
    ASSERT_TRUE(stepper.StepUntil([] {
        return engine::SceneManager::IsLoaded("CharacterSelection") &&
               !engine::SceneManager::IsLoaded("ClientLoginTemp");
    }));
    EXPECT_FALSE(log.Contains("pw-Secret1"));
    EXPECT_FALSE(log.Contains("AT-123"));
    EXPECT_FALSE(log.Contains("RT-456"));
}

TEST_F(LoginTest, AFailedConnectionShowsTheProblemAndAcceptsANewLogin) {
    LogInAndWait(Answer(200, Tokens));
    connector.Complete(false);
    EXPECT_EQ(ResponseText(), Authentication::ConnectProblemText);
    EXPECT_TRUE(ResponseShown());
    EXPECT_FALSE(Login().isLoggingIn);
    // The reply had brought a token, but a failed connection must leave the player without it.
    EXPECT_TRUE(Player().m_accessToken.empty());

    // The fields are not typed in again. The count covers the whole test, so 2 means one new
    // request after the first.
    ui.Tap("ClientLoginTemp/LoginPanel/LoginButton");
    WaitForRequests("POST", "/api/login", 2);
}

TEST_F(LoginTest, PressingTwiceBeforeTheReplySendsOneLogin) {
    // A reply that never comes holds the login in its busy state, so the second tap is sure to
    // fall before the answer.
    Reply silent;
    silent.behaviour = standins::AccountApiStandin::Behaviour::Silent;
    api.Script("POST", "/api/login", silent);
    LogIn();
    ui.Tap("ClientLoginTemp/LoginPanel/LoginButton");
    WaitForRequests("POST", "/api/login", 1);
    stepper.StepFrames(10);
    EXPECT_EQ(api.RequestCount("POST", "/api/login"), 1u);
}

TEST_F(LoginTest, NoEntryForTheWorldShowsTheProblemInsteadOfStayingBusy) {
    // The server list has Strife and Havoc but no Fury, so the lookup after the reply finds
    // nothing to connect to. Setting the world directly bypasses the chooser, which offers no
    // button for it.
    net::Client::Instance->selectedServer = net::ServerList::Fury;
    LogInAndWait(Answer(200, Tokens));
    EXPECT_TRUE(connector.attempts.empty());
    EXPECT_FALSE(Login().isLoggingIn);
    EXPECT_EQ(ResponseText(), Authentication::ConnectProblemText);
}

struct FailureCase {
    const char* name;
    int status;
    const char* body;
    const char* shown;  // nullptr: nothing shown
    // Independent of the shown text: an empty error list both shows and logs the message, while
    // status 401 logs it and shows nothing.
    bool undefinedLogged;
};

class LoginFailureTest : public LoginTest, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(LoginFailureTest, ClearsTheBusyFlagAndShowsItsText) {
    const auto& c = GetParam();
    std::string failedWith;
    Auth().OnLoginFailed.AddListener([&](std::string t) { failedWith = t; });
    LogInAndWait(Answer(c.status, c.body));
    EXPECT_FALSE(Login().isLoggingIn);
    EXPECT_TRUE(connector.attempts.empty());
    if (c.shown) {
        EXPECT_EQ(ResponseText(), c.shown);
        EXPECT_TRUE(ResponseShown());
    } else {
        EXPECT_EQ(ResponseText(), "");
        EXPECT_FALSE(ResponseShown());
    }
    EXPECT_EQ(log.Contains(engine::LogLevel::Error, "Undefined Status Code!"), c.undefinedLogged);
    EXPECT_FALSE(log.Contains("pw-Secret1"));
}

// A 400 shows the first entry of its error list, whereas a 500 shows a fixed text and disregards
// its body, even a readable one. When a 400 or 200 body yields no usable content, the
// undefined-status text is both shown and logged. The 401 row carries a readable error, yet its
// status alone decides that nothing is shown.
INSTANTIATE_TEST_SUITE_P(
    Statuses, LoginFailureTest,
    ::testing::Values(
        FailureCase{"BadRequestShowsTheFirstError", 400,
                    R"({"success":false,"error":["Wrong password.","Second text."]})",
                    "Wrong password.", false},
        FailureCase{"ServerError", 500, R"({"success":false,"error":["ignored"]})",
                    "There is a problem while connecting to the server.", false},
        FailureCase{"NonJsonServerErrorPage", 500, "<html>Internal Server Error</html>",
                    "There is a problem while connecting to the server.", false},
        FailureCase{"EmptyErrorList", 400, R"({"success":false,"error":[]})",
                    "Undefined Status Code!", true},
        FailureCase{"NonJsonBadRequest", 400, "Bad Request", "Undefined Status Code!", true},
        FailureCase{"SuccessWithoutJson", 200, "", "Undefined Status Code!", true},
        FailureCase{"OtherStatus", 401, R"({"error":["x"]})", nullptr, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LoginTest, ErrorTextFromTheServerShowsAsPlainText) {
    LogInAndWait(Answer(400, R"({"error":["<color=red>Banned</color>"]})"));
    EXPECT_EQ(ResponseText(), "<color=red>Banned</color>");
}

struct SilenceCase {
    const char* name;
    standins::AccountApiStandin::Behaviour behaviour;
};

class LoginNoReplyTest : public LoginTest, public ::testing::WithParamInterface<SilenceCase> {};

// Both ways of getting no answer, a closed connection and a time-out, end as status 0, which is
// logged but not shown. The wait looks at isLoggingIn because clearing it is what makes the form
// usable again.
TEST_P(LoginNoReplyTest, StatusZeroIsLoggedAndAllowsARetry) {
    frontend::RestWebClient::timeoutSeconds = 0.5;
    Reply r;
    r.behaviour = GetParam().behaviour;
    api.Script("POST", "/api/login", r);
    LogIn();
    ASSERT_TRUE(stepper.StepUntilWithin([&] { return !Login().isLoggingIn; }));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Undefined Status Code!"));
    EXPECT_TRUE(log.Contains("Status Code: 0"));
    EXPECT_FALSE(ResponseShown());
}

INSTANTIATE_TEST_SUITE_P(
    Replies, LoginNoReplyTest,
    ::testing::Values(SilenceCase{"ClosedConnection",
                                  standins::AccountApiStandin::Behaviour::Close},
                      SilenceCase{"TimeOut", standins::AccountApiStandin::Behaviour::Silent}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LoginTest, EnterPressesTheLoginButtonOnlyWhileItIsEnabled) {
    api.Script("POST", "/api/login", Answer(400, R"({"error":["no"]})"));
    // The disabled case runs first: the count is still 0 afterwards, so the request awaited at the
    // end can only come from the second key press.
    Login()._button->SetEnabled(false);
    ui.PressKey(engine::KeyCode::Return);
    stepper.StepFrames(5);
    EXPECT_EQ(api.RequestCount("POST", "/api/login"), 0u);
    Login()._button->SetEnabled(true);
    ui.PressKey(engine::KeyCode::Return);
    WaitForRequests("POST", "/api/login", 1);
}

TEST_F(LoginTest, TheEyeButtonAlternatesTheFieldAndLeavesItSelected) {
    auto& field = *Login()._passwordIdField;
    using Content = engine::InputField::ContentType;
    ASSERT_EQ(field.contentType(), Content::Password);
    ui.Tap("ClientLoginTemp/LoginPanel/PasswordField/Eye");
    EXPECT_EQ(field.contentType(), Content::Standard);
    // The tap lands on the eye, yet the selection must be on the field, so that typing can go on
    // without another tap.
    EXPECT_EQ(engine::EventSystem::current().currentSelectedGameObject(), &field.gameObject());
    ui.Tap("ClientLoginTemp/LoginPanel/PasswordField/Eye");
    EXPECT_EQ(field.contentType(), Content::Password);
    EXPECT_EQ(engine::EventSystem::current().currentSelectedGameObject(), &field.gameObject());
}

TEST_F(ServerChooserTest, TheServerListGivesOneButtonAndPanelPerEntryInListOrder) {
    auto& servers = ui.Get("ClientLoginTemp/ServerSelect/Servers").transform();
    auto& panels = ui.Get("ClientLoginTemp/ServerSelect/ServerPanels").transform();
    ASSERT_EQ(servers.childCount(), 3u);
    ASSERT_EQ(panels.childCount(), 3u);
    std::vector<std::string> names;
    for (int i = 0; i < 3; ++i) {
        names.push_back(
            servers.GetChild(i)->gameObject().GetComponentInChildren<engine::Label>()->text());
        // The panels are still hidden here, so the lookup passes true to reach inactive children;
        // the button lookup above does not need it.
        EXPECT_EQ(
            panels.GetChild(i)->gameObject().GetComponentInChildren<engine::Label>(true)->text(),
            names.back());
        // Compared by identity, as the label cannot tell entry 0 from entry 2: both read Strife.
        EXPECT_EQ(Server(i).serverPanel.get(), &panels.GetChild(i)->gameObject());
    }
    EXPECT_EQ(names, (std::vector<std::string>{"Strife", "Havoc", "Strife"}));
    // The buttons stand apart, so each can be tapped.
    EXPECT_GT(ui.CenterOf(Server(0).gameObject()).y, ui.CenterOf(Server(1).gameObject()).y);
    EXPECT_GT(ui.CenterOf(Server(1).gameObject()).y, ui.CenterOf(Server(2).gameObject()).y);

    auto* first = &Server(0);
    auto* second = &Server(1);
    ui.TapAt(ui.CenterOf(first->gameObject()));
    EXPECT_TRUE(first->serverPanel->activeSelf());
    EXPECT_EQ(net::Client::Instance->selectedServer, net::ServerList::Strife);
    ui.TapAt(ui.CenterOf(second->gameObject()));
    EXPECT_EQ(net::Client::Instance->selectedServer, net::ServerList::Havoc);
    EXPECT_FALSE(first->serverPanel->activeSelf());
    EXPECT_FALSE(first->serverIndicator->activeSelf());
    EXPECT_TRUE(second->serverPanel->activeSelf());
    EXPECT_TRUE(second->serverIndicator->activeSelf());
    // Selecting the current server again must not work as a toggle. ChooseServer relies on this
    // when its server has been tapped before.
    second->SelectServerButton();
    EXPECT_TRUE(second->serverPanel->activeSelf());

    // The panel's connect button shows once one of its channels is chosen.
    stepper.Step();
    panels.GetChild(1)
        ->gameObject()
        .GetComponentInChildren<frontend::SelectChannel>()
        ->selected->onClick.Invoke();
    panels.GetChild(1)->gameObject().GetComponentInChildren<engine::Button>()->onClick.Invoke();
    EXPECT_TRUE(Shown("ClientLoginTemp/LoginPanel"));
    EXPECT_FALSE(ui.Get("ClientLoginTemp/ServerSelect").activeSelf());
}

TEST_F(ServerChooserTest, AChosenChannelShowsItsIndicatorAndTheConnectButtonUntilTheServerChanges) {
    auto* first = &Server(0);
    first->SelectServerButton();
    stepper.Step();
    auto channels = first->serverPanel->GetComponentsInChildren<frontend::SelectChannel>(true);
    ASSERT_EQ(channels.size(), 3u);
    // The channels of a panel share one connect button: taking it from channel 0 is enough to see
    // it react to channel 1 as well.
    engine::GameObject& connect = *channels[0]->connectBtn;
    EXPECT_EQ(channels[1]->selected->gameObject().GetComponentInChildren<engine::Label>()->text(),
              "Channel 2");
    EXPECT_FALSE(connect.activeSelf());

    channels[0]->selected->onClick.Invoke();
    EXPECT_TRUE(channels[0]->channelIndi->activeSelf());
    EXPECT_TRUE(connect.activeSelf());
    channels[1]->selected->onClick.Invoke();
    EXPECT_FALSE(channels[0]->channelIndi->activeSelf());
    EXPECT_TRUE(channels[1]->channelIndi->activeSelf());
    EXPECT_TRUE(connect.activeSelf());
    EXPECT_EQ(frontend::SelectChannel::selectedButton.get(), channels[1]);

    // Another server clears the channel choice.
    Server(2).SelectServerButton();
    // Server 2 is the same world as server 0, so it is the change of button, not of world, that
    // drops the choice.
    EXPECT_FALSE(channels[1]->channelIndi->activeSelf());
    EXPECT_FALSE(connect.activeSelf());
    EXPECT_FALSE(frontend::SelectChannel::selectedButton);
}

TEST_F(ServerChooserTest, ASlidingPanelEntersFromTheRightAndEndsOnItsPlace) {
    auto* select = &Server(2);
    select->isSlide = true;
    auto& panel = engine::RectTransform::Of(*select->serverPanel);
    // Recorded before the selection moves the panel, since both the start and the end are measured
    // from this place.
    const auto designed = panel.anchoredPosition();
    select->SelectServerButton();
    EXPECT_FLOAT_EQ(panel.anchoredPosition().x, designed.x + 400);
    stepper.StepSeconds(0.5);
    // Half a second in, the panel must be past the midpoint. With a designed x of 0 it starts at
    // 400, has to be below 200 here and stands at exactly 0 after another half second.
    EXPECT_LT(panel.anchoredPosition().x, designed.x + 400 - 200);
    stepper.StepSeconds(0.5);
    EXPECT_EQ(panel.anchoredPosition(), designed);
}

}  // namespace
