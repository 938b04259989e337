/*
 * Runs the built client as a separate process and judges it from outside, by its exit code and
 * printed text. Each test hands an argument line to RunClient and searches the output it
 * collected. Runs that are meant to start get their folders from Folders() and a limit in seconds
 * or frames, so they end by themselves.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <string>

#include "tests/engine/window/virtual_display.h"
#include "tests/models/maps/temp_folder.h"

namespace {

struct ProgramRun {
    int exitCode = -1;
    std::string output;
};

// `environment` holds NAME=VALUE words put before the command.
ProgramRun RunClient(const std::string& args, const std::string& environment = "") {
    // The shell splits this line into words, so `args` can carry several options, and the paths in
    // it must hold no spaces. 2>&1 joins the error stream to the output, so one search covers
    // both.
    std::string command = environment + " " + ZOR_CLIENT_BINARY + " " + args + " 2>&1";
    ProgramRun run;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe)
        return run;
    std::array<char, 512> buffer{};
    while (std::fgets(buffer.data(), buffer.size(), pipe))
        run.output += buffer.data();
    // The pipe is read to its end first; closing it earlier could cut the client off in the middle
    // of its output.
    int status = pclose(pipe);
    // WEXITSTATUS has a meaning only after a normal exit; anything else becomes -1.
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

class ClientProgramTest : public ::testing::Test {
protected:
    std::string Folders() {
        return std::string("--data ") + ZOR_SOURCE_DIR + "/data --persistent " +
               persistent.path().string();
    }
    ZorTest::TempFolder persistent;
};

TEST_F(ClientProgramTest, HeadlessRunReachesTheLoginSceneAndExitsCleanly) {
    ProgramRun run = RunClient("--headless --seconds 2 " + Folders());
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("Loaded scenes: Init, ClientLoginTemp"), std::string::npos)
        << run.output;
}

TEST_F(ClientProgramTest, AFrameCountStopsTheRunToo) {
    ProgramRun run = RunClient("--frames 30 " + Folders());
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("ClientLoginTemp"), std::string::npos) << run.output;
}

TEST_F(ClientProgramTest, WithADisplayTheClientOpensAWindowAndWithoutOneRunsHeadless) {
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
    GTEST_SKIP() << "the windowed client is not run under the sanitizers: Mesa's GL driver is "
                    "not built with them";
#endif
#endif
    if (!ZorTest::XvfbInstalled())
        GTEST_SKIP() << "Xvfb is not installed (scripts/setup.sh installs it)";
    ZorTest::VirtualDisplay xvfb;
    std::string display = xvfb.Start();
    ASSERT_FALSE(display.empty()) << "Xvfb did not start";

    ProgramRun windowed = RunClient("--frames 30 " + Folders(), "DISPLAY=" + display);
    EXPECT_EQ(windowed.exitCode, 0) << windowed.output;
    EXPECT_NE(windowed.output.find("Window open"), std::string::npos) << windowed.output;
    EXPECT_NE(windowed.output.find("ClientLoginTemp"), std::string::npos) << windowed.output;

    // The display is still offered here, so the absence of "Window open" comes from the flag
    // alone.
    ProgramRun asked = RunClient("--headless --frames 30 " + Folders(), "DISPLAY=" + display);
    EXPECT_EQ(asked.exitCode, 0) << asked.output;
    EXPECT_EQ(asked.output.find("Window open"), std::string::npos) << asked.output;

    // Empty values hide any display the test itself was started with.
    ProgramRun none = RunClient("--frames 30 " + Folders(), "DISPLAY= WAYLAND_DISPLAY=");
    EXPECT_EQ(none.exitCode, 0) << none.output;
    EXPECT_NE(none.output.find("running headless"), std::string::npos) << none.output;
}

TEST_F(ClientProgramTest, AWrongCommandLineIsRefusedWithTheUsage) {
    for (const char* args : {"--frames", "--frames many", "--seconds -1", "--window"}) {
        ProgramRun run = RunClient(args);
        EXPECT_EQ(run.exitCode, 2) << args;
        EXPECT_NE(run.output.find("usage: client"), std::string::npos) << args;
    }
}

}  // namespace
