/*
 * Turns the client's arguments into a ClientOptions in one pass from left to right. Options with a
 * value take the next argument and move the loop index onto it, so that value is never read as an
 * option itself. When an option is repeated, the last one wins.
 */
#include "app/client/client_options.h"

#include <stdexcept>

#include "app/command_line.h"

namespace app {

using command_line::ValueOf;

const char* ClientOptions::Usage() {
    return "usage: client [--data DIR] [--persistent DIR] [--headless] [--frames N | --seconds S]";
}

ClientOptions ClientOptions::Parse(const std::vector<std::string>& args) {
    ClientOptions o;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--data") {
            o.dataPath = ValueOf(args, i);
        } else if (a == "--persistent") {
            o.persistentDataPath = ValueOf(args, i);
        } else if (a == "--headless") {
            o.headless = true;
        } else if (a == "--frames") {
            const std::string& v = ValueOf(args, i);
            std::size_t used = 0;
            long long n = std::stoll(v, &used);
            // Text after the number is refused: "12x" gives 12 with used 2 of 3, while "0" passes
            // and runs no frame.
            if (used != v.size() || n < 0)
                throw std::invalid_argument("--frames needs a whole number of frames");
            o.frames = n;
        } else if (a == "--seconds") {
            o.seconds = command_line::SecondsOf(a, ValueOf(args, i));
        } else {
            throw std::invalid_argument("unknown option " + a);
        }
    }
    return o;
}

}  // namespace app
