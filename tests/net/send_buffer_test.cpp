/*
 * Drives SendBuffer with a callback that records each write, or throws, in place of a socket.
 * SendChunks queues frames and may write while doing so, and SendRemainingData writes what still
 * waits. The table pins how small frames share a write and how long ones are cut at 2048 bytes;
 * the other tests cover a throwing write and a piece that is too long.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <numeric>
#include <vector>

#include "net/send_buffer.h"

namespace net {
namespace {

using Bytes = std::vector<std::uint8_t>;

// The callback captures this, so a Recorder must stay where it was built. writes is declared
// before buffer and therefore outlives it.
struct Recorder {
    std::vector<Bytes> writes;
    SendBuffer buffer{[this](Bytes bytes) { writes.push_back(std::move(bytes)); }};
    std::vector<std::size_t> sizes() const {
        std::vector<std::size_t> out;
        for (auto& w : writes)
            out.push_back(w.size());
        return out;
    }
};

// Values count up from first and wrap from 255 to 0.
Bytes Numbered(std::size_t length, std::uint8_t first) {
    Bytes bytes(length);
    std::iota(bytes.begin(), bytes.end(), first);
    return bytes;
}

struct BatchCase {
    const char* name;
    std::vector<std::size_t> frames;       // frame lengths queued in one step
    std::vector<std::size_t> beforeFlush;  // writes that leave while queuing
    std::vector<std::size_t> atFlush;      // writes that leave at the end of the step
};

TEST(SendBufferTest, BatchingAndChunking) {
    // Traced for {100, 3000}: the long frame does not fit behind 100 pending bytes, so those leave
    // alone, then 2048 bytes of it, and 3000 - 2048 = 952 wait for the flush.
    const BatchCase cases[] = {
        {"two small frames leave together", {9, 10}, {}, {19}},
        {"exactly 2048 fills the empty buffer", {2048}, {}, {2048}},
        {"two frames filling exactly 2048", {1000, 1048}, {}, {2048}},
        {"one byte more writes the first out", {1000, 1049}, {1000}, {1049}},
        {"2048 behind pending bytes", {10, 2048}, {10}, {2048}},
        {"2049 as pieces of 2048 and 1", {2049}, {2048}, {1}},
        {"5000 as three pieces", {5000}, {2048, 2048}, {904}},
        {"pending, then a long frame", {100, 3000}, {100, 2048}, {952}},
        {"nothing queued", {}, {}, {}},
    };
    for (const BatchCase& c : cases) {
        Recorder r;
        Bytes sent;
        for (std::size_t i = 0; i < c.frames.size(); ++i) {
            // Different start values make swapped frames visible in the comparison below.
            Bytes frame = Numbered(c.frames[i], static_cast<std::uint8_t>(i * 50));
            sent.insert(sent.end(), frame.begin(), frame.end());
            r.buffer.SendChunks(frame);
        }
        EXPECT_EQ(r.sizes(), c.beforeFlush) << c.name;
        r.buffer.SendRemainingData();
        std::vector<std::size_t> all = c.beforeFlush;
        all.insert(all.end(), c.atFlush.begin(), c.atFlush.end());
        EXPECT_EQ(r.sizes(), all) << c.name;
        Bytes written;
        for (auto& w : r.writes)
            written.insert(written.end(), w.begin(), w.end());
        EXPECT_EQ(written, sent) << c.name << ": the stream keeps the order sent";
        EXPECT_EQ(r.buffer.pendingBytes(), 0) << c.name;
    }
}

TEST(SendBufferTest, AFailingWriteLosesItsBytesOnly) {
    int calls = 0;
    SendBuffer buffer([&](Bytes) {
        ++calls;
        throw std::runtime_error("socket gone");
    });
    buffer.SendChunks(Numbered(30, 0));
    EXPECT_NO_THROW(buffer.SendRemainingData());
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(buffer.pendingBytes(), 0);
    // The bytes of the failed write are gone, so a second flush has nothing to write and does not
    // retry.
    buffer.SendRemainingData();
    EXPECT_EQ(calls, 1);
}

TEST(SendBufferTest, RefusesAPieceLongerThanTheBuffer) {
    Recorder r;
    Bytes tooLong(2049);
    // Unlike SendChunks, SendMessage does not cut: one byte over 2048 throws and leaves nothing
    // pending.
    EXPECT_THROW(r.buffer.SendMessage(tooLong), std::length_error);
    EXPECT_EQ(r.buffer.pendingBytes(), 0);
}

}  // namespace
}  // namespace net
