#pragma once

#include <cstdint>

namespace ZOR::Mobile::Constants {

// Sizes, limits and registry bounds shared with the game server.
struct GameDefine {
    static constexpr std::int32_t MaxReceiveBufferSize = 2048;
    static constexpr std::int32_t MaxSendBufferSize = 2048;
    static constexpr std::uint16_t ID_NULL = 65535;
    static constexpr std::uint16_t CharacterClassSize = 4;
    static constexpr std::uint16_t DieDecreaseExpSize = 30;
    static constexpr std::uint16_t StateBlowLevelSize = 10;
    static constexpr std::uint16_t MaxPartyMember = 8;
    static constexpr std::uint16_t MaxItemRandomOptions = 5;
    // Longest ray, in world units, for picking a target on screen.
    static constexpr float MaxViewDistance = 200.0f;
    static constexpr std::uint16_t TICKS_PER_SEC = 30;
    static constexpr float MS_PER_TICK = 1000.0f / 30.0f;
    static constexpr std::uint16_t MaxInventorySlot = 24;
    static constexpr std::uint8_t MaxPotionSlot = 3;
    static constexpr std::uint16_t MaxStorageChannel = 5;
    static constexpr std::uint16_t MaxStorageSlot = 24;
    static constexpr std::uint16_t MaxCharacter = 4;
    static constexpr float UnitAnimationKeyPerSecond = 4800.0f;
    static constexpr std::uint16_t CrowMaxAttack = 10;
    static constexpr std::uint8_t SkillFactSize = 14;
    static constexpr std::uint8_t SkillMaxImpact = 5;
    static constexpr std::uint8_t SkillMaxSpec = 5;
    static constexpr std::uint8_t BlowMultiSize = 4;
    static constexpr std::uint8_t MaxSkillTarget = 24;
    // Levels of a skill and the length of every per-level table of a skill.
    static constexpr std::uint8_t SkillMaxLevel = 9;
    static constexpr std::uint8_t SkillRealFactSize = 14;
    static constexpr std::int32_t MaxSpecId = 999;
    static constexpr std::int32_t MaxShuffle = 5;
    static constexpr std::int32_t MaxCrow = 3000;
    static constexpr std::int32_t MaxItem = 3000;
    static constexpr std::int32_t MaxMoney = 3000;
    static constexpr std::int32_t MaxTradeItemSlots = 12;
    // Seconds a trade stays closed to agreement after it is reset or changed.
    static constexpr std::int32_t TradeBlockTime = 3;
};

}  // namespace ZOR::Mobile::Constants
