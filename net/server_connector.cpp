#include "net/server_connector.h"

#include <utility>

namespace net {

bool ConnectToSelectedServer(IServerConnector& connector,
                             std::span<const ClientServerAddress> servers,
                             ServerList selectedServer, bool isDevelopmentMode,
                             const std::string& developmentServerAddress,
                             std::int32_t portToConnect,
                             IServerConnector::ConnectCallback callback) {
    // The login calls ConnectToServer once per matching entry and each call closes the one
    // before, so the connection that stays is the last match's; only that one is made.
    const ClientServerAddress* last = nullptr;
    for (const ClientServerAddress& entry : servers) {
        if (entry.serverName == selectedServer)
            last = &entry;
    }
    if (last == nullptr)
        return false;
    if (isDevelopmentMode) {
        connector.ConnectToServer(developmentServerAddress, portToConnect, std::move(callback));
    } else {
        connector.ConnectToServer(last->loginAddress, last->loginPort, std::move(callback));
    }
    return true;
}

}  // namespace net
