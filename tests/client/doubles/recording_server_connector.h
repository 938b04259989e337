#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "net/server_connector.h"

namespace doubles {

// Records each connection attempt; the test completes them.
class RecordingServerConnector : public net::IServerConnector {
public:
    struct Attempt {
        std::string host;
        std::int32_t port;
        ConnectCallback callback;
    };

    void ConnectToServer(const std::string& host, std::int32_t port,
                         ConnectCallback callback) override {
        attempts.push_back({host, port, std::move(callback)});
    }
    // Completes the last attempt.
    void Complete(bool connected) {
        auto callback = attempts.back().callback;
        callback(connected);
    }

    std::vector<Attempt> attempts;
};

}  // namespace doubles
