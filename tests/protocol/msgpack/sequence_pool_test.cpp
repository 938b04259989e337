#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <thread>
#include <vector>

#include "protocol/msgpack/sequence_pool.h"

namespace {

using MessagePack::SequencePool;

// A buffer goes back empty, with its room, whether it is kept for the thread or shared; two
// leases at once never share a buffer.
TEST(SequencePoolTest, RentalsAreEmptyWithRoomAndNeverShared) {
    SequencePool pool;
    for (int round = 0; round < 3; ++round) {
        auto first = pool.Rent();
        auto second = pool.Rent();
        EXPECT_NE(&first.Value(), &second.Value()) << "round " << round;
        for (auto* buffer : {&first.Value(), &second.Value()}) {
            EXPECT_TRUE(buffer->empty()) << "round " << round;
            EXPECT_GE(buffer->capacity(), SequencePool::MinimumSpanLength) << "round " << round;
            buffer->assign(100, std::uint8_t{7});
        }
    }
}

// What one pool was given back is never rented from another, on the same thread or another.
TEST(SequencePoolTest, APoolRentsOnlyItsOwnBuffers) {
    SequencePool one;
    SequencePool other(0);  // keeps nothing shared
    const std::vector<std::uint8_t>* given = nullptr;
    {
        auto lease = one.Rent();
        given = &lease.Value();
    }
    {
        auto lease = other.Rent();
        EXPECT_NE(&lease.Value(), given);
    }
    {
        auto lease = one.Rent();
        EXPECT_EQ(&lease.Value(), given);
    }
    std::thread elsewhere([&] {
        auto lease = other.Rent();
        EXPECT_NE(&lease.Value(), given);
        EXPECT_TRUE(lease.Value().empty());
    });
    elsewhere.join();
}

}  // namespace
