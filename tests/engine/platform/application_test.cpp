/*
 * Checks the application-wide settings and the filter in front of opening addresses. The opener is
 * replaced by a function that records what it receives, so the test sees which addresses pass
 * without launching anything. The second test feeds a command line to Init and reads the values
 * back through static accessors.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/application.h"
#include "engine/platform/screen.h"
#include "engine/testing/log_capture.h"
#include "engine/testing/stepper.h"

namespace {

using engine::Application;

TEST(ApplicationTest, OpensOnlyWebAddresses) {
    engine::testing::Stepper stepper;
    std::vector<std::string> opened;
    // The list is captured by reference, so it has to be alive for every OpenURL call made here.
    Application::SetUrlOpener([&](const std::string& u) { opened.push_back(u); });
    engine::testing::LogCapture log;
    struct Case {
        const char* url;
        bool opens;
    } cases[] = {
        {"https://example.com/download", true},
        {"HTTP://example.com", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"https://example.com/a b", false},
        {"-https://x", false},
        {"", false},
    };
    for (auto& c : cases)
        EXPECT_EQ(Application::OpenURL(c.url), c.opens) << c.url;
    // Refused addresses must never reach the opener, and accepted ones arrive unchanged: the
    // scheme matches in any letter case but is not rewritten.
    EXPECT_EQ(opened,
              (std::vector<std::string>{"https://example.com/download", "HTTP://example.com"}));
}

TEST(ApplicationTest, SettingsAndCommandLine) {
    engine::testing::Stepper stepper;
    const char* argv[] = {"client", "--persistent-data-path", "/tmp/zor-x", "--data-path", "d"};
    // The count covers the program name and two option-value pairs, 1 + 2 * 2 = 5.
    Application::Init(5, argv);
    EXPECT_EQ(Application::persistentDataPath(), "/tmp/zor-x");
    EXPECT_EQ(Application::dataPath(), "d");
    EXPECT_EQ(Application::internetReachability(),
              engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    Application::SetInternetReachability(engine::NetworkReachability::NotReachable);
    EXPECT_EQ(Application::internetReachability(), engine::NetworkReachability::NotReachable);
    Application::SetTargetFrameRate(60);
    EXPECT_EQ(Application::targetFrameRate(), 60);
    engine::Screen::SetSleepTimeout(engine::SleepTimeout::NeverSleep);
    EXPECT_EQ(engine::Screen::sleepTimeout(), -1);
}

}  // namespace
