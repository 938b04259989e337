/*
 * Turns the argument list into PlayServerOptions in one pass from left to right. A repeated option
 * replaces its earlier value, except --game-master, which adds a name each time. Bad input is
 * thrown as std::invalid_argument, whose text main prints above the usage.
 */
#include "app/playserver/play_server_options.h"

#include <stdexcept>

#include "app/command_line.h"
#include "engine/platform/application.h"

namespace app {
namespace {

using command_line::ValueOf;

// The whole text must be a number: for "80x" stoi uses 2 of 3 characters, so it is refused. For an
// empty value the lengths agree at 0, but port is still -1 and the range test refuses it.
int PortOf(const std::string& option, const std::string& value) {
    std::size_t used = 0;
    int port = -1;
    try {
        port = std::stoi(value, &used);
    } catch (const std::exception&) {
        used = 0;
    }
    if (used != value.size() || port < 0 || port > 65535)
        throw std::invalid_argument(option + " needs a port number (0 to 65535)");
    return port;
}

}  // namespace

const char* PlayServerOptions::Usage() {
    return "usage: playserver [--data DIR] [--api-port N] [--game-port N] [--client-data DIR]\n"
           "                  [--game-master NAME]... [--seconds S]";
}

PlayServerOptions PlayServerOptions::Parse(const std::vector<std::string>& args) {
    PlayServerOptions o;
    // These replace the 0 defaults of PlayServer::Options, so a system-chosen port has to be asked
    // for with an explicit 0.
    o.server.apiPort = DefaultApiPort;
    o.server.gamePort = DefaultGamePort;
    o.server.version = engine::Application::version();
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--data") {
            o.server.dataPath = ValueOf(args, i);
        } else if (a == "--api-port") {
            o.server.apiPort = PortOf(a, ValueOf(args, i));
        } else if (a == "--game-port") {
            // PortOf has limited the value to 65535, so the cast loses nothing.
            o.server.gamePort = static_cast<std::uint16_t>(PortOf(a, ValueOf(args, i)));
        } else if (a == "--client-data") {
            o.clientData = ValueOf(args, i);
        } else if (a == "--game-master") {
            o.server.gameMasters.push_back(ValueOf(args, i));
        } else if (a == "--seconds") {
            o.seconds = command_line::SecondsOf(a, ValueOf(args, i));
        } else {
            throw std::invalid_argument("unknown option " + a);
        }
    }
    return o;
}

}  // namespace app
