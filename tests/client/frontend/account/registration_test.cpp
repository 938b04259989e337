/*
 * Fills in and sends the registration form against a scripted account API, then checks the request
 * body, the text shown and which panel follows. A success leads back to the login panel and
 * restarts the scene after a delay; a failure leaves the form in place. RegistrationTest reaches
 * the form by way of the server chooser, and RegisterWith carries one submission through to the
 * handled reply. The screen orientation changes along with the panels, portrait for the form and
 * landscape after a success.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/scene_manager.h"
#include "engine/platform/screen.h"
#include "tests/client/frontend/account/account_fixture.h"

namespace {

class RegistrationTest : public fixtures::AccountFlow {
protected:
    // Goes through entry 1, Havoc, which the reload test later expects to be still chosen. A
    // failed ASSERT in SetUp also skips the test body.
    void SetUp() override {
        OpenChooser();
        ASSERT_TRUE(fixtures::ChooseServer(ui, 1));
        ui.Tap("ClientLoginTemp/LoginPanel/RegisterButton");
        stepper.Step();
    }
    void Fill() {
        const std::string panel = "ClientLoginTemp/RegisterPanel/";
        TypeInto(panel + "UsernameField", "newhero");
        TypeInto(panel + "PasswordField", "pw-Secret1");
        TypeInto(panel + "ConfirmPasswordField", "pw-Secret1");
        TypeInto(panel + "PincodeField", "9911");
        TypeInto(panel + "ConfirmPincodeField", "9911");
        TypeInto(panel + "EmailAddressField", "hero@example.org");
    }
    // Returns once the reply has been dealt with, which shows in WebLoader being hidden again. The
    // request is awaited first, or the loader wait could end before the form was sent.
    void RegisterWith(const Reply& reply) {
        api.Script("POST", "/api/register", reply);
        Fill();
        ui.Tap("ClientLoginTemp/RegisterPanel/RegisterButton");
        WaitForRequests("POST", "/api/register", 1);
        stepper.StepUntilWithin([&] { return !Shown("ClientLoginTemp/WebLoader"); });
        stepper.Step();
    }
    // The label may sit in a hidden panel.
    std::string ResponseText() { return Register()._responseMsgTxt->shownText(); }
};

TEST_F(RegistrationTest, TheFormSwitchesToPortraitAndSendsTheSixTextsAsTyped) {
    EXPECT_TRUE(Shown("ClientLoginTemp/RegisterPanel"));
    EXPECT_FALSE(Shown("ClientLoginTemp/LoginPanel"));
    EXPECT_EQ(engine::Screen::orientation(), engine::ScreenOrientation::Portrait);
    // A failure reply keeps the form in place while the request is examined; a success would
    // switch panels and start the reload.
    RegisterWith(Answer(400, R"({"error":["Username is taken."]})"));
    auto sent = LastRequest("POST", "/api/register");
    EXPECT_EQ(sent.Header("Content-Type"), "application/json");
    EXPECT_EQ(sent.headers.count("Authorization"), 0u);
    EXPECT_EQ(sent.body,
              R"({"username":"newhero","password":"pw-Secret1","confirmPassword":"pw-Secret1",)"
              R"("pincode":"9911","confirmPincode":"9911","emailAddress":"hero@example.org"})");
    EXPECT_FALSE(log.Contains("pw-Secret1"));
    EXPECT_FALSE(log.Contains("9911"));
}

TEST_F(RegistrationTest, SuccessShowsTheLoginPanelAndReloadsTheScreenThreeSecondsLater) {
    int successes = 0;
    Auth().OnRegisterSuccess.AddListener([&] { ++successes; });
    RegisterWith(Answer(200, R"({"success":true,"data":"created"})"));
    EXPECT_EQ(successes, 1);
    EXPECT_EQ(ResponseText(), "Register Success");
    EXPECT_TRUE(Shown("ClientLoginTemp/LoginPanel"));
    EXPECT_TRUE(Shown("ClientLoginTemp/LoginBG"));
    EXPECT_FALSE(Shown("ClientLoginTemp/RegisterPanel"));
    EXPECT_EQ(engine::Screen::orientation(), engine::ScreenOrientation::Landscape);
    EXPECT_FALSE(engine::SceneManager::IsLoaded("CharacterSelection"));

    // The Ref turns false once its object is destroyed. The scene has the same name before and
    // after the reload, so the loss of the old Authentication object is what shows that it really
    // restarted.
    engine::Ref<ZORMobile::Authentication::Authentication> before(&Auth());
    stepper.StepSeconds(2.5);
    EXPECT_TRUE(before);
    ASSERT_TRUE(stepper.StepUntil([&] {
        auto found = engine::Object::FindObjectsOfType<ZORMobile::Authentication::Authentication>();
        // Requires a new object too, as the old one may be gone before the reloaded scene has its
        // own.
        return !before && !found.empty();
    }));
    // The screen starts over on its chooser; the world chosen before stays chosen.
    EXPECT_TRUE(Shown("ClientLoginTemp/ServerSelect"));
    EXPECT_FALSE(Shown("ClientLoginTemp/LoginPanel"));
    EXPECT_FALSE(Shown("ClientLoginTemp/RegisterPanel"));
    EXPECT_EQ(net::Client::Instance->selectedServer, net::ServerList::Havoc);
    EXPECT_TRUE(engine::SceneManager::IsLoaded("ClientLoginTemp"));
    EXPECT_FALSE(engine::SceneManager::IsLoaded("CharacterSelection"));
}

struct RegisterFailure {
    const char* name;
    int status;
    const char* body;
    const char* shown;
};

class RegistrationFailureTest : public RegistrationTest,
                                public ::testing::WithParamInterface<RegisterFailure> {};

TEST_P(RegistrationFailureTest, ShowsItsTextWithoutReloading) {
    const auto& c = GetParam();
    RegisterWith(Answer(c.status, c.body));
    EXPECT_EQ(ResponseText(), c.shown);
    EXPECT_TRUE(Shown("ClientLoginTemp/RegisterPanel/Response"));
    EXPECT_FALSE(Shown("ClientLoginTemp/WebLoader"));
    engine::Ref<ZORMobile::Authentication::Authentication> before(&Auth());
    // Longer than the three-second delay that follows a success, so a reload would have shown by
    // now.
    stepper.StepSeconds(4);
    EXPECT_TRUE(before);
    EXPECT_EQ(ResponseText(), c.shown);
}

// Unlike in the login, a 500 is treated as a 400 here: the first error of its body is shown, and a
// body without one gives the undefined-status text.
INSTANTIATE_TEST_SUITE_P(
    Statuses, RegistrationFailureTest,
    ::testing::Values(
        RegisterFailure{"BadRequest", 400, R"({"error":["Username is taken.","b"]})",
                        "Username is taken."},
        RegisterFailure{"ServerErrorLikeBadRequest", 500, R"({"error":["Try later."]})",
                        "Try later."},
        RegisterFailure{"NonJsonPage", 500, "<html>oops</html>", "Undefined Status Code!"},
        RegisterFailure{"EmptyErrorList", 400, R"({"error":[]})", "Undefined Status Code!"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RegistrationTest, AnOtherStatusIsLoggedAndLeavesTheFormUsable) {
    // The body is valid JSON, so it is the status that leads here; the label stays empty and the
    // raw body goes to the log.
    RegisterWith(Answer(418, "{}"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Undefined Status Code!"));
    EXPECT_EQ(ResponseText(), "");
    EXPECT_FALSE(Shown("ClientLoginTemp/WebLoader"));
    EXPECT_TRUE(log.Contains("Data: {}"));
}

}  // namespace
