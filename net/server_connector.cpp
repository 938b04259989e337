#include "net/server_connector.h"

#include <utility>

bool ConnectToSelectedServer(IServerConnector& connector,
                             std::span<const ClientServerAddress> servers,
                             ServerList selectedServer, bool isDevelopmentMode,
                             const std::string& developmentServerAddress,
                             std::int32_t portToConnect,
                             IServerConnector::ConnectCallback callback) {
    if (isDevelopmentMode) {
        connector.ConnectToServer(developmentServerAddress, portToConnect, std::move(callback));
        return true;
    }
    for (const ClientServerAddress& entry : servers) {
        // Each attempt would close the one before: only the first match is tried.
        if (entry.serverName == selectedServer) {
            connector.ConnectToServer(entry.loginAddress, entry.loginPort, std::move(callback));
            return true;
        }
    }
    return false;
}
