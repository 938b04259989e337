/*
 * Installs a log sink that stores a copy of each line, and puts the previous sink back at the end.
 * The mutex guards the list, so lines may arrive from one thread while another reads.
 */
#include "engine/testing/log_capture.h"

#include <algorithm>

namespace engine::testing {

LogCapture::LogCapture() {
    previous_ = Log::SetSink([this](LogLevel level, std::string_view text) {
        std::lock_guard lock(mutex_);
        lines_.push_back({level, std::string(text)});
    });
}

LogCapture::~LogCapture() {
    // Nested captures must end in reverse order, or a sink pointing to a destroyed capture would
    // be put back.
    Log::SetSink(std::move(previous_));
}

std::vector<LogCapture::Line> LogCapture::lines() const {
    std::lock_guard lock(mutex_);
    return lines_;
}

bool LogCapture::Contains(std::string_view part) const {
    // Takes no lock here: Count locks the mutex, which is not recursive.
    return Count(part) > 0;
}

bool LogCapture::Contains(LogLevel level, std::string_view part) const {
    std::lock_guard lock(mutex_);
    return std::any_of(lines_.begin(), lines_.end(), [&](const Line& l) {
        return l.level == level && l.text.find(part) != std::string::npos;
    });
}

std::size_t LogCapture::Count(std::string_view part) const {
    std::lock_guard lock(mutex_);
    return static_cast<std::size_t>(std::count_if(lines_.begin(), lines_.end(), [&](const Line& l) {
        return l.text.find(part) != std::string::npos;
    }));
}

void LogCapture::Clear() {
    std::lock_guard lock(mutex_);
    lines_.clear();
}

}  // namespace engine::testing
