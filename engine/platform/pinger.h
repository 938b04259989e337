#pragma once

#include <optional>
#include <string>

namespace engine {

// Sends ICMP echoes and collects their replies; Ping drives it once per frame. Replaceable
// (Ping::SetPinger) so that tests can lose replies.
class Pinger {
public:
    virtual ~Pinger() = default;
    // Sends one echo request to a dotted IPv4 address; returns its id, or -1 when it could not
    // be sent.
    virtual int Send(const std::string& address) = 0;
    // The round trip of echo `id` in milliseconds, once its reply is in. Never blocks.
    virtual std::optional<double> Reply(int id) = 0;
    // Forgets an echo that was answered, timed out or abandoned.
    virtual void Forget(int id) = 0;
};

}  // namespace engine
