/*
 * Follows the character create, delete and list calls from the request sent to the result
 * reported, and checks percent encoding and address lookup on their own. The call tests share a
 * fixture that opens the login form and sets a known token. Each scripts a reply, makes the call
 * and steps frames until the answer has been handled. Record() has to run before a create or
 * delete call, because WaitAndSettle() ends on an outcome that only its listeners add.
 */
#include <gtest/gtest.h>

#include <string>

#include "frontend/account/account_replies.h"
#include "frontend/account/percent_encode.h"
#include "models/data/json_serializer.h"
#include "tests/client/frontend/account/account_fixture.h"

namespace {

// The character calls of the account web API, made by the scene's Authentication.
class CharacterCallsTest : public fixtures::AccountFlow {
protected:
    void SetUp() override {
        OpenLogin();
        // The token is set directly, without a login, so the expected header is known to be
        // "Bearer AT-secret".
        Player().SetAccessToken("AT-secret");
    }
    void WaitAndSettle(const std::string& method, const std::string& path) {
        WaitForRequests(method, path, 1);
        stepper.StepUntilWithin([&] { return !outcomes.empty(); });
    }
    // All four events write to one list, so comparing it with a single entry also shows that no
    // second event had fired by then.
    void Record() {
        auto& a = Auth();
        a.OnCreateCharacterSuccess.AddListener([this] { outcomes.push_back("created"); });
        a.OnCreateCharacterFailed.AddListener([this](std::string t) { outcomes.push_back(t); });
        a.OnDeleteCharacterSuccess.AddListener([this] { outcomes.push_back("deleted"); });
        a.OnDeleteCharacterFailed.AddListener([this](std::string t) { outcomes.push_back(t); });
    }
    std::vector<std::string> outcomes;
};

TEST_F(CharacterCallsTest, CreationSendsTheBearerAndTheBodyAndRenewsTheCharacterAssets) {
    Record();
    api.Script("POST", "/api/characters/create", Answer(200, R"({"success":true,"data":"ok"})"));
    // Held, so a fresh asset cannot take its address.
    auto selectionBefore = frontend::GameDataManager::instance->_characterSelectDataSO;
    // The five numbers all differ, so two swapped arguments would show up in the body.
    Auth().CreateCharacterUser("Hero`One", 2, 1, 3, 4, 5);
    WaitAndSettle("POST", "/api/characters/create");
    auto sent = LastRequest("POST", "/api/characters/create");
    EXPECT_EQ(sent.Header("Content-Type"), "application/json");
    EXPECT_EQ(sent.Header("Authorization"), "Bearer AT-secret");
    // Compared as plain text, so the order of the fields and the lack of spaces count too, and the
    // backtick must arrive unchanged.
    EXPECT_EQ(sent.body,
              R"({"name":"Hero`One","class":2,"school":1,"hairType":3,"hairColorType":4,)"
              R"("faceType":5})");
    EXPECT_EQ(outcomes, std::vector<std::string>{"created"});
    EXPECT_NE(frontend::GameDataManager::instance->_characterSelectDataSO, selectionBefore);
    // The token goes out in a header but must not be written to the log.
    EXPECT_FALSE(log.Contains("AT-secret"));
}

TEST_F(CharacterCallsTest, DeletionPostsToTheIdAddressWithTheIdInTheBody) {
    Record();
    // This reply has no "success" field, yet the deletion must still be reported as done.
    api.Script("POST", "/api/characters/delete/c-17", Answer(200, R"({"data":"gone"})"));
    Auth().DeleteCharacterUser("c-17");
    WaitAndSettle("POST", "/api/characters/delete/c-17");
    auto sent = LastRequest("POST", "/api/characters/delete/c-17");
    EXPECT_EQ(sent.Header("Authorization"), "Bearer AT-secret");
    EXPECT_EQ(sent.body, R"({"id":"c-17"})");
    EXPECT_EQ(outcomes, std::vector<std::string>{"deleted"});
}

// One row of the failure test: which call to make, the reply to script and the text the failure
// event must carry. The name becomes part of the test's name, so it must be unique and made of
// letters and digits.
struct CallFailure {
    const char* name;
    bool create;
    int status;
    const char* body;
    const char* reported;
};

class CharacterFailureTest : public CharacterCallsTest,
                             public ::testing::WithParamInterface<CallFailure> {};

// Only the first error is passed on: ["Name is taken.","x"] gives "Name is taken.". A body that is
// not JSON, or an empty error list, gives "Undefined Status Code!" instead.
TEST_P(CharacterFailureTest, ReportsTheFirstErrorOrTheUndefinedText) {
    const auto& c = GetParam();
    Record();
    const std::string path = c.create ? "/api/characters/create" : "/api/characters/delete/c1";
    api.Script("POST", path, Answer(c.status, c.body));
    if (c.create)
        Auth().CreateCharacterUser("Hero", 1, 0, 0, 0, 0);
    else
        Auth().DeleteCharacterUser("c1");
    WaitAndSettle("POST", path);
    EXPECT_EQ(outcomes, std::vector<std::string>{c.reported});
}

INSTANTIATE_TEST_SUITE_P(
    Statuses, CharacterFailureTest,
    ::testing::Values(
        CallFailure{"CreateBadRequest", true, 400, R"({"error":["Name is taken.","x"]})",
                    "Name is taken."},
        CallFailure{"CreateServerError", true, 500, R"({"error":["Later."]})", "Later."},
        CallFailure{"CreateNonJson", true, 500, "<html/>", "Undefined Status Code!"},
        CallFailure{"DeleteBadRequest", false, 400, R"({"error":["Not yours."]})", "Not yours."},
        CallFailure{"DeleteEmptyErrors", false, 400, R"({"error":[]})", "Undefined Status Code!"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CharacterCallsTest, CharacterListReplyReadsTheSelectionRecord) {
    api.Script("GET", "/api/characters",
               Answer(200, R"({"success":true,"data":{"CharacterRemain":1,"UserId":"u-9",)"
                           R"("Characters":[{"Id":"c1","Name":"Hero"}]}})"));
    // Filled by the callback some frames after StartTask, so having a value is the sign that the
    // reply has come.
    std::optional<frontend::Response> reply;
    Auth().StartTask(frontend::RestWebClient::Instance().HttpGet(
        frontend::APIManager::APIGetURL(frontend::ServiceType::CharacterSelection),
        [&](frontend::Response r) { reply = std::move(r); },
        ZORMobile::Authentication::Authentication::Headers(true), frontend::Carries::Credentials));
    ASSERT_TRUE(stepper.StepUntilWithin([&] { return reply.has_value(); }));
    EXPECT_EQ(LastRequest("GET", "/api/characters").Header("Authorization"), "Bearer AT-secret");
    auto list =
        ZOR::Mobile::Json::JsonSerializer::Deserialize<frontend::CharSelectResponse>(*reply->Data);
    ASSERT_TRUE(list.data);
    EXPECT_EQ(list.data->CharacterRemain, 1);
    EXPECT_EQ(list.data->UserId, "u-9");
    // Fatal on a mismatch, because the next line reads element 0.
    ASSERT_EQ(list.data->Characters.size(), 1u);
    EXPECT_EQ(list.data->Characters[0]->Id, "c1");
}

TEST(PercentEncode, KeepsUnreservedAndEncodesTheRest) {
    EXPECT_EQ(frontend::PercentEncode("Az09-._~"), "Az09-._~");
    // A space becomes %20, not a plus sign, and the percent sign itself becomes %25, so encoding a
    // text twice would change it again.
    EXPECT_EQ(frontend::PercentEncode("a/b ?#%"), "a%2Fb%20%3F%23%25");
    // Encoding works on bytes: this letter is two bytes in UTF-8, C3 and A9, and gives two groups.
    EXPECT_EQ(frontend::PercentEncode("é"), "%C3%A9");
}

TEST(AddressBook, AMissingServiceLogsAndGivesTheEmptyAddress) {
    engine::testing::LogCapture log;
    frontend::APIManager::BaseURL = "http://127.0.0.1:1/api";
    // The same service is listed twice to show that the first entry wins. The path is joined to
    // the base as it stands, so it brings its own leading slash.
    frontend::APIManager::_services = {{frontend::ServiceType::login, "/login"},
                                       {frontend::ServiceType::login, "/second"}};
    EXPECT_EQ(frontend::APIManager::APIGetURL(frontend::ServiceType::login),
              "http://127.0.0.1:1/api/login");
    EXPECT_EQ(frontend::APIManager::APIGetURL(frontend::ServiceType::VerifyToken), "");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "No service found"));
}

}  // namespace
