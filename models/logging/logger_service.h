#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <map>
#include <mutex>
#include <string>

#include "models/logging/log_type_enums.h"

namespace ZOR::Mobile::Server::Shared::Services {

// Appends diagnostic lines to daily text files in a log folder and tells subscribers about each
// general log line. Safe to use from several threads.
class LoggerService {
public:
    // Local wall-clock time of a reading.
    using Clock = std::function<std::chrono::local_seconds()>;
    using UpdateHandler = std::function<void(const std::string&, Enums::LogTypeEnums)>;

    // Reads the device's local time.
    LoggerService();
    explicit LoggerService(Clock clock);

    // Stores both texts and creates the log folder when missing.
    void SetSettings(const std::string& path, const std::string& logFolderName);
    // Root joined with the folder name, fixed the first time it is computed.
    std::string GetLogFullPath();

    // To "log-MM-dd-yyyy.txt"; raises OnLoggingUpdateEvent when updateEvent is set.
    void Log(const std::string& message, Enums::LogTypeEnums logTypeEnums, bool updateEvent);
    void LogToFile(const std::string& filename, const std::string& message,
                   Enums::LogTypeEnums logTypeEnums);
    void LogErrorToFile(const std::string& filename, const std::string& message);
    // To "error-MM-dd-yyyy.txt".
    void LogErrorFile(const std::string& message);

    // OnLoggingUpdateEvent: returns a token for unsubscribing.
    std::size_t SubscribeOnLoggingUpdateEvent(UpdateHandler handler);
    void UnsubscribeOnLoggingUpdateEvent(std::size_t token);

    // "MM-dd-yyyy hh:mm:ss tt - [TYPE]: message" and a line end.
    static std::string FormatLine(std::chrono::local_seconds time, const std::string& message,
                                  Enums::LogTypeEnums logTypeEnums);
    // "MM-dd-yyyy".
    static std::string FormatDate(std::chrono::local_seconds time);

private:
    std::string FullPathLocked();
    bool AppendLine(const std::string& filename, const std::string& message,
                    Enums::LogTypeEnums logTypeEnums, std::chrono::local_seconds time);
    void RaiseUpdate(const std::string& message, Enums::LogTypeEnums logTypeEnums);

    Clock clock_;
    std::string path_;
    std::string logFolderName_;
    std::string fullPath_;
    std::mutex fileMutex_;
    std::mutex eventMutex_;
    std::map<std::size_t, UpdateHandler> handlers_;
    std::size_t nextToken_ = 1;
};

}  // namespace ZOR::Mobile::Server::Shared::Services
