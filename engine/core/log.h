#pragma once

#include <fmt/format.h>

#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel : int { Info = 0, Warning = 1, Error = 2 };

// The engine's log. Lines go to the installed sink (stderr by default); safe to call from any
// thread.
class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    static void Write(LogLevel level, std::string_view text);
    static void Info(std::string_view text) { Write(LogLevel::Info, text); }
    static void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
    static void Error(std::string_view text) { Write(LogLevel::Error, text); }

    template <typename... Args>
    requires(sizeof...(Args) > 0) static void Info(fmt::format_string<Args...> f, Args&&... args) {
        Write(LogLevel::Info, fmt::format(f, std::forward<Args>(args)...));
    }
    template <typename... Args>
    requires(sizeof...(Args) > 0) static void Warning(fmt::format_string<Args...> f,
                                                      Args&&... args) {
        Write(LogLevel::Warning, fmt::format(f, std::forward<Args>(args)...));
    }
    template <typename... Args>
    requires(sizeof...(Args) > 0) static void Error(fmt::format_string<Args...> f, Args&&... args) {
        Write(LogLevel::Error, fmt::format(f, std::forward<Args>(args)...));
    }

    // Installs a sink and returns the previous one; an empty sink restores stderr.
    static Sink SetSink(Sink sink);
};

}  // namespace engine
