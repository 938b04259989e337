/*
 * Tests pinging at two levels. The Ping tests send real ICMP echoes to loopback, and skip
 * themselves where the system does not permit such sockets; a pinger that swallows replies makes
 * time-outs and abandoned pings repeatable. The parser test needs no socket: it builds packets
 * byte by byte and checks which ones are accepted as replies.
 */
#include "engine/platform/ping.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <vector>

#include "engine/platform/icmp_pinger.h"
#include "engine/testing/log_capture.h"
#include "engine/testing/stepper.h"

namespace {

using engine::IcmpPinger;
using engine::Ping;
using engine::testing::Stepper;

// Sends real echoes but never hands their replies on: loopback always answers otherwise.
class LosingPinger final : public engine::Pinger {
public:
    int Send(const std::string& address) override { return real_.Send(address); }
    std::optional<double> Reply(int id) override {
        real_.Reply(id);  // drains the socket, reply and all
        return std::nullopt;
    }
    // Notes the id before passing it on, so tests can count how many pings were given up.
    void Forget(int id) override {
        forgotten.push_back(id);
        real_.Forget(id);
    }
    std::vector<int> forgotten;

private:
    IcmpPinger real_;
};

// Opens a pinger just to ask, since permission depends on the machine the tests run on.
bool IcmpAllowed() {
    IcmpPinger probe;
    return probe.available();
}

TEST(Ping, LoopbackAnswersWithItsRoundTrip) {
    if (!IcmpAllowed())
        GTEST_SKIP() << "ICMP sockets are not permitted here";
    Stepper stepper;
    Ping::SetTimeout(1000);  // the fake clock is not what this waits on
    Ping ping("127.0.0.1");
    EXPECT_EQ(ping.ip(), "127.0.0.1");
    ASSERT_TRUE(stepper.StepUntilWithin([&] { return ping.isDone(); }));
    EXPECT_GE(ping.time(), 0);
    EXPECT_LT(ping.time(), 1000);
    // The next one may start straight away.
    Ping again("127.0.0.1");
    ASSERT_TRUE(stepper.StepUntilWithin([&] { return again.isDone(); }));
    EXPECT_GE(again.time(), 0);
}

TEST(Ping, ALostReplyTimesOutAndTheNextPingStarts) {
    if (!IcmpAllowed())
        GTEST_SKIP() << "ICMP sockets are not permitted here";
    Stepper stepper;
    // Shared, so the test can still read the forgotten ids after handing the pinger over.
    auto losing = std::make_shared<LosingPinger>();
    Ping::SetPinger(losing);
    Ping::SetTimeout(2);
    Ping ping("127.0.0.1");
    // Just short of the two-second limit; the 0.2 seconds that follow bring the total to 2.1 and
    // past it.
    stepper.StepSeconds(1.9);
    EXPECT_FALSE(ping.isDone());
    EXPECT_EQ(ping.time(), -1);
    stepper.StepSeconds(0.2);
    EXPECT_TRUE(ping.isDone());
    // The time stays -1 after a time-out, so isDone() alone does not mean that a reply came.
    EXPECT_EQ(ping.time(), -1);
    EXPECT_EQ(losing->forgotten.size(), 1u);

    Ping::SetPinger(nullptr);  // the system's pinger again
    Ping next("127.0.0.1");
    ASSERT_TRUE(stepper.StepUntilWithin([&] { return next.isDone(); }));
    EXPECT_GE(next.time(), 0);
}

TEST(Ping, RefusesWhatIsNotAnAddressAtOnce) {
    Stepper stepper;
    engine::testing::LogCapture log;
    // A host name is not looked up: the ping is finished from the start, and the log says what
    // kind of address is wanted.
    Ping ping("example.com");
    EXPECT_TRUE(ping.isDone());
    EXPECT_EQ(ping.time(), -1);
    EXPECT_TRUE(log.Contains("IPv4"));
}

TEST(Ping, AbandonedPingsAreForgotten) {
    if (!IcmpAllowed())
        GTEST_SKIP() << "ICMP sockets are not permitted here";
    Stepper stepper;
    auto losing = std::make_shared<LosingPinger>();
    Ping::SetPinger(losing);
    {
        // Leaving this scope destroys a ping that is still waiting, which must make the pinger
        // forget it.
        Ping ping("127.0.0.1");
        stepper.Step();
    }
    EXPECT_EQ(losing->forgotten.size(), 1u);
    Ping kept("127.0.0.1");
    // Gives the ping up while the object lives on; it then reads as done, without a time.
    kept.DestroyPing();
    EXPECT_TRUE(kept.isDone());
    EXPECT_EQ(kept.time(), -1);
    EXPECT_EQ(losing->forgotten.size(), 2u);
}

// An echo reply with the given type, identifier and sequence, with a valid checksum.
std::vector<std::uint8_t> Icmp(std::uint8_t type, std::uint16_t id, std::uint16_t seq) {
    // Type, code, two checksum bytes, then identifier and sequence with the high byte first, and
    // four bytes of payload. The checksum bytes must be zero while the sum is taken.
    std::vector<std::uint8_t> p{type,
                                0,
                                0,
                                0,
                                static_cast<std::uint8_t>(id >> 8),
                                static_cast<std::uint8_t>(id),
                                static_cast<std::uint8_t>(seq >> 8),
                                static_cast<std::uint8_t>(seq),
                                1,
                                2,
                                3,
                                4};
    std::uint32_t sum = 0;
    for (std::size_t i = 0; i < p.size(); i += 2)
        sum += static_cast<std::uint32_t>(p[i] << 8 | p[i + 1]);
    // Folds carries back into the low 16 bits. For type 0, identifier 0x1234 and sequence 7 the
    // words add up to 0x1641 with no carry, and the complement 0xE9BE is stored.
    while (sum >> 16)
        sum = (sum & 0xffff) + (sum >> 16);
    p[2] = static_cast<std::uint8_t>(~sum >> 8);
    p[3] = static_cast<std::uint8_t>(~sum);
    return p;
}

// The header length counts four-byte words: 5 gives 20 bytes and 6 gives 24, the extra word
// standing for options. Protocol 1 is ICMP.
std::vector<std::uint8_t> WithIp(std::vector<std::uint8_t> icmp, std::uint8_t ihl = 5,
                                 std::uint8_t protocol = 1) {
    std::vector<std::uint8_t> p(static_cast<std::size_t>(ihl) * 4, 0);
    p[0] = static_cast<std::uint8_t>(0x40 | ihl);
    p[9] = protocol;
    p.insert(p.end(), icmp.begin(), icmp.end());
    return p;
}

TEST(IcmpPinger, ParsesOnlyWellFormedRepliesToItsOwnEchoes) {
    auto good = Icmp(0, 0x1234, 7);
    auto corrupt = good;
    // Flips a payload byte after the checksum was computed, so the two no longer agree.
    corrupt[9] ^= 0xff;
    // The first byte, 0x45, announces a 20-byte header, but the packet holds 12.
    std::vector<std::uint8_t> shortIp(12, 0x45);
    auto overlong = WithIp(good);
    overlong[0] = 0x4f;  // claims a 60-byte header in a 32-byte packet
    struct Case {
        const char* what;
        std::vector<std::uint8_t> packet;
        bool withIp;
        // The sequence number expected back, or nullopt where the packet must be turned down.
        std::optional<std::uint16_t> sequence;
    } cases[] = {
        {"datagram reply", good, false, 7},
        {"raw reply", WithIp(good), true, 7},
        {"raw reply with options", WithIp(good, 6), true, 7},
        {"someone else's echo", WithIp(Icmp(0, 0x4321, 7)), true, std::nullopt},
        {"the request itself", WithIp(Icmp(8, 0x1234, 7)), true, std::nullopt},
        {"bad checksum", corrupt, false, std::nullopt},
        {"cut short", std::vector<std::uint8_t>(good.begin(), good.begin() + 6), false,
         std::nullopt},
        {"header longer than the packet", overlong, true, std::nullopt},
        {"ip header cut short", shortIp, true, std::nullopt},
        {"not ICMP", WithIp(good, 5, 17), true, std::nullopt},
        {"empty", {}, false, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IcmpPinger::ParseReply(c.packet, c.withIp, 0x1234), c.sequence) << c.what;
    }
}

}  // namespace
