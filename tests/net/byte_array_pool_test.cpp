#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "net/byte_array_pool.h"

namespace net {
namespace {

using ZOR::Mobile::GameModels::Helpers::ArgumentNullException;
using ZOR::Mobile::GameModels::Helpers::ByteArray;
using ZOR::Mobile::GameModels::Helpers::ByteArrayPool;

TEST(ByteArrayPoolTest, ReturnedArrayIsHandedOutAgainWithItsContents) {
    ByteArrayPool pool(2048);
    auto array = pool.GetArray(5);
    (*array)[0] = 7;
    const ByteArray* raw = array.get();
    pool.ReturnArray(std::move(array));

    auto again = pool.GetArray(5);
    EXPECT_EQ(again.get(), raw);
    EXPECT_EQ((*again)[0], 7);
    // The stack is empty again: the next one is new and zero-filled.
    auto fresh = pool.GetArray(5);
    EXPECT_NE(fresh.get(), raw);
    EXPECT_EQ(*fresh, ByteArray(5, 0));
}

TEST(ByteArrayPoolTest, ArraysOfOneLengthComeBackLastInFirstOut) {
    ByteArrayPool pool(8);
    std::vector<std::unique_ptr<ByteArray>> taken;
    std::vector<const ByteArray*> raw;
    for (int i = 0; i < 3; ++i) {
        taken.push_back(pool.GetArray(4));
        raw.push_back(taken.back().get());
    }
    for (auto& array : taken)
        pool.ReturnArray(std::move(array));

    // Each array is kept while the next ones are taken, so no address can come back as new.
    taken.clear();
    taken.push_back(pool.GetArray(4));
    EXPECT_EQ(taken.back().get(), raw[2]);
    auto second = pool.GetArray(4);
    EXPECT_EQ(second.get(), raw[1]);
    // Returned in between: it is the top again.
    pool.ReturnArray(std::move(second));
    taken.push_back(pool.GetArray(4));
    EXPECT_EQ(taken.back().get(), raw[1]);
    taken.push_back(pool.GetArray(4));
    EXPECT_EQ(taken.back().get(), raw[0]);
    taken.push_back(pool.GetArray(4));
    EXPECT_EQ(std::count(raw.begin(), raw.end(), taken.back().get()), 0);
}

TEST(ByteArrayPoolTest, LengthsWithoutAStackAlwaysGetNewArrays) {
    ByteArrayPool pool(16);
    EXPECT_TRUE(pool.GetArray(0)->empty());

    // A kept array would come back with its contents; a new one is zero-filled.
    auto big = pool.GetArray(17);
    EXPECT_EQ(big->size(), 17u);
    (*big)[0] = 7;
    pool.ReturnArray(std::move(big));  // dropped, not kept
    EXPECT_EQ(*pool.GetArray(17), ByteArray(17, 0));

    auto empty = pool.GetArray(0);
    pool.ReturnArray(std::move(empty));
    EXPECT_TRUE(pool.GetArray(0)->empty());
}

TEST(ByteArrayPoolTest, ReturningNothingNamesTheArgument) {
    ByteArrayPool pool(8);
    try {
        pool.ReturnArray(nullptr);
        FAIL() << "no error";
    } catch (const ArgumentNullException& e) {
        EXPECT_NE(std::string(e.what()).find("array"), std::string::npos);
    }
}

TEST(ByteArrayPoolTest, ClearEmptiesTheStacksButKeepsThemUsable) {
    ByteArrayPool pool(8);
    auto array = pool.GetArray(3);
    (*array)[0] = 7;
    pool.ReturnArray(std::move(array));
    pool.Clear();
    auto after = pool.GetArray(3);
    EXPECT_EQ(*after, ByteArray(3, 0));
    const ByteArray* kept = after.get();
    pool.ReturnArray(std::move(after));
    EXPECT_EQ(pool.GetArray(3).get(), kept);
}

}  // namespace
}  // namespace net
