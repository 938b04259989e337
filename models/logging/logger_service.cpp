/*
 * Appends time-stamped lines to text files in one log folder and tells subscribers about lines
 * written through Log. The public logging calls meet in AppendLine, which checks the file name,
 * formats the line and writes it under fileMutex_. Subscribers have their own eventMutex_, so file
 * writing and event handling do not block each other. SetSettings should run first, because it
 * creates the folder and opening a file does not.
 */
#include "models/logging/logger_service.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <vector>

namespace ZOR::Mobile::Server::Shared::Services {

namespace {

namespace fs = std::filesystem;
using Enums::LogTypeEnums;

std::chrono::local_seconds DeviceLocalNow() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    using namespace std::chrono;
    // std::tm counts years from 1900 and months from 0, hence the two corrections.
    auto day = local_days{year{local.tm_year + 1900} / (local.tm_mon + 1) / local.tm_mday};
    return day + hours{local.tm_hour} + minutes{local.tm_min} + seconds{local.tm_sec};
}

bool IsBlank(const std::string& text) {
    return std::all_of(text.begin(), text.end(),
                       [](unsigned char c) { return std::isspace(c) != 0; });
}

std::string UpperName(LogTypeEnums type) {
    std::string name = ::ZOR::Mobile::Enumerators::ToString(type);
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return name;
}

// A name that stays inside the log folder: relative, with a file name, and no ".." step.
bool StaysInside(const fs::path& name) {
    if (name.empty() || name.has_root_path() || !name.has_filename())
        return false;
    // Compares whole path steps, so "a..b.txt" passes while "sub/../b.txt" is refused.
    return std::none_of(name.begin(), name.end(),
                        [](const fs::path& part) { return part == ".."; });
}

}  // namespace

LoggerService::LoggerService() : LoggerService(DeviceLocalNow) {}

LoggerService::LoggerService(Clock clock) : clock_(std::move(clock)) {}

void LoggerService::SetSettings(const std::string& path, const std::string& logFolderName) {
    std::string folder;
    {
        std::lock_guard lock(fileMutex_);
        path_ = path;
        logFolderName_ = logFolderName;
        folder = FullPathLocked();
    }
    // Runs after the lock is released, so slow disk work does not hold up other threads. Unlike
    // the logging calls, it lets a file system error reach the caller as an exception.
    fs::create_directories(fs::path(folder));
}

std::string LoggerService::GetLogFullPath() {
    std::lock_guard lock(fileMutex_);
    return FullPathLocked();
}

// The caller must already hold fileMutex_. The path is joined while the stored one is blank and
// then kept for later calls.
std::string LoggerService::FullPathLocked() {
    if (IsBlank(fullPath_))
        fullPath_ = (fs::path(path_) / fs::path(logFolderName_)).string();
    return fullPath_;
}

// Gives month, day and year with leading zeros and dashes. Log and LogErrorFile build file names
// from it, so it must not contain a path separator.
std::string LoggerService::FormatDate(std::chrono::local_seconds time) {
    using namespace std::chrono;
    const year_month_day ymd{floor<days>(time)};
    char text[16];
    std::snprintf(text, sizeof text, "%02u-%02u-%04d", static_cast<unsigned>(ymd.month()),
                  static_cast<unsigned>(ymd.day()), static_cast<int>(ymd.year()));
    return text;
}

std::string LoggerService::FormatLine(std::chrono::local_seconds time, const std::string& message,
                                      LogTypeEnums logTypeEnums) {
    using namespace std::chrono;
    const hh_mm_ss clock{time - floor<days>(time)};
    const long hour24 = clock.hours().count();
    // Maps 0 to 12 AM, 12 to 12 PM and 13 to 01 PM.
    const long hour12 = hour24 % 12 == 0 ? 12 : hour24 % 12;
    char text[32];
    std::snprintf(text, sizeof text, " %02ld:%02ld:%02ld %s", hour12,
                  static_cast<long>(clock.minutes().count()),
                  static_cast<long>(clock.seconds().count()), hour24 < 12 ? "AM" : "PM");
    return FormatDate(time) + text + " - [" + UpperName(logTypeEnums) + "]: " + message + "\n";
}

// Returns true only when the line was written and flushed; standard exceptions become false, so
// logging does not interrupt its caller with them.
bool LoggerService::AppendLine(const std::string& filename, const std::string& message,
                               LogTypeEnums logTypeEnums, std::chrono::local_seconds time) {
    try {
        const fs::path name(filename);
        if (!StaysInside(name))
            return false;
        // Formatted before locking to keep the locked part short. Lines from several threads may
        // therefore land slightly out of time order.
        const std::string line = FormatLine(time, message, logTypeEnums);
        std::lock_guard lock(fileMutex_);
        // Opened for each line in append mode, which creates a missing file but not a missing
        // subfolder. Binary mode keeps the newline as it is.
        std::ofstream out(fs::path(FullPathLocked()) / name, std::ios::app | std::ios::binary);
        if (!out)
            return false;
        out << line;
        // Pushes the buffered text out now, so that a failed write shows in the stream state
        // returned below.
        out.flush();
        return static_cast<bool>(out);
    } catch (const std::exception&) {
        return false;
    }
}

void LoggerService::RaiseUpdate(const std::string& message, LogTypeEnums logTypeEnums) {
    // Handlers are copied under the lock and called without it, so a handler may subscribe or
    // unsubscribe without blocking itself. One removed after the copy can still receive this
    // message.
    std::vector<UpdateHandler> handlers;
    {
        std::lock_guard lock(eventMutex_);
        for (const auto& [token, handler] : handlers_)
            handlers.push_back(handler);
    }
    for (const auto& handler : handlers) {
        try {
            handler(message, logTypeEnums);
        } catch (const std::exception&) {
            // A failing subscriber never reaches the caller of Log.
        }
    }
}

void LoggerService::Log(const std::string& message, LogTypeEnums logTypeEnums, bool updateEvent) {
    // One clock reading names the day's file and stamps the line.
    const auto now = clock_();
    // A line that could not be written raises no event.
    if (!AppendLine("log-" + FormatDate(now) + ".txt", message, logTypeEnums, now))
        return;
    if (updateEvent)
        RaiseUpdate(message, logTypeEnums);
}

// Raises no update event and does not report a failed write.
void LoggerService::LogToFile(const std::string& filename, const std::string& message,
                              LogTypeEnums logTypeEnums) {
    AppendLine(filename, message, logTypeEnums, clock_());
}

void LoggerService::LogErrorToFile(const std::string& filename, const std::string& message) {
    LogToFile(filename, message, LogTypeEnums::Error);
}

// Goes to a daily file separate from the one Log uses, also without an event.
void LoggerService::LogErrorFile(const std::string& message) {
    const auto now = clock_();
    AppendLine("error-" + FormatDate(now) + ".txt", message, LogTypeEnums::Error, now);
}

std::size_t LoggerService::SubscribeOnLoggingUpdateEvent(UpdateHandler handler) {
    std::lock_guard lock(eventMutex_);
    // Each subscription takes the next number, so registering the same handler twice gives two
    // tokens and two calls per message.
    const std::size_t token = nextToken_++;
    handlers_.emplace(token, std::move(handler));
    return token;
}

void LoggerService::UnsubscribeOnLoggingUpdateEvent(std::size_t token) {
    std::lock_guard lock(eventMutex_);
    // An unknown or already removed token changes nothing.
    handlers_.erase(token);
}

}  // namespace ZOR::Mobile::Server::Shared::Services
