/*
 * Checks that preferences written in one engine run are found by the next, and that a failed write
 * does not cost the values saved before. A run is a Stepper created on the fixture's folder;
 * ending its scope and creating another on the same folder plays a restart. One test lowers the
 * process's file size limit for a moment to make a real write fail.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>

#include <filesystem>

#include "engine/platform/application.h"
#include "engine/platform/file_system.h"
#include "engine/platform/preferences.h"
#include "engine/testing/log_capture.h"
#include "engine/testing/stepper.h"

namespace {

using engine::Preferences;
using engine::testing::Stepper;

class PreferencesTest : public ::testing::Test {
protected:
    // Process id and test name keep runs and tests out of each other's folders, and the removal
    // clears what a crashed run may have left.
    void SetUp() override {
        folder = (std::filesystem::temp_directory_path() /
                  ("zor-prefs-" + std::to_string(::getpid()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name()))
                     .string();
        std::filesystem::remove_all(folder);
    }
    void TearDown() override { std::filesystem::remove_all(folder); }
    // Every Stepper built from these options shares one folder, which is what carries values from
    // run to run.
    Stepper::Options Run() {
        Stepper::Options o;
        o.persistentDataPath = folder;
        return o;
    }
    std::string file() const { return folder + "/" + Preferences::kFileName; }
    std::string folder;
};

TEST_F(PreferencesTest, ValuesSurviveARestart) {
    {
        Stepper run(Run());
        EXPECT_FALSE(Preferences::HasKey("SFXSlider"));
        EXPECT_EQ(Preferences::GetFloat("TargetSensitivity", 0.5f), 0.5f);
        Preferences::SetFloat("SFXSlider", 0.1f);
        Preferences::SetInt("Targeting", 0);
        // Tabs, newlines and backslashes in both key and value must come back unchanged, whatever
        // separators the file uses.
        Preferences::SetString("Name\twith\nodd \\ chars", "value\twith\nodd \\ chars");
        Preferences::Save();
    }
    Stepper run(Run());
    EXPECT_EQ(Preferences::GetFloat("SFXSlider"), 0.1f);
    // The default of 1 tells a stored 0 apart from a missing key.
    EXPECT_EQ(Preferences::GetInt("Targeting", 1), 0);
    EXPECT_EQ(Preferences::GetString("Name\twith\nodd \\ chars"), "value\twith\nodd \\ chars");
    // A key of another type reads as missing.
    EXPECT_EQ(Preferences::GetInt("SFXSlider", 7), 7);
    Preferences::DeleteAll();
    Preferences::Save();
    Stepper next(Run());
    EXPECT_FALSE(Preferences::HasKey("SFXSlider"));
}

TEST_F(PreferencesTest, QuittingSaves) {
    {
        Stepper run(Run());
        Preferences::SetInt("Detail", 2);
        // No Save() here: quitting and stepping one frame must be enough to write the value.
        engine::Application::Quit();
        run.Step();
    }
    Stepper run(Run());
    EXPECT_EQ(Preferences::GetInt("Detail"), 2);
}

TEST_F(PreferencesTest, AnInterruptedWriteLeavesTheLastSavedValues) {
    {
        Stepper run(Run());
        Preferences::SetInt("Detail", 1);
        Preferences::Save();
    }
    // A write that died half-way leaves only its temporary file behind.
    engine::File::WriteAllText(file() + ".tmp-1-0", "zor-preferences 1\ni Det");
    {
        Stepper run(Run());
        EXPECT_EQ(Preferences::GetInt("Detail"), 1);
        // A write cut short (here by a file size limit) keeps the old file whole.
        struct rlimit old {};
        ::getrlimit(RLIMIT_FSIZE, &old);
        // By default this signal ends the process; ignored, the oversized write fails with an
        // error that the code can handle.
        auto previous = std::signal(SIGXFSZ, SIG_IGN);
        // Starts as a copy so that the hard limit is kept and the soft one can be raised again. 24
        // bytes cannot hold the 200-character string.
        struct rlimit tiny = old;
        tiny.rlim_cur = 24;
        ::setrlimit(RLIMIT_FSIZE, &tiny);
        engine::testing::LogCapture log;
        Preferences::SetString("Long", std::string(200, 'x'));
        Preferences::Save();
        ::setrlimit(RLIMIT_FSIZE, &old);
        std::signal(SIGXFSZ, previous);
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Preferences could not be saved"));
        // The two are the saved file and the leftover temporary file planted above.
        EXPECT_EQ(engine::Directory::GetFiles(folder).size(), 2u);  // no new temporary file
    }
    Stepper run(Run());
    EXPECT_EQ(Preferences::GetInt("Detail"), 1);
    EXPECT_FALSE(Preferences::HasKey("Long"));
}

}  // namespace
