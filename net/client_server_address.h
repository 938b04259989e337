#pragma once

#include <cstdint>
#include <string>

#include "net/server_list.h"

namespace net {

// One game world of the server list, as set in the scene.
struct ClientServerAddress {
    ServerList serverName = ServerList::Strife;
    std::string loginAddress;
    std::int32_t loginPort = 0;
};

}  // namespace net
