#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "protocol/msgpack/block_pool.h"

namespace {

using MessagePack::BlockPool;
using MessagePack::BlockPoolAllocator;

// Runs `work` on a thread of its own, which has ended when this returns.
template <typename Work>
void OnOwnThread(Work work) {
    std::thread thread(work);
    thread.join();
}

// Every size, pooled or not, gives a block of at least that size, whichever thread releases it;
// the sanitizers check the bounds and the release.
TEST(BlockPoolTest, BlocksOfEverySizeAreWholeAndReleasedOnAnotherThread) {
    const std::size_t sizes[] = {1, 23, 24, 25, 100, 511, 512, 513, 4096};
    for (const std::size_t size : sizes) {
        std::vector<void*> blocks;
        OnOwnThread([&] {
            for (int i = 0; i < 200; ++i) {
                void* block = BlockPool::Allocate(size);
                std::memset(block, 0xA5, size);
                blocks.push_back(block);
            }
        });
        for (void* block : blocks) {
            const auto* bytes = static_cast<const std::uint8_t*>(block);
            EXPECT_EQ(bytes[0], 0xA5) << size;
            EXPECT_EQ(bytes[size - 1], 0xA5) << size;
            BlockPool::Release(block, size);
        }
    }
}

// The worker's next allocations take the storage the main thread released, a whole stack at
// a time: 496-byte blocks are used by nothing else in this program.
TEST(BlockPoolTest, StacksReleasedOnOneThreadServeAnotherThreadsAllocations) {
    constexpr std::size_t kSize = 496;
    constexpr std::size_t kBlocks = 4 * BlockPool::StackSize;
    std::vector<void*> first;
    OnOwnThread([&] {
        for (std::size_t i = 0; i < kBlocks; ++i)
            first.push_back(BlockPool::Allocate(kSize));
    });
    OnOwnThread([&] {
        for (void* block : first)
            BlockPool::Release(block, kSize);
    });
    const std::set<void*> released(first.begin(), first.end());
    std::vector<void*> second;
    OnOwnThread([&] {
        for (std::size_t i = 0; i < kBlocks; ++i)
            second.push_back(BlockPool::Allocate(kSize));
    });
    for (void* block : second) {
        EXPECT_TRUE(released.count(block)) << "a block of the heap instead of a released one";
        BlockPool::Release(block, kSize);
    }
}

// A thread that ends with fewer blocks than a stack still hands them over.
TEST(BlockPoolTest, AnEndingThreadHandsOverItsPartialStack) {
    constexpr std::size_t kSize = 480;
    std::vector<void*> first;
    for (int i = 0; i < 5; ++i)
        first.push_back(::operator new(kSize));
    OnOwnThread([&] {
        for (void* block : first)
            BlockPool::Release(block, kSize);
    });
    const std::set<void*> released(first.begin(), first.end());
    OnOwnThread([&] {
        for (int i = 0; i < 5; ++i) {
            void* block = BlockPool::Allocate(kSize);
            EXPECT_TRUE(released.count(block));
            BlockPool::Release(block, kSize);
        }
    });
}

struct Payload {
    std::uint32_t serial;
    std::string text;
};

// Records made on a worker and dropped on the main thread, round after round, as decoded
// messages are: each one arrives whole, although its storage was used before.
TEST(BlockPoolTest, SharedRecordsMadeOnAWorkerArriveWholeRoundAfterRound) {
    std::uint32_t serial = 0;
    for (int round = 0; round < 20; ++round) {
        std::vector<std::shared_ptr<Payload>> made;
        OnOwnThread([&] {
            for (int i = 0; i < 300; ++i) {
                made.push_back(std::allocate_shared<Payload>(
                    BlockPoolAllocator<Payload>(),
                    Payload{serial, "a line long enough for the heap " + std::to_string(serial)}));
                ++serial;
            }
        });
        std::uint32_t expected = serial - 300;
        for (const auto& record : made) {
            EXPECT_EQ(record->serial, expected);
            EXPECT_EQ(record->text, "a line long enough for the heap " + std::to_string(expected));
            ++expected;
        }
    }
}

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
// Storage kept for reuse is still off limits until it is handed out again.
TEST(BlockPoolDeathTest, AReleasedBlockCannotBeWritten) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    auto* block = static_cast<volatile char*>(BlockPool::Allocate(64));
    block[40] = 1;
    BlockPool::Release(const_cast<char*>(block), 64);
    EXPECT_DEATH(block[40] = 2, "use-after-poison");
}
#endif
#endif

}  // namespace
