/*
 * Runs the web client's requests against a scripted local server and checks what each callback
 * receives, what was sent, and when a request is refused or abandoned. A test scripts a reply,
 * starts the client's task on a Caller component, and steps frames until the recording callback
 * has stored a response. The task's life is tied to that component, while the client itself is
 * found through Instance. Further tests cover which addresses may carry credentials and that
 * secrets stay out of the log.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/platform/http.h"
#include "engine/testing/log_capture.h"
#include "engine/testing/stepper.h"
#include "frontend/data/player_data_so.h"
#include "frontend/web/credential_transport.h"
#include "frontend/web/rest_web_client.h"
#include "tests/standins/account_api_standin.h"

namespace {

using frontend::Carries;
using frontend::RequestHeader;
using frontend::Response;
using frontend::RestWebClient;
using standins::AccountApiStandin;

// Has no behaviour of its own; it exists to own the request tasks, so that destroying its game
// object ends them.
class Caller : public engine::Component {};

class RestWebClientTest : public ::testing::Test {
protected:
    RestWebClientTest() {
        // The timeout is static and the outcome tests lower it, so it is put back to 30 before
        // each test.
        RestWebClient::timeoutSeconds = 30;
        caller = engine::GameObject::Create("Caller")->AddComponent<Caller>();
    }
    RestWebClient& Web() { return RestWebClient::Instance(); }
    // Appends each response instead of keeping the last, so a callback that runs twice shows up as
    // a second entry.
    RestWebClient::Callback Record() {
        return [this](Response r) { responses.push_back(std::move(r)); };
    }
    // Steps until the first report, then a little more to catch a second one.
    void WaitForReport() {
        ASSERT_TRUE(stepper.StepUntilWithin([&] { return !responses.empty(); }));
        stepper.StepFrames(5);
    }
    AccountApiStandin::Reply Answer(int status, std::string body) {
        AccountApiStandin::Reply r;
        r.status = status;
        r.body = std::move(body);
        return r;
    }

    engine::testing::Stepper stepper;
    AccountApiStandin api;
    Caller* caller;
    std::vector<Response> responses;
};

// One scripted reply and the report it must lead to. The server sends status, while reported is
// what the callback sees: a 500 reply is reported as 500 with an error, and a connection closed
// without a reply is reported as 0.
struct OutcomeCase {
    const char* name;
    AccountApiStandin::Behaviour behaviour;
    int status;
    std::int64_t reported;
    bool error;
};

class OutcomeTest : public RestWebClientTest, public ::testing::WithParamInterface<OutcomeCase> {};

TEST_P(OutcomeTest, APostReportsOnceWithStatusErrorAndBody) {
    const auto& c = GetParam();
    // The silent server never answers, so that case ends through the timeout; 0.3 seconds keeps
    // the wait short.
    RestWebClient::timeoutSeconds = 0.3;
    auto reply = Answer(c.status, R"({"message":"reason"})");
    reply.behaviour = c.behaviour;
    api.Script("POST", "/login", reply);
    caller->StartTask(Web().HttpPost(api.Url("/login"), R"({"a":1})", Record(), {}));
    WaitForReport();
    ASSERT_EQ(responses.size(), 1u);
    const Response& r = responses[0];
    EXPECT_EQ(r.StatusCode, c.reported);
    EXPECT_EQ(r.Error.has_value(), c.error);
    // Data is present even when the request failed. An HTTP error such as 400 keeps the server's
    // body, and a request without a reply, reported as 0, has an empty string.
    ASSERT_TRUE(r.Data.has_value());
    if (c.reported != 0)
        EXPECT_EQ(*r.Data, R"({"message":"reason"})");
    else
        EXPECT_EQ(*r.Data, "");
}

INSTANTIATE_TEST_SUITE_P(
    Replies, OutcomeTest,
    ::testing::Values(
        OutcomeCase{"Ok", AccountApiStandin::Behaviour::Answer, 200, 200, false},
        OutcomeCase{"BadRequest", AccountApiStandin::Behaviour::Answer, 400, 400, true},
        OutcomeCase{"ServerError", AccountApiStandin::Behaviour::Answer, 500, 500, true},
        OutcomeCase{"Closed", AccountApiStandin::Behaviour::Close, 0, 0, true},
        OutcomeCase{"Silent", AccountApiStandin::Behaviour::Silent, 0, 0, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RestWebClientTest, APostSendsTheBodyAsJsonWithTheHeadersInOrder) {
    api.Script("POST", "/characters", Answer(200, "[]"));
    // The same header name is given twice with different values. Both must arrive, in this order,
    // so the client may not merge them into a map with unique keys.
    caller->StartTask(Web().HttpPost(api.Url("/characters"), R"({"id":"x"})", Record(),
                                     {{"X-Order", "first"}, {"X-Order", "second"}}));
    WaitForReport();
    auto recorded = api.requests();
    ASSERT_EQ(recorded.size(), 1u);
    EXPECT_EQ(recorded[0].body, R"({"id":"x"})");
    EXPECT_EQ(recorded[0].Header("Content-Type"), "application/json");
    auto [from, to] = recorded[0].headers.equal_range("X-Order");
    std::vector<std::string> order;
    for (auto it = from; it != to; ++it)
        order.push_back(it->second);
    EXPECT_EQ(order, (std::vector<std::string>{"first", "second"}));
}

TEST_F(RestWebClientTest, EachVerbReportsItsOwnParts) {
    auto reply = Answer(200, "body");
    reply.headers = {{"X-Tag", "tagged"}};
    for (const char* m : {"GET", "PUT", "DELETE"})
        api.Script(m, "/thing", reply);
    caller->StartTask(Web().HttpGet(api.Url("/thing"), Record()));
    caller->StartTask(Web().HttpPut(api.Url("/thing"), "{}", Record(), {}));
    caller->StartTask(Web().HttpDelete(api.Url("/thing"), Record()));
    caller->StartTask(Web().HttpHead(api.Url("/thing"), Record()));
    // The four requests run side by side and may finish in any order, so the checks below count
    // the responses and do not index them by verb.
    ASSERT_TRUE(stepper.StepUntilWithin([&] { return responses.size() == 4; }));
    for (const auto& r : responses) {
        EXPECT_EQ(r.StatusCode, 200);
        EXPECT_FALSE(r.Error);
    }
    int withData = 0, withHeaders = 0;
    for (const auto& r : responses) {
        // A response part that does not belong to the verb is left unset, not empty, so presence
        // alone is counted. Of the four responses, one may carry data and one may carry headers.
        withData += r.Data ? 1 : 0;
        if (r.Headers) {
            ++withHeaders;
            EXPECT_EQ(r.Headers->at("X-Tag"), "tagged");
        }
    }
    EXPECT_EQ(withData, 1);  // the GET
    EXPECT_EQ(withHeaders, 1);
}

TEST_F(RestWebClientTest, APostWithoutACallbackFinishesSilently) {
    api.Script("POST", "/register", Answer(200, "{}"));
    // With no callback to record anything, the task's handle is the way to see that the request
    // has finished.
    auto handle = caller->StartTask(Web().HttpPost(api.Url("/register"), "{}", nullptr, {}));
    ASSERT_TRUE(stepper.StepUntilWithin([&] { return !handle.isRunning(); }));
    EXPECT_EQ(api.RequestCount("POST", "/register"), 1u);
}

TEST_F(RestWebClientTest, TheRequestEndsWithItsCallerWithoutAReport) {
    auto silent = Answer(200, "");
    silent.behaviour = AccountApiStandin::Behaviour::Silent;
    api.Script("GET", "/slow", silent);
    caller->StartTask(Web().HttpGet(api.Url("/slow"), Record()));
    // Waits until the server has the request, so that the caller is destroyed in the middle of it
    // and not before it was sent.
    ASSERT_TRUE(stepper.StepUntilWithin([&] { return api.RequestCount("GET", "/slow") == 1; }));
    engine::Object::Destroy(&caller->gameObject());
    stepper.StepFrames(3);
    // Ending the task must also release the underlying HTTP request. The callback must not run,
    // since it could refer to objects that went away with the caller.
    EXPECT_EQ(engine::Http::activeRequests(), 0u);
    EXPECT_TRUE(responses.empty());
}

TEST_F(RestWebClientTest, InstanceMakesOneHolderObjectWhenNoneExists) {
    RestWebClient& first = RestWebClient::Instance();
    EXPECT_EQ(first.gameObject().name(), "_RestWebClient");
    // Compares addresses: a second call must return the same component and not create another
    // holder.
    EXPECT_EQ(&RestWebClient::Instance(), &first);
    EXPECT_EQ(engine::Object::FindObjectsOfType<RestWebClient>().size(), 1u);
}

TEST_F(RestWebClientTest, InstanceWithTwoInTheSceneTakesTheFirstAndSaysSo) {
    auto* a = engine::GameObject::Create("A")->AddComponent<RestWebClient>();
    engine::GameObject::Create("B")->AddComponent<RestWebClient>();
    // Capturing starts after both components exist, so the error found below was logged by the
    // Instance call.
    engine::testing::LogCapture log;
    EXPECT_EQ(&RestWebClient::Instance(), a);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                             "There is more than one RestWebClient in the scene."));
}

TEST_F(RestWebClientTest, CredentialsAreNotSentOverPlainHttpToAnotherHost) {
    // The host lies in a range reserved for documentation. No frame is stepped before the checks,
    // so the refusal has to be reported while StartTask is still running.
    caller->StartTask(Web().HttpPost("http://192.0.2.1/login", R"({"password":"p"})", Record(), {},
                                     Carries::Credentials));
    // Refused before any request was made.
    ASSERT_EQ(responses.size(), 1u);
    EXPECT_EQ(responses[0].StatusCode, 0);
    EXPECT_TRUE(responses[0].Error);
    EXPECT_EQ(engine::Http::activeRequests(), 0u);
}

TEST_F(RestWebClientTest, AnHttpsServerWithoutATrustedCertificateIsRefused) {
    // A second server with its own self-signed certificate. HTTPS satisfies the rule for
    // credentials, so this request gets past that check and has to fail at the certificate.
    AccountApiStandin tls(AccountApiStandin::Transport::SelfSignedHttps);
    tls.Script("POST", "/login", Answer(200, "{}"));
    caller->StartTask(Web().HttpPost(tls.Url("/login"), R"({"password":"p"})", Record(), {},
                                     Carries::Credentials));
    WaitForReport();
    ASSERT_EQ(responses.size(), 1u);
    EXPECT_EQ(responses[0].StatusCode, 0);
    EXPECT_TRUE(responses[0].Error);
    // The text is checked because status 0 with an error would also fit a timeout or a closed
    // connection.
    EXPECT_NE(responses[0].Error->find("certificate"), std::string::npos) << *responses[0].Error;
    // The handshake fails before any HTTP is sent, so the password never reached the server.
    EXPECT_EQ(tls.requests().size(), 0u);
}

TEST(CredentialTransportTest, OnlyHttpsOrThisMachine) {
    struct Case {
        const char* url;
        bool allowed;
    };
    // The scheme is matched without regard to case, and plain HTTP is allowed for loopback names
    // and addresses, with or without a port. A host that merely starts with the loopback address
    // is a different host and is refused, so a prefix comparison would not do. FTP is refused even
    // to this machine, and text that is no address is refused too.
    for (const Case& c :
         {Case{"https://accounts.example/login", true}, Case{"http://127.0.0.1:8080/login", true},
          Case{"http://localhost/login", true}, Case{"http://[::1]:80/login", true},
          Case{"HTTP://127.0.0.1/login", true}, Case{"http://accounts.example/login", false},
          Case{"http://127.0.0.1.example/login", false}, Case{"ftp://127.0.0.1/login", false},
          Case{"not an address", false}}) {
        EXPECT_EQ(frontend::AllowsCredentials(c.url), c.allowed) << c.url;
    }
}

TEST_F(RestWebClientTest, ALoginThroughTheStandInLogsNoSecret) {
    const std::string password = "S3cret-Passw0rd";
    const std::string access = "access-7f1e9c";
    const std::string refresh = "refresh-42aa10";
    api.Script("POST", "/api/login",
               Answer(200, R"({"access_token":")" + access + R"(","refresh_token":")" + refresh +
                               R"("})"));
    // Capturing starts before the player data is created and the request is sent, so lines logged
    // by the client or by the setters are included.
    engine::testing::LogCapture log;
    frontend::PlayerDataSO player;
    caller->StartTask(Web().HttpPost(
        api.Url("/api/login"), R"({"username":"tester","password":")" + password + R"("})",
        [&](Response r) {
            // The setters are called with the same values the server returned, so storing them is
            // covered by the log check as well. The lambda refers to locals of this test, which is
            // fine because WaitForReport runs before they go out of scope.
            player.SetPassword(password);
            player.SetAccessToken(access);
            player.SetRefreshToken(refresh);
            responses.push_back(std::move(r));
        },
        {}, Carries::Credentials));
    WaitForReport();
    ASSERT_EQ(responses[0].StatusCode, 200);
    // Searches each captured line for the password and both tokens, at whatever level it was
    // logged.
    for (const auto& line : log.lines()) {
        for (const std::string& secret : {password, access, refresh})
            EXPECT_EQ(line.text.find(secret), std::string::npos) << line.text;
    }
}

}  // namespace
