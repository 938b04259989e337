#include "app/client/client_options.h"

#include <stdexcept>

namespace app {
namespace {

const std::string& ValueOf(const std::vector<std::string>& args, std::size_t& i) {
    if (i + 1 >= args.size())
        throw std::invalid_argument(args[i] + " needs a value");
    return args[++i];
}

}  // namespace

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
            if (used != v.size() || n < 0)
                throw std::invalid_argument("--frames needs a whole number of frames");
            o.frames = n;
        } else if (a == "--seconds") {
            const std::string& v = ValueOf(args, i);
            std::size_t used = 0;
            double s = std::stod(v, &used);
            if (used != v.size() || !(s >= 0))
                throw std::invalid_argument("--seconds needs a number of seconds");
            o.seconds = s;
        } else {
            throw std::invalid_argument("unknown option " + a);
        }
    }
    return o;
}

}  // namespace app
