/*
 * Tests FrameCutter, which turns reads of any size back into length-prefixed payloads. Each read
 * is copied into FreeSpace and then announced by its byte count, either to ProcessReceivedData,
 * which hands over payloads one by one, or to CutReceivedData, which hands over a read's complete
 * frames as one run. Bytes of an unfinished frame stay held, and bufferPosition tells how many.
 * Collector copies what the handlers receive so that it can be compared afterwards.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include "net/frame_cutter.h"

namespace net {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Low length byte first: 300 payload bytes (0x012C) start with 2C 01. Lengths above 65535 do not
// fit the two bytes.
Bytes Frame(const Bytes& payload) {
    Bytes frame{static_cast<std::uint8_t>(payload.size() & 0xFF),
                static_cast<std::uint8_t>(payload.size() >> 8)};
    frame.insert(frame.end(), payload.begin(), payload.end());
    return frame;
}

// The step of 31 is odd, so values repeat only after 256 bytes and a payload shifted by a few
// bytes compares unequal. Payload(3, 1) is 1, 32, 63.
Bytes Payload(std::size_t length, std::uint8_t seed) {
    Bytes payload(length);
    for (std::size_t i = 0; i < length; ++i)
        payload[i] = static_cast<std::uint8_t>(seed + i * 31);
    return payload;
}

// Payloads are copied because the spans look into memory the cutter may use again for the next
// read. The handlers capture this, so a Collector must outlive them.
struct Collector {
    std::vector<Bytes> payloads;
    // The number of payloads in each run handed over by CutReceivedData.
    std::vector<std::size_t> runs;
    FrameCutter::PayloadHandler handler() {
        return
            [this](std::span<const std::uint8_t> p) { payloads.emplace_back(p.begin(), p.end()); };
    }
    FrameCutter::PayloadsHandler runHandler() {
        return [this](const FrameCutter::Payloads& run) {
            // A read that completes no frame must make no call at all, so an empty run is a
            // failure.
            EXPECT_FALSE(run.empty());
            runs.push_back(0);
            for (std::span<const std::uint8_t> p : run) {
                payloads.emplace_back(p.begin(), p.end());
                ++runs.back();
            }
        };
    }
};

// Copies `bytes` behind the held ones, as one read.
std::int32_t Read(FrameCutter& cutter, const Bytes& bytes) {
    // Only places the bytes; the caller passes the returned count to CutReceivedData, which does
    // the cutting.
    auto space = cutter.FreeSpace();
    EXPECT_LE(bytes.size(), space.size());
    std::memcpy(space.data(), bytes.data(), bytes.size());
    return static_cast<std::int32_t>(bytes.size());
}

Bytes Concat(std::initializer_list<Bytes> parts) {
    Bytes all;
    for (const Bytes& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

// Writes `bytes` the way reads do: never more than the free space behind the held bytes.
void Feed(FrameCutter& cutter, const Bytes& bytes, Collector& out) {
    std::size_t offset = 0;
    while (offset < bytes.size()) {
        // Asked for again on each round, because processing changes how many bytes are held and so
        // where the next read goes.
        auto space = cutter.FreeSpace();
        // With no space n would be 0 and the loop would never end.
        ASSERT_FALSE(space.empty());
        const std::size_t n = std::min(space.size(), bytes.size() - offset);
        std::memcpy(space.data(), bytes.data() + offset, n);
        cutter.ProcessReceivedData(static_cast<std::int32_t>(n), out.handler());
        offset += n;
    }
}

TEST(FrameCutterTest, StreamCutAtEveryOffsetGivesTheSameFrames) {
    const std::vector<Bytes> payloads = {Payload(3, 1),   Payload(0, 0),    Payload(1, 9),
                                         Payload(300, 4), Payload(2046, 7), Payload(2, 5)};
    Bytes stream;
    for (auto& p : payloads) {
        Bytes f = Frame(p);
        stream.insert(stream.end(), f.begin(), f.end());
    }
    // The frames take 5, 2, 3, 302, 2048 and 4 bytes, 2364 in all, so 2363 cuts are tried, each
    // with a fresh cutter. They fall inside length fields, inside payloads and on boundaries, the
    // empty payload's frame included.
    for (std::size_t cut = 1; cut < stream.size(); ++cut) {
        FrameCutter cutter;
        Collector out;
        Feed(cutter, Bytes(stream.begin(), stream.begin() + static_cast<std::ptrdiff_t>(cut)), out);
        Feed(cutter, Bytes(stream.begin() + static_cast<std::ptrdiff_t>(cut), stream.end()), out);
        ASSERT_EQ(out.payloads, payloads) << "cut at " << cut;
        ASSERT_EQ(cutter.bufferPosition(), 0);
    }
}

TEST(FrameCutterTest, ByteByByteAndThreeReads) {
    const Bytes payload = Payload(40, 3);
    const Bytes frame = Frame(payload);

    FrameCutter single;
    Collector bytewise;
    for (std::uint8_t b : frame)
        Feed(single, Bytes{b}, bytewise);
    EXPECT_EQ(bytewise.payloads, std::vector<Bytes>{payload});

    // A read that ends after the first length byte keeps it; the frame comes once, after the third.
    FrameCutter cutter;
    Collector out;
    Feed(cutter, Bytes(frame.begin(), frame.begin() + 1), out);
    EXPECT_EQ(cutter.bufferPosition(), 1);
    // Now 20 of the frame's 42 bytes are held: the length is known, but 22 payload bytes are still
    // to come.
    Feed(cutter, Bytes(frame.begin() + 1, frame.begin() + 20), out);
    EXPECT_TRUE(out.payloads.empty());
    Feed(cutter, Bytes(frame.begin() + 20, frame.end()), out);
    EXPECT_EQ(out.payloads, std::vector<Bytes>{payload});
}

TEST(FrameCutterTest, LongestFrameFillsTheBufferExactly) {
    FrameCutter cutter;
    Collector out;
    // 2046 payload bytes and the two length bytes make 2048, so the frame completes just as the
    // last free byte is taken.
    Feed(cutter, Frame(Payload(FrameCutter::MaxPayloadSize, 2)), out);
    ASSERT_EQ(out.payloads.size(), 1u);
    EXPECT_EQ(out.payloads[0].size(), 2046u);
}

TEST(FrameCutterTest, FrameThatCannotFitIsAnError) {
    // 2047 is the first length that cannot fit, one above MaxPayloadSize, and 0xFFFF the largest
    // that can be announced.
    for (std::uint16_t length : {std::uint16_t{2047}, std::uint16_t{0xFFFF}}) {
        FrameCutter cutter;
        Collector out;
        // A good frame first: it is delivered before the bad length is seen.
        Bytes bytes = Frame(Payload(4, 1));
        bytes.push_back(static_cast<std::uint8_t>(length & 0xFF));
        bytes.push_back(static_cast<std::uint8_t>(length >> 8));
        auto space = cutter.FreeSpace();
        std::memcpy(space.data(), bytes.data(), bytes.size());
        // Throws on the length alone; none of the announced payload has been written.
        EXPECT_THROW(
            cutter.ProcessReceivedData(static_cast<std::int32_t>(bytes.size()), out.handler()),
            FrameTooLongError)
            << length;
        EXPECT_EQ(out.payloads.size(), 1u);
    }
}

// A read's complete frames go to the handler in one run, in order; a read that completes none
// makes no call, and a frame split over reads comes with the run of the read that ends it.
TEST(FrameCutterTest, CompleteFramesOfAReadComeInOneRun) {
    const Bytes a = Payload(5, 1), b = Payload(0, 0), c = Payload(300, 2), d = Payload(7, 3);
    const Bytes stream = Concat({Frame(a), Frame(b), Frame(c), Frame(d)});
    // The frames take 7, 2, 302 and 9 bytes, so c starts at offset 9 of 320.
    const std::size_t cFrameAt = Frame(a).size() + Frame(b).size();
    FrameCutter cutter;
    Collector out;
    // a and b whole, c's first ten bytes.
    cutter.CutReceivedData(Read(cutter, Bytes(stream.begin(), stream.begin() + cFrameAt + 10)),
                           out.runHandler());
    EXPECT_EQ(out.runs, (std::vector<std::size_t>{2}));
    EXPECT_EQ(cutter.bufferPosition(), 10);
    // Still inside c: nothing to hand over.
    cutter.CutReceivedData(
        Read(cutter, Bytes(stream.begin() + cFrameAt + 10, stream.begin() + cFrameAt + 100)),
        out.runHandler());
    EXPECT_EQ(out.runs, (std::vector<std::size_t>{2}));
    // The last 211 bytes hold the remaining 202 of c and all 9 of d, so c and d come as one run of
    // two.
    cutter.CutReceivedData(Read(cutter, Bytes(stream.begin() + cFrameAt + 100, stream.end())),
                           out.runHandler());
    EXPECT_EQ(out.runs, (std::vector<std::size_t>{2, 2}));
    EXPECT_EQ(out.payloads, (std::vector<Bytes>{a, b, c, d}));
    EXPECT_EQ(cutter.bufferPosition(), 0);
}

TEST(FrameCutterTest, RunBeforeAFrameTooLongIsHandedOverFirst) {
    FrameCutter cutter;
    Collector out;
    const Bytes bytes = Concat({Frame(Payload(4, 1)), Frame(Payload(9, 2)), Bytes{0xFF, 0xFF}});
    EXPECT_THROW(cutter.CutReceivedData(Read(cutter, bytes), out.runHandler()), FrameTooLongError);
    EXPECT_EQ(out.runs, (std::vector<std::size_t>{2}));
    // Nothing is held after the throw, not even the two bytes of the bad length.
    EXPECT_EQ(cutter.bufferPosition(), 0);
}

TEST(FrameCutterTest, RefusesAReadLongerThanTheFreeSpace) {
    FrameCutter cutter;
    Collector out;
    // A new cutter holds nothing, so its free space is the whole buffer and one byte more is
    // already refused.
    EXPECT_THROW(cutter.ProcessReceivedData(FrameCutter::BufferSize + 1, out.handler()),
                 std::out_of_range);
    EXPECT_THROW(cutter.ProcessReceivedData(-1, out.handler()), std::out_of_range);
}

}  // namespace
}  // namespace net
