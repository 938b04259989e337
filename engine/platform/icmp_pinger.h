#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>

#include "engine/platform/pinger.h"

namespace engine {

// ICMP echo over a raw socket where the process may open one, else over an unprivileged
// datagram ICMP socket. The round trip runs from sending to the kernel's receive time stamp.
class IcmpPinger final : public Pinger {
public:
    IcmpPinger();
    ~IcmpPinger() override;
    IcmpPinger(const IcmpPinger&) = delete;
    IcmpPinger& operator=(const IcmpPinger&) = delete;

    int Send(const std::string& address) override;
    std::optional<double> Reply(int id) override;
    void Forget(int id) override;

    // False when neither kind of ICMP socket may be opened here.
    bool available();

    // The sequence number of an echo reply from a received packet, checked against the
    // sender's identifier (raw sockets: the packet starts with its IPv4 header; datagram
    // sockets: the kernel has matched the identifier already).
    static std::optional<std::uint16_t> ParseReply(std::span<const std::uint8_t> packet,
                                                   bool withIpHeader, std::uint16_t identifier);

private:
    struct Echo {
        std::uint32_t address = 0;  // network order
        double sentAt = 0;          // seconds, realtime clock
        std::optional<double> roundTripMs;
    };
    bool Open();
    void Drain();

    int socket_ = -1;
    bool raw_ = false;
    bool tried_ = false;
    std::uint16_t identifier_ = 0;
    std::uint16_t nextSequence_ = 1;
    std::map<std::uint16_t, Echo> echoes_;
};

}  // namespace engine
