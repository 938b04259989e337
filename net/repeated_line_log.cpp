/*
 * Writes a new line at once and counts its immediate repeats until a flush reports them.
 */
#include "net/repeated_line_log.h"

#include "engine/core/log.h"

namespace net {

RepeatedLineLog::~RepeatedLineLog() {
    Flush();
}

void RepeatedLineLog::Error(const std::string& line) {
    if (any_ && line == last_) {
        if (++repeats_ >= SummaryEvery)
            Flush();
        return;
    }
    // The count owed to the old line goes out before last_ is overwritten.
    Flush();
    engine::Log::Error(line);
    last_ = line;
    any_ = true;
}

void RepeatedLineLog::Flush() {
    if (repeats_ == 0)
        return;
    engine::Log::Error(last_ + " (repeated " + std::to_string(repeats_) + " more times)");
    repeats_ = 0;
}

}  // namespace net
