/*
 * Pins the values and types of shared constants, so that a change to a limit, a file name or a
 * role shows up as a failed build or test.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <type_traits>

#include "models/constants/file_define.h"
#include "models/constants/game_define.h"
#include "models/constants/user_role_constants.h"

namespace {

using namespace ZOR::Mobile::Constants;

// Checked while compiling. decltype of a member's name gives its declared type, const included, so
// the asserts fix both width and constness.
static_assert(std::is_same_v<decltype(GameDefine::MaxPotionSlot), const std::uint8_t>);
static_assert(std::is_same_v<decltype(GameDefine::SkillMaxLevel), const std::uint8_t>);
static_assert(std::is_same_v<decltype(GameDefine::ID_NULL), const std::uint16_t>);
static_assert(std::is_same_v<decltype(GameDefine::MaxCrow), const std::int32_t>);

TEST(GameDefine, TickLengthIsSinglePrecision) {
    // The float nearest to 100/3; a whole-number division would give 33.
    EXPECT_EQ(GameDefine::MS_PER_TICK, 33.333332f);
    EXPECT_NE(GameDefine::MS_PER_TICK, 33.0f);
    EXPECT_EQ(GameDefine::MaxPotionSlot, 3);
    EXPECT_EQ(GameDefine::SkillMaxLevel, 9);
    EXPECT_EQ(GameDefine::ID_NULL, 65535);
    EXPECT_EQ(GameDefine::MaxViewDistance, 200.0f);
}

TEST(FileDefine, GameDataFileNames) {
    EXPECT_EQ(FileDefine::LogicDefaultFilename, "defaultcharset.json");
    EXPECT_EQ(FileDefine::CharacterClassSetFilename, "class.charset");
    EXPECT_EQ(FileDefine::ExpRateTableFilename, "exprate_table.json");
}

TEST(UserRoleConstants, EveryCallBuildsAFreshList) {
    auto first = UserRoleConstants::GetApplicationRoles();
    const auto second = UserRoleConstants::GetApplicationRoles();
    EXPECT_EQ(first, second);
    ASSERT_EQ(first.size(), 3u);
    EXPECT_EQ(first[0], "Administrator");
    EXPECT_EQ(first[1], "Staff");
    EXPECT_EQ(first[2], "Player");
    // Emptying one returned list must not affect later calls, so callers may change what they
    // receive.
    first.clear();
    EXPECT_EQ(UserRoleConstants::GetApplicationRoles(), second);
}

}  // namespace
