/*
 * Checks which file a log call writes to, the exact line it writes and whether it raises the
 * update event. The fixture gives each test its own temporary folder and a clock it controls, so
 * file names and time stamps can be compared as fixed text. SetSettings has to come before the
 * first write, because it sets the folder and creates it. From there a message goes through one
 * clock reading, which supplies both the day's file name and the stamp, then to the file, and last
 * to the subscribers if the caller asked for it.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "models/logging/logger_service.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono;
using ZOR::Mobile::Server::Shared::Enums::LogTypeEnums;
using ZOR::Mobile::Server::Shared::Services::LoggerService;

// Binary mode keeps line endings as they are on disk, so the comparisons see the exact bytes. A
// file that cannot be opened gives an empty string, which then fails the comparison in the test.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class LoggerServiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::random_device seed;
        // The random number keeps parallel runs, and folders left by an aborted run, from sharing
        // files.
        root_ = fs::temp_directory_path() / ("zor-logger-" + std::to_string(seed()));
        fs::create_directories(root_);
    }
    void TearDown() override { fs::remove_all(root_); }

    // The clock reads now_ through this at the time of each call, so the logger must not outlive
    // the fixture. Returning the new object directly builds it in place, with no copy or move.
    LoggerService MakeLogger() {
        return LoggerService([this] { return now_; });
    }

    fs::path root_;
    // An evening hour, so the stamp has to convert 21 to 09 PM and a 24-hour format would be
    // noticed.
    local_seconds now_ = local_days{2025y / March / 7} + 21h + 5min + 2s;
};

TEST_F(LoggerServiceTest, LogWritesTheDailyFileAndRaisesTheEvent) {
    LoggerService logger = MakeLogger();
    // Both parts end in a slash here; the next test passes them without one. The folder must exist
    // right after this call, before anything is logged.
    logger.SetSettings(root_.string() + "/", "game/");
    EXPECT_TRUE(fs::is_directory(root_ / "game"));

    std::vector<std::pair<std::string, LogTypeEnums>> events;
    logger.SubscribeOnLoggingUpdateEvent(
        [&](const std::string& message, LogTypeEnums type) { events.emplace_back(message, type); });
    logger.Log("Started", LogTypeEnums::Info, true);

    EXPECT_EQ(ReadFile(root_ / "game" / "log-03-07-2025.txt"),
              "03-07-2025 09:05:02 PM - [INFO]: Started\n");
    ASSERT_EQ(events.size(), 1u);
    // Subscribers get the bare message and the type, not the stamped line that goes to the file.
    EXPECT_EQ(events[0].first, "Started");
    EXPECT_EQ(events[0].second, LogTypeEnums::Info);
}

TEST_F(LoggerServiceTest, FolderIsJoinedAsAPath) {
    LoggerService logger = MakeLogger();
    logger.SetSettings(root_.string(), "game");
    // Gluing the two strings together would name a sibling of the root folder, with "game" stuck
    // to the end of its name.
    EXPECT_EQ(fs::path(logger.GetLogFullPath()), root_ / "game");
    logger.Log("joined", LogTypeEnums::Debug, false);
    EXPECT_EQ(ReadFile(root_ / "game" / "log-03-07-2025.txt"),
              "03-07-2025 09:05:02 PM - [DEBUG]: joined\n");

    // The full path is fixed once computed.
    logger.SetSettings(root_.string(), "other");
    EXPECT_EQ(fs::path(logger.GetLogFullPath()), root_ / "game");
}

TEST_F(LoggerServiceTest, LineFormat) {
    struct Case {
        local_seconds time;
        LogTypeEnums type;
        const char* expected;
    };
    const local_days day = local_days{2025y / January / 2};
    // The hours where 12-hour time goes wrong: 0 prints as 12 AM, 12 as 12 PM, 11:59:59 is still
    // AM and 13 prints as 01 PM. The last row uses a type without a name, which prints as its
    // number.
    const Case cases[] = {
        {day, LogTypeEnums::Warning, "01-02-2025 12:00:00 AM - [WARNING]: m\n"},
        {day + 12h + 30min, LogTypeEnums::Error, "01-02-2025 12:30:00 PM - [ERROR]: m\n"},
        {day + 11h + 59min + 59s, LogTypeEnums::Debug, "01-02-2025 11:59:59 AM - [DEBUG]: m\n"},
        {day + 13h + 1s, static_cast<LogTypeEnums>(7), "01-02-2025 01:00:01 PM - [7]: m\n"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(LoggerService::FormatLine(c.time, "m", c.type), c.expected);
    }
}

TEST_F(LoggerServiceTest, ErrorFilesAndNamedFiles) {
    LoggerService logger = MakeLogger();
    logger.SetSettings(root_.string(), "logs");
    bool raised = false;
    logger.SubscribeOnLoggingUpdateEvent([&](const std::string&, LogTypeEnums) { raised = true; });

    logger.LogErrorFile("boom");
    // The two calls share a file name, so the second must append after the first instead of
    // replacing it. LogErrorToFile takes no type and marks the line as ERROR.
    logger.LogErrorToFile("named.txt", "bad");
    logger.LogToFile("named.txt", "note", LogTypeEnums::Info);
    EXPECT_EQ(ReadFile(root_ / "logs" / "error-03-07-2025.txt"),
              "03-07-2025 09:05:02 PM - [ERROR]: boom\n");
    EXPECT_EQ(ReadFile(root_ / "logs" / "named.txt"),
              "03-07-2025 09:05:02 PM - [ERROR]: bad\n"
              "03-07-2025 09:05:02 PM - [INFO]: note\n");
    // The three calls above write files but do not notify subscribers; that is left to Log.
    EXPECT_FALSE(raised);
}

TEST_F(LoggerServiceTest, EventOnlyWhenAskedAndSubscribed) {
    LoggerService logger = MakeLogger();
    logger.SetSettings(root_.string(), "logs");
    int count = 0;
    // Asking for the event with nobody subscribed must simply write the line.
    logger.Log("no subscribers", LogTypeEnums::Info, true);
    // The token identifies this subscription and is needed to remove it again.
    const auto token =
        logger.SubscribeOnLoggingUpdateEvent([&](const std::string&, LogTypeEnums) { ++count; });
    logger.Log("quiet", LogTypeEnums::Info, false);
    EXPECT_EQ(count, 0);
    logger.Log("loud", LogTypeEnums::Info, true);
    EXPECT_EQ(count, 1);
    logger.UnsubscribeOnLoggingUpdateEvent(token);
    logger.Log("after", LogTypeEnums::Info, true);
    EXPECT_EQ(count, 1);
}

// The day's file and the line come from one clock reading, so they never disagree at midnight.
TEST_F(LoggerServiceTest, OneClockReadingPerLine) {
    int reads = 0;
    // One second before midnight, and the clock moves on a second with each reading. A second
    // reading would give March 8, so the file name and the stamp could fall on different days.
    local_seconds t = local_days{2025y / March / 7} + 23h + 59min + 59s;
    LoggerService logger([&] {
        ++reads;
        auto value = t;
        t += 1s;
        return value;
    });
    logger.SetSettings(root_.string(), "logs");
    logger.Log("edge", LogTypeEnums::Info, false);
    EXPECT_EQ(reads, 1);
    EXPECT_EQ(ReadFile(root_ / "logs" / "log-03-07-2025.txt"),
              "03-07-2025 11:59:59 PM - [INFO]: edge\n");
    EXPECT_FALSE(fs::exists(root_ / "logs" / "log-03-08-2025.txt"));
}

TEST_F(LoggerServiceTest, ConcurrentWritersKeepLinesWhole) {
    LoggerService logger = MakeLogger();
    logger.SetSettings(root_.string(), "logs");
    // The lines are long and identical, so text from two threads mixed into one line no longer
    // equals the expected line. The clock is not changed while the threads run, which keeps the
    // stamp identical too.
    const std::string message(300, 'x');
    std::vector<std::thread> writers;
    for (int w = 0; w < 4; ++w) {
        writers.emplace_back([&] {
            for (int i = 0; i < 200; ++i)
                logger.Log(message, LogTypeEnums::Info, false);
        });
    }
    // The file is read after the threads have finished, so the count of 4 * 200 = 800 is final.
    for (auto& writer : writers)
        writer.join();

    std::istringstream lines(ReadFile(root_ / "logs" / "log-03-07-2025.txt"));
    const std::string expected = "03-07-2025 09:05:02 PM - [INFO]: " + message;
    int count = 0;
    for (std::string line; std::getline(lines, line); ++count)
        ASSERT_EQ(line, expected);
    EXPECT_EQ(count, 800);
}

TEST_F(LoggerServiceTest, FailuresAreSwallowed) {
    LoggerService logger = MakeLogger();
    logger.SetSettings(root_.string(), "logs");
    // The folder is removed after SetSettings created it, so opening the file fails at the time of
    // the write. The event was asked for but must not be raised, since the line was never written.
    fs::remove_all(root_ / "logs");
    bool raised = false;
    logger.SubscribeOnLoggingUpdateEvent([&](const std::string&, LogTypeEnums) { raised = true; });
    EXPECT_NO_THROW(logger.Log("lost", LogTypeEnums::Info, true));
    EXPECT_FALSE(raised);

    fs::create_directories(root_ / "logs");
}

// Any name that would leave the log folder writes nothing; one inside it writes.
TEST_F(LoggerServiceTest, NamesThatLeaveTheLogFolderAreRefused) {
    LoggerService logger = MakeLogger();
    logger.SetSettings(root_.string(), "logs");
    // The subfolder exists, so a refusal below comes from the name and not from a missing folder.
    fs::create_directories(root_ / "logs" / "sub");
    // An absolute path, a step up, a step up hidden behind a real subfolder, and three names that
    // end in no file name at all.
    const std::string refused[] = {
        (root_ / "outside.txt").string(),
        "../outside.txt",
        "sub/../../outside.txt",
        "..",
        "sub/",
        "",
    };
    for (const std::string& name : refused) {
        SCOPED_TRACE(name);
        EXPECT_NO_THROW(logger.LogToFile(name, "x", LogTypeEnums::Info));
        EXPECT_NO_THROW(logger.LogErrorToFile(name, "x"));
    }
    EXPECT_FALSE(fs::exists(root_ / "outside.txt"));
    EXPECT_TRUE(fs::is_empty(root_ / "logs" / "sub"));

    logger.LogToFile("sub/inside.txt", "kept", LogTypeEnums::Info);
    EXPECT_EQ(ReadFile(root_ / "logs" / "sub" / "inside.txt"),
              "03-07-2025 09:05:02 PM - [INFO]: kept\n");
}

}  // namespace
