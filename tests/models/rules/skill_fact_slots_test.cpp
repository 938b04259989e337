/*
 * Checks that ForEachLive visits exactly the slots holding a valid id, in index order, however the
 * slots were written. Visited records what the walk reports, and Valid builds the expected list by
 * testing each slot through const access. The tests compare Visited with Valid or with a fixed
 * list after writes, resets, iteration, a move and a clear.
 */
#include "models/rules/skill_fact_slots.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace {

using ZOR::Mobile::GameModels::SkillFact;
using ZOR::Mobile::GameModels::SkillFactSlots;
using ZOR::Mobile::GameModels::SNativeID;

// Slot numbers, found without a write access (which would mark every slot).
std::size_t IndexOf(const SkillFactSlots& slots, const SkillFact& fact) {
    // The reference has to point into this container, not to a copy, for the distance from begin()
    // to be a slot number.
    return static_cast<std::size_t>(&fact - slots.begin());
}

std::vector<std::size_t> Visited(SkillFactSlots& slots) {
    std::vector<std::size_t> out;
    slots.ForEachLive([&](SkillFact& fact) { out.push_back(IndexOf(slots, fact)); });
    return out;
}

// What a walk over every slot would visit.
std::vector<std::size_t> Valid(const SkillFactSlots& slots) {
    std::vector<std::size_t> out;
    for (std::size_t i = 0; i < slots.size(); ++i) {
        if (slots[i].SNativeID.IsValidNativeID())
            out.push_back(i);
    }
    return out;
}

TEST(SkillFactSlots, AnEffectWrittenAfterItsSlotWasFoundEmptyIsStillVisited) {
    SkillFactSlots slots;
    slots.assign(14, SkillFact());
    EXPECT_TRUE(Visited(slots).empty());
    slots[5].SNativeID = SNativeID(3, 1);
    slots.at(13).SNativeID = SNativeID(3, 2);
    EXPECT_EQ(Visited(slots), (std::vector<std::size_t>{5, 13}));
    // The slot was marked by the write access, yet it must drop out of the walk because its id is
    // no longer valid.
    slots[5].Reset();
    EXPECT_EQ(Visited(slots), (std::vector<std::size_t>{13}));
    // Writing through iteration counts as well.
    for (SkillFact& fact : slots)
        fact.SNativeID = SNativeID(4, 4);
    EXPECT_EQ(Visited(slots).size(), 14u);
    // What was moved away keeps no marks to walk.
    SkillFactSlots moved = std::move(slots);
    EXPECT_EQ(Visited(moved).size(), 14u);
    EXPECT_TRUE(Visited(slots).empty());
    moved.clear();
    EXPECT_TRUE(Visited(moved).empty());
}

TEST(SkillFactSlots, RandomWritesAndStepsVisitWhatAWalkOverEverySlotWould) {
    // The fixed seed makes a failing round repeatable.
    std::mt19937 random(7);
    // 70 is more than 64, so marks held as one bit per slot would need a second 64-bit word.
    for (std::size_t size : {std::size_t{14}, std::size_t{70}}) {
        SCOPED_TRACE(size);
        SkillFactSlots slots;
        slots.assign(size, SkillFact());
        for (int round = 0; round < 2000; ++round) {
            const std::size_t i = random() % size;
            switch (random() % 4) {
                case 0:
                    slots[i].SNativeID = SNativeID(1, static_cast<std::uint16_t>(i));
                    break;
                case 1:
                    slots[i].Reset();
                    break;
                case 2:
                    (void)static_cast<const SkillFactSlots&>(slots)[i].Age;
                    break;
                default: {
                    // Effects may end inside the walk.
                    slots.ForEachLive([&](SkillFact& fact) {
                        // Ends about a third of the visited effects; the walk still has to reach
                        // the later slots.
                        if (random() % 3 == 0)
                            fact.Reset();
                    });
                    break;
                }
            }
            ASSERT_EQ(Visited(slots), Valid(slots)) << "round " << round;
        }
    }
}

}  // namespace
