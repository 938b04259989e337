/*
 * A scoped recorder of log lines that can be listed, counted and searched by text or level.
 */
#pragma once

#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/log.h"

namespace engine::testing {

// Collects what is logged while it lives, then restores the previous sink.
class LogCapture {
public:
    struct Line {
        LogLevel level;
        std::string text;
    };
    LogCapture();
    ~LogCapture();
    // The installed sink holds this object's address, so the capture can be neither copied nor
    // moved.
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<Line> lines() const;
    bool Contains(std::string_view part) const;
    bool Contains(LogLevel level, std::string_view part) const;
    std::size_t Count(std::string_view part) const;
    void Clear();

private:
    // Mutable so that the const readers can lock it.
    mutable std::mutex mutex_;
    std::vector<Line> lines_;
    Log::Sink previous_;
};

}  // namespace engine::testing
