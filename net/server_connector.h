#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>

#include "net/client_server_address.h"

namespace net {

// Opens the game connection; implemented by Client. The account flow connects through it.
class IServerConnector {
public:
    using ConnectCallback = std::function<void(bool)>;

    virtual ~IServerConnector() = default;

    // Closes any connection, then connects; the callback gets true once connected and reading,
    // false when the attempt failed or timed out.
    virtual void ConnectToServer(const std::string& host, std::int32_t port,
                                 ConnectCallback callback) = 0;
};

// Where the login connects when the selected world has a server-list entry: the development
// host and port in developer mode, otherwise the last entry of that world (one attempt, however
// many entries match). False, with no attempt and no callback, when no entry matches, in
// developer mode too.
bool ConnectToSelectedServer(IServerConnector& connector,
                             std::span<const ClientServerAddress> servers,
                             ServerList selectedServer, bool isDevelopmentMode,
                             const std::string& developmentServerAddress,
                             std::int32_t portToConnect,
                             IServerConnector::ConnectCallback callback);

}  // namespace net
