#include "engine/platform/icmp_pinger.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <ctime>

#include "engine/core/log.h"

namespace engine {
namespace {

constexpr std::uint8_t kEchoReply = 0;
constexpr std::uint8_t kEchoRequest = 8;
constexpr std::size_t kIcmpHeader = 8;
constexpr std::size_t kPayload = 16;

double RealNow() {
    timespec ts{};
    clock_gettime(CLOCK_REALTIME, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

std::uint16_t Checksum(std::span<const std::uint8_t> bytes) {
    std::uint32_t sum = 0;
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2)
        sum += static_cast<std::uint32_t>(bytes[i] << 8 | bytes[i + 1]);
    if (bytes.size() % 2)
        sum += static_cast<std::uint32_t>(bytes.back() << 8);
    while (sum >> 16)
        sum = (sum & 0xffff) + (sum >> 16);
    return static_cast<std::uint16_t>(~sum);
}

std::uint16_t Read16(std::span<const std::uint8_t> b, std::size_t at) {
    return static_cast<std::uint16_t>(b[at] << 8 | b[at + 1]);
}

}  // namespace

IcmpPinger::IcmpPinger() {
    // Raw sockets see every echo reply of the host: tell ours apart from other pingers'.
    static std::atomic<std::uint16_t> instances{0};
    identifier_ = static_cast<std::uint16_t>(static_cast<unsigned>(getpid()) * 31u + instances++);
}

IcmpPinger::~IcmpPinger() {
    if (socket_ >= 0)
        close(socket_);
}

bool IcmpPinger::available() {
    return Open();
}

bool IcmpPinger::Open() {
    if (socket_ >= 0)
        return true;
    if (tried_)
        return false;
    tried_ = true;
    socket_ = socket(AF_INET, SOCK_RAW | SOCK_NONBLOCK | SOCK_CLOEXEC, IPPROTO_ICMP);
    raw_ = socket_ >= 0;
    if (!raw_)
        socket_ = socket(AF_INET, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, IPPROTO_ICMP);
    if (socket_ < 0) {
        Log::Warning("ICMP echo is not permitted here: {}", std::strerror(errno));
        return false;
    }
    int on = 1;
    setsockopt(socket_, SOL_SOCKET, SO_TIMESTAMPNS, &on, sizeof(on));
    return true;
}

int IcmpPinger::Send(const std::string& address) {
    in_addr to{};
    if (inet_pton(AF_INET, address.c_str(), &to) != 1) {
        Log::Warning("Ping needs a dotted IPv4 address, not \"{}\"", address);
        return -1;
    }
    if (!Open())
        return -1;
    std::uint16_t sequence = nextSequence_++;
    if (nextSequence_ == 0)
        nextSequence_ = 1;
    std::array<std::uint8_t, kIcmpHeader + kPayload> packet{};
    packet[0] = kEchoRequest;
    packet[4] = static_cast<std::uint8_t>(identifier_ >> 8);
    packet[5] = static_cast<std::uint8_t>(identifier_);
    packet[6] = static_cast<std::uint8_t>(sequence >> 8);
    packet[7] = static_cast<std::uint8_t>(sequence);
    for (std::size_t i = kIcmpHeader; i < packet.size(); ++i)
        packet[i] = static_cast<std::uint8_t>(i);
    std::uint16_t sum = Checksum(packet);
    packet[2] = static_cast<std::uint8_t>(sum >> 8);
    packet[3] = static_cast<std::uint8_t>(sum);

    sockaddr_in dest{};
    dest.sin_family = AF_INET;
    dest.sin_addr = to;
    double sentAt = RealNow();
    if (sendto(socket_, packet.data(), packet.size(), 0, reinterpret_cast<sockaddr*>(&dest),
               sizeof(dest)) < 0) {
        Log::Warning("The echo request could not be sent: {}", std::strerror(errno));
        return -1;
    }
    echoes_[sequence] = {to.s_addr, sentAt, std::nullopt};
    return sequence;
}

std::optional<double> IcmpPinger::Reply(int id) {
    Drain();
    auto it = echoes_.find(static_cast<std::uint16_t>(id));
    if (id < 0 || it == echoes_.end())
        return std::nullopt;
    return it->second.roundTripMs;
}

void IcmpPinger::Forget(int id) {
    if (id >= 0)
        echoes_.erase(static_cast<std::uint16_t>(id));
}

void IcmpPinger::Drain() {
    if (socket_ < 0)
        return;
    std::array<std::uint8_t, 1500> buffer{};
    std::array<char, 256> control{};
    for (;;) {
        sockaddr_in from{};
        iovec iov{buffer.data(), buffer.size()};
        msghdr msg{};
        msg.msg_name = &from;
        msg.msg_namelen = sizeof(from);
        msg.msg_iov = &iov;
        msg.msg_iovlen = 1;
        msg.msg_control = control.data();
        msg.msg_controllen = control.size();
        ssize_t n = recvmsg(socket_, &msg, MSG_DONTWAIT);
        if (n < 0)
            return;  // nothing more for now (or an error: the time-out reports it)
        double receivedAt = RealNow();
        for (cmsghdr* c = CMSG_FIRSTHDR(&msg); c; c = CMSG_NXTHDR(&msg, c)) {
            if (c->cmsg_level == SOL_SOCKET && c->cmsg_type == SCM_TIMESTAMPNS &&
                c->cmsg_len >= CMSG_LEN(sizeof(timespec))) {
                timespec ts{};
                std::memcpy(&ts, CMSG_DATA(c), sizeof(ts));
                receivedAt =
                    static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
            }
        }
        auto sequence =
            ParseReply(std::span(buffer.data(), static_cast<std::size_t>(n)), raw_, identifier_);
        if (!sequence)
            continue;
        auto it = echoes_.find(*sequence);
        if (it == echoes_.end() || it->second.roundTripMs ||
            it->second.address != from.sin_addr.s_addr)
            continue;
        it->second.roundTripMs = std::max(0.0, (receivedAt - it->second.sentAt) * 1000.0);
    }
}

std::optional<std::uint16_t> IcmpPinger::ParseReply(std::span<const std::uint8_t> packet,
                                                    bool withIpHeader, std::uint16_t identifier) {
    std::size_t at = 0;
    if (withIpHeader) {
        if (packet.size() < 20 || (packet[0] >> 4) != 4)
            return std::nullopt;
        std::size_t headerLength = static_cast<std::size_t>(packet[0] & 0x0f) * 4;
        if (headerLength < 20 || packet[9] != IPPROTO_ICMP)
            return std::nullopt;
        at = headerLength;
    }
    if (packet.size() < at + kIcmpHeader)
        return std::nullopt;
    auto icmp = packet.subspan(at);
    if (icmp[0] != kEchoReply || icmp[1] != 0 || Checksum(icmp) != 0)
        return std::nullopt;
    if (withIpHeader && Read16(icmp, 4) != identifier)
        return std::nullopt;
    return Read16(icmp, 6);
}

}  // namespace engine
