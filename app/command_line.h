#pragma once

#include <stdexcept>
#include <string>
#include <vector>

// Reading the programs' command lines; each throws std::invalid_argument with the text to show.
namespace app::command_line {

// The value after the option at `i`, moving `i` onto it.
inline const std::string& ValueOf(const std::vector<std::string>& args, std::size_t& i) {
    if (i + 1 >= args.size())
        throw std::invalid_argument(args[i] + " needs a value");
    return args[++i];
}

// A number of seconds, zero or more.
inline double SecondsOf(const std::string& option, const std::string& value) {
    std::size_t used = 0;
    double seconds = -1;
    try {
        seconds = std::stod(value, &used);
    } catch (const std::exception&) {
        used = 0;
    }
    if (used != value.size() || !(seconds >= 0))
        throw std::invalid_argument(option + " needs a number of seconds");
    return seconds;
}

}  // namespace app::command_line
