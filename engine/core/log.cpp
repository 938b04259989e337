/*
 * Sends each line to the installed sink, or to stderr when there is none, with one mutex guarding
 * both the sink and the output.
 */
#include "engine/core/log.h"

#include <cstdio>
#include <mutex>
#include <utility>

namespace engine {
namespace {

// A function-local static is built on first use, so logging works even during static
// initialisation elsewhere.
std::mutex& SinkMutex() {
    static std::mutex m;
    return m;
}
Log::Sink& CurrentSink() {
    static Log::Sink sink;
    return sink;
}

const char* LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
        default:
            return "info";
    }
}

}  // namespace

void Log::Write(LogLevel level, std::string_view text) {
    // Held while the sink runs: a sink must not log or call SetSink, since std::mutex is not
    // recursive.
    std::lock_guard lock(SinkMutex());
    if (auto& sink = CurrentSink()) {
        sink(level, text);
        return;
    }
    // A string_view need not end in a null character, hence the explicit length.
    std::fprintf(stderr, "[%s] %.*s\n", LevelName(level), static_cast<int>(text.size()),
                 text.data());
}

Log::Sink Log::SetSink(Sink sink) {
    std::lock_guard lock(SinkMutex());
    return std::exchange(CurrentSink(), std::move(sink));
}

}  // namespace engine
