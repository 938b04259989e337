#include <gtest/gtest.h>

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <string>

#include "tests/models/maps/temp_folder.h"

namespace {

struct ProgramRun {
    int exitCode = -1;
    std::string output;
};

ProgramRun RunClient(const std::string& args) {
    std::string command = std::string(ZOR_CLIENT_BINARY) + " " + args + " 2>&1";
    ProgramRun run;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe)
        return run;
    std::array<char, 512> buffer{};
    while (std::fgets(buffer.data(), buffer.size(), pipe))
        run.output += buffer.data();
    int status = pclose(pipe);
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

TEST_F(ClientProgramTest, AWrongCommandLineIsRefusedWithTheUsage) {
    for (const char* args : {"--frames", "--frames many", "--seconds -1", "--window"}) {
        ProgramRun run = RunClient(args);
        EXPECT_EQ(run.exitCode, 2) << args;
        EXPECT_NE(run.output.find("usage: client"), std::string::npos) << args;
    }
}

}  // namespace
