/*
 * Steps game time by hand to check when ServerHeartBeat looks at the network and what it does with
 * the answer. The component checks once when it starts and then every 30 seconds: with a network
 * it logs, without one it logs and asks the player modal for the disconnection dialog. Each test
 * sets the reachability through Application and reads the result from the captured log and the
 * recording modal.
 */
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/platform/application.h"
#include "engine/testing/log_capture.h"
#include "engine/testing/stepper.h"
#include "net/server_heart_beat.h"
#include "tests/net/doubles/recording_doubles.h"

namespace net {
namespace {

using engine::Application;
using engine::GameObject;
using engine::NetworkReachability;

class ServerHeartBeatTest : public ::testing::Test {
protected:
    engine::testing::Stepper stepper;
    engine::testing::LogCapture log;
    test::RecordingPlayerModal* modal =
        GameObject::Create("PlayerModal")->AddComponent<test::RecordingPlayerModal>();

    // A test that cares about the first check must set the reachability before calling this.
    ServerHeartBeat* StartWatch() {
        auto* watch = GameObject::Create("ServerHeartBeat")->AddComponent<ServerHeartBeat>();
        stepper.Step();  // Start runs the first check
        return watch;
    }
    // Game time moves by at most a third of a second per frame.
    void PassSeconds(double seconds) {
        // 29.5 seconds make 118 steps; a length that is no multiple of 0.25 is rounded up to the
        // next step.
        for (double t = 0; t < seconds - 1e-9; t += 0.25)
            stepper.Step(0.25);
    }
};

TEST_F(ServerHeartBeatTest, ReachabilityCountsEitherNetwork) {
    auto* watch = StartWatch();
    const struct {
        NetworkReachability reachability;
        bool connected;
    } cases[] = {
        {NetworkReachability::NotReachable, false},
        {NetworkReachability::ReachableViaCarrierDataNetwork, true},
        {NetworkReachability::ReachableViaLocalAreaNetwork, true},
    };
    for (auto& c : cases) {
        Application::SetInternetReachability(c.reachability);
        EXPECT_EQ(watch->CheckInternetConnection(), c.connected)
            << static_cast<int>(c.reachability);
    }
    EXPECT_EQ(ServerHeartBeat::instance.get(), watch);
}

TEST_F(ServerHeartBeatTest, LogsAtStartAndEveryThirtySeconds) {
    Application::SetInternetReachability(NetworkReachability::ReachableViaLocalAreaNetwork);
    StartWatch();
    EXPECT_EQ(log.Count("Internet Connected."), 1u);
    // Half a second short of the check at 30; the next 0.75 seconds lead to 30.25, just past it.
    PassSeconds(29.5);
    EXPECT_EQ(log.Count("Internet Connected."), 1u);
    PassSeconds(0.75);
    EXPECT_EQ(log.Count("Internet Connected."), 2u);
    PassSeconds(30);
    EXPECT_EQ(log.Count("Internet Connected."), 3u);
    EXPECT_EQ(modal->disconnectionModals, 0);
}

TEST_F(ServerHeartBeatTest, NoNetworkShowsTheDialogAtEveryCheck) {
    Application::SetInternetReachability(NetworkReachability::ReachableViaCarrierDataNetwork);
    StartWatch();
    // The loss goes unnoticed until the next timed check, so no dialog may show during the first
    // 29.5 seconds.
    Application::SetInternetReachability(NetworkReachability::NotReachable);
    PassSeconds(29.5);
    EXPECT_EQ(modal->disconnectionModals, 0);
    PassSeconds(0.75);
    EXPECT_EQ(modal->disconnectionModals, 1);
    PassSeconds(30);
    EXPECT_EQ(modal->disconnectionModals, 2);
    EXPECT_EQ(log.Count("Internet Connected."), 1u);
}

TEST_F(ServerHeartBeatTest, WithoutADialogItOnlyLogs) {
    engine::Object::Destroy(&modal->gameObject());
    // This step comes before the watch exists, so that its very first check already runs without a
    // dialog.
    stepper.Step();
    Application::SetInternetReachability(NetworkReachability::NotReachable);
    EXPECT_NO_THROW(StartWatch());
    EXPECT_EQ(log.Count("No internet connection."), 1u);
}

}  // namespace
}  // namespace net
