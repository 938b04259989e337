/*
 * Checks how SessionManager sends the active token for verification and acts on the reply. A 200
 * replaces the token, a 300 or 400 with a readable message opens the GameSessionPrompt scene,
 * whose countdown ends in a restart, and a 500 or an unreadable body is logged and changes
 * nothing. SessionCheckTest seeds a known token and creates the manager; CheckWith runs one
 * verification through to its handled reply. The log serves as the signal that a reply was
 * handled, so the tests depend on its exact texts.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "frontend/account/session_manager.h"
#include "frontend/account/session_prompt_handler.h"
#include "frontend/startup/init_loader.h"
#include "tests/client/frontend/account/account_fixture.h"

namespace {

using frontend::SessionManager;
using frontend::SessionPromptHandler;

constexpr const char* VerifyRoute = "/api/token/verify";

class SessionCheckTest : public fixtures::AccountFlow {
protected:
    void SetUp() override {
        OpenLogin();
        frontend::GameDataManager::instance->AccountData().UpdateToken("tok-Old1");
        session = engine::GameObject::Create("Session")->AddComponent<SessionManager>();
    }
    // Suits the first check of a test: the log keeps earlier lines, so after one reply the search
    // for the status line would succeed at once. Tests with two checks count log lines instead.
    void CheckWith(const Reply& reply) {
        api.Script("POST", VerifyRoute, reply);
        session->VerifyGameSession();
        WaitForRequests("POST", VerifyRoute, 1);
        ASSERT_TRUE(stepper.StepUntilWithin([&] { return log.Contains("Status Code: "); }));
        stepper.Step();
    }
    bool PromptLoaded() { return engine::SceneManager::IsLoaded("GameSessionPrompt"); }
    SessionPromptHandler* Handler() {
        auto found = engine::Object::FindObjectsOfType<SessionPromptHandler>();
        return found.empty() ? nullptr : found.front();
    }
    const std::string& Token() {
        return frontend::GameDataManager::instance->AccountData().getActiveToken();
    }

    SessionManager* session = nullptr;
};

TEST_F(SessionCheckTest, AnOkReplyRenewsTheTokenAndShowsNothing) {
    CheckWith(Answer(200, R"({"message":"fine","newToken":"tok-New2"})"));
    const auto sent = LastRequest("POST", VerifyRoute);
    EXPECT_EQ(sent.body, R"({"active_token":"tok-Old1"})");
    EXPECT_EQ(sent.Header("Content-Type"), "application/json");
    EXPECT_EQ(sent.headers.count("Authorization"), 0u);
    EXPECT_EQ(Token(), "tok-New2");
    EXPECT_TRUE(log.Contains("<color=#00FF00>Refesh Token</color>"));
    stepper.StepFrames(10);
    EXPECT_FALSE(PromptLoaded());
    EXPECT_FALSE(log.Contains("tok-Old1"));
    EXPECT_FALSE(log.Contains("tok-New2"));
}

struct Warning {
    const char* name;
    int status;
    const char* logged;
};

class SessionWarningTest : public SessionCheckTest,
                           public ::testing::WithParamInterface<Warning> {};

TEST_P(SessionWarningTest, ShowsTheMessageCountsDownInRealTimeAndRestarts) {
    // With game time stopped, the countdown can only advance if it runs on real time.
    engine::Time::SetTimeScale(0);
    CheckWith(Answer(GetParam().status, R"({"message":"Signed in <i>elsewhere</i>"})"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, GetParam().logged));
    ASSERT_TRUE(stepper.StepUntil([&] { return PromptLoaded() && Handler(); }));
    stepper.Step();
    EXPECT_EQ(Handler()->description->shownText(), "Signed in <i>elsewhere</i>");
    EXPECT_EQ(Token(), "tok-Old1");

    // The number shown is 11 less the whole seconds passed: 10 after 1.05 s, 2 after 9.05 s, and
    // the exit by 10.05 s. The extra 0.05 s keeps the checks clear of the moment the number
    // changes.
    stepper.StepSeconds(1.05);
    EXPECT_EQ(Handler()->countdownTxt->text(), "10");
    stepper.StepSeconds(8.0);
    EXPECT_EQ(Handler()->countdownTxt->text(), "2");
    EXPECT_FALSE(log.Contains("Exit Game!"));
    stepper.StepSeconds(1.0);
    EXPECT_TRUE(log.Contains("Exit Game!"));
    ASSERT_TRUE(stepper.StepUntil([&] {
        return !PromptLoaded() && engine::SceneManager::IsLoaded("ClientLoginTemp") &&
               engine::SceneManager::IsLoaded("Init");
    }));
    // The time scale is global, so it is put back for whatever runs next.
    engine::Time::SetTimeScale(1);
}

INSTANTIATE_TEST_SUITE_P(
    Statuses, SessionWarningTest,
    ::testing::Values(Warning{"Expired", 300, "<color=#FF0000>Session Expired</color>"},
                      Warning{"OtherDevice", 400,
                              "<color=#FF0000>Account is logged in from different "
                              "Device</color>"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SessionCheckTest, TwoWarningsInARowGiveOnePromptAndOneRestart) {
    api.Script("POST", VerifyRoute, Answer(300, R"({"message":"first"})"));
    session->VerifyGameSession();
    // Sent with no step in between, so the second request goes out before the first reply has been
    // handled.
    session->VerifyGameSession();
    WaitForRequests("POST", VerifyRoute, 2);
    ASSERT_TRUE(stepper.StepUntilWithin([&] { return log.Count("Status Code: 300") == 2; }));
    // A further warning must be dropped as well: the prompt keeps the first message.
    session->PromptWarning("third");
    ASSERT_TRUE(stepper.StepUntil([&] { return Handler() != nullptr; }));
    stepper.StepFrames(5);
    EXPECT_EQ(engine::Object::FindObjectsOfType<SessionPromptHandler>().size(), 1u);
    EXPECT_EQ(Handler()->description->shownText(), "first");
    // Longer than the countdown of about ten seconds, so a second one would also have reached its
    // exit.
    stepper.StepSeconds(12);
    EXPECT_EQ(log.Count("Exit Game!"), 1u);
}

TEST_F(SessionCheckTest, OtherStatusesAndUnreadableBodiesAreOnlyLogged) {
    CheckWith(Answer(500, "<html/>"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Undefined Status Code! API ERROR!"));
    // A 300 without readable JSON counts as undefined, not as an expired session, and so opens no
    // prompt.
    api.Script("POST", VerifyRoute, Answer(300, "not json"));
    session->VerifyGameSession();
    ASSERT_TRUE(stepper.StepUntilWithin(
        [&] { return log.Count("Undefined Status Code! API ERROR!") == 2; }));
    stepper.StepFrames(10);
    EXPECT_FALSE(PromptLoaded());
    EXPECT_EQ(Token(), "tok-Old1");
}

TEST_F(SessionCheckTest, InDeveloperModeTheReplyIsIgnored) {
    frontend::InitLoader::Instance->isDev = true;
    frontend::Response reply;
    reply.StatusCode = 300;
    reply.Data = R"({"message":"m","newToken":"tok-New2"})";
    // Hands the reply to the handler directly, with no request. Outside developer mode a 300 with
    // a message opens the prompt, so its absence shows that the flag took effect.
    session->OnSessionRequestComplete(reply);
    stepper.StepFrames(10);
    EXPECT_FALSE(PromptLoaded());
    EXPECT_FALSE(log.Contains("Status Code: 200"));
    EXPECT_EQ(Token(), "tok-Old1");
}

}  // namespace
