#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "protocol/messages/responses/drop_responses.h"

namespace {

using ZOR::Mobile::Enumerators::CrowType;
using ZOR::Mobile::GameModels::TargetInfoID;
using ZOR::Mobile::Server::Shared::Models::Responses::DropOutResponse;

TargetInfoID Entry(std::uint16_t id) {
    TargetInfoID entry;
    entry.Crow = CrowType::CROWMOB;
    entry.Id = id;
    entry.Range = 1.5f;
    entry.Position = {1, 2, 3};
    return entry;
}

// What the world's handler does: up to cNUM takes, stopping at the first refusal.
std::vector<std::uint16_t> Drain(DropOutResponse& message) {
    std::vector<std::uint16_t> ids;
    for (int i = 0; i < message.cNUM; ++i) {
        TargetInfoID entry = Entry(0xBEEF);
        if (!message.POP_CROW(entry)) {
            EXPECT_EQ(entry, TargetInfoID{}) << "a refused take zeroes the entry";
            break;
        }
        ids.push_back(entry.Id);
    }
    return ids;
}

DropOutResponse Received(std::uint8_t count, std::uint8_t cursor,
                         std::optional<std::size_t> entries) {
    DropOutResponse message;
    message.cNUM = count;
    message.cCUR = cursor;
    if (entries) {
        message.sOUTID = std::vector<TargetInfoID>(*entries);
        for (std::size_t i = 0; i < *entries; ++i) {
            (*message.sOUTID)[i] = Entry(static_cast<std::uint16_t>(100 + i));
        }
    } else {
        message.sOUTID.reset();
    }
    return message;
}

TEST(DropOutResponseQueue, FreshQueueHoldsTwoHundredZeroedEntriesAndGivesNothing) {
    DropOutResponse message;
    EXPECT_EQ(message.cNUM, 0);
    EXPECT_EQ(message.cCUR, 0);
    ASSERT_TRUE(message.sOUTID.has_value());
    ASSERT_EQ(message.sOUTID->size(), 200u);
    for (const auto& entry : *message.sOUTID) {
        EXPECT_EQ(entry, TargetInfoID{});
    }
    TargetInfoID out = Entry(1);
    EXPECT_FALSE(message.POP_CROW(out));
    EXPECT_EQ(out, TargetInfoID{});
}

TEST(DropOutResponseQueue, AddStopsAtCapacityAndTakesComeBackInOrder) {
    DropOutResponse message;
    for (int i = 0; i < DropOutResponse::MAX_NUM; ++i) {
        ASSERT_TRUE(message.ADD_CROW(Entry(static_cast<std::uint16_t>(i))));
    }
    EXPECT_EQ(message.GETAMOUNT(), 200);
    EXPECT_FALSE(message.ADD_CROW(Entry(999)));
    EXPECT_EQ(message.GETAMOUNT(), 200);
    EXPECT_EQ((*message.sOUTID)[199].Id, 199);

    auto ids = Drain(message);
    ASSERT_EQ(ids.size(), 200u);
    EXPECT_EQ(ids.front(), 0);
    EXPECT_EQ(ids.back(), 199);
    TargetInfoID out;
    EXPECT_FALSE(message.POP_CROW(out));

    message.RESET_CUR();
    EXPECT_EQ(message.cCUR, 0);
    EXPECT_TRUE(message.POP_CROW(out));
    EXPECT_EQ(out.Id, 0);
    message.RESET_CROW();
    EXPECT_EQ(message.GETAMOUNT(), 0);
    EXPECT_EQ(message.cCUR, 0);
    EXPECT_EQ((*message.sOUTID)[5].Id, 5) << "a reset keeps the entries";
}

TEST(DropOutResponseQueue, AddRefusesWhenTheArrayIsShorterOrMissing) {
    auto shortQueue = Received(1, 0, 1);
    EXPECT_FALSE(shortQueue.ADD_CROW(Entry(7)));
    EXPECT_EQ(shortQueue.cNUM, 1);

    auto noArray = Received(0, 0, std::nullopt);
    EXPECT_FALSE(noArray.ADD_CROW(Entry(7)));
    EXPECT_EQ(noArray.cNUM, 0);
}

struct ReceivedCase {
    const char* name;
    std::uint8_t count;
    std::uint8_t cursor;
    std::optional<std::size_t> entries;
    std::vector<std::uint16_t> taken;
};

class DropOutResponseReceived : public testing::TestWithParam<ReceivedCase> {};

TEST_P(DropOutResponseReceived, TakesOnlyQueuedEntriesThatExist) {
    const auto& c = GetParam();
    auto message = Received(c.count, c.cursor, c.entries);
    EXPECT_EQ(Drain(message), c.taken);
    EXPECT_EQ(message.cNUM, c.count) << "the count is kept as it arrived";
}

INSTANTIATE_TEST_SUITE_P(
    Bounds, DropOutResponseReceived,
    testing::Values(ReceivedCase{"TwoOfTwoHundred", 2, 0, 200, {100, 101}},
                    ReceivedCase{"CountBeyondArray", 3, 0, 2, {100, 101}},
                    ReceivedCase{"CursorAlreadyAdvanced", 5, 3, 200, {103, 104}},
                    ReceivedCase{"CursorPastCount", 3, 5, 200, {}},
                    ReceivedCase{"CursorPastArray", 10, 4, 4, {}},
                    ReceivedCase{"CountAtMostByteLastEntry", 255, 199, 200, {299}},
                    ReceivedCase{"NoArray", 4, 0, std::nullopt, {}},
                    ReceivedCase{"EmptyArray", 4, 0, 0, {}},
                    ReceivedCase{"ZeroCount", 0, 0, 200, {}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
