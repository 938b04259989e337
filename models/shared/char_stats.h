#pragma once

#include <cstdint>

#include "models/enums/character_enums.h"

namespace ZOR::Mobile::GameModels {

struct CharFloatStats;

// The six character stats as whole numbers; every result keeps the low 16 bits of each stat.
struct CharStats {
    std::uint16_t Pow = 0;
    std::uint16_t Str = 0;
    std::uint16_t Spi = 0;
    std::uint16_t Dex = 0;
    std::uint16_t Int = 0;
    std::uint16_t Sta = 0;

    constexpr CharStats() = default;
    constexpr CharStats(std::uint16_t pow, std::uint16_t str, std::uint16_t spi, std::uint16_t dex,
                        std::uint16_t intelligence, std::uint16_t sta)
        : Pow(pow), Str(str), Spi(spi), Dex(dex), Int(intelligence), Sta(sta) {}

    // Each stat plus waccept (no wrap) reaches the requirement's stat.
    bool CHECK_REQ(const CharStats& sREQ, std::int32_t waccept) const;
    void RESET();
    // Throws std::invalid_argument "Invalid CharStatsEnum value" outside 0..5.
    std::int32_t GET(Enumerators::CharStatsEnum stat) const;
    std::int32_t GetTotal() const;
    bool IsZERO() const;
    CharStats Clone() const { return *this; }

    constexpr bool operator==(const CharStats&) const = default;
};

CharStats operator+(const CharStats& a, const CharStats& b);
CharStats operator+(const CharStats& a, std::int32_t n);
CharStats operator*(const CharStats& a, std::int32_t n);
// Each stat times f, cut toward zero.
CharStats operator*(const CharStats& a, float f);
// Each float stat cut toward zero, then added.
CharStats operator+(const CharStats& a, const CharFloatStats& b);

// The six stats as fractions (per-level growth of a class).
struct CharFloatStats {
    float Pow = 0;
    float Str = 0;
    float Spi = 0;
    float Dex = 0;
    float Int = 0;
    float Sta = 0;

    constexpr CharFloatStats() = default;
    constexpr CharFloatStats(float pow, float str, float spi, float dex, float intelligence,
                             float sta)
        : Pow(pow), Str(str), Spi(spi), Dex(dex), Int(intelligence), Sta(sta) {}

    // 0 outside 0..5.
    float GET(Enumerators::CharStatsEnum stat) const;
    CharFloatStats Clone() const { return *this; }

    constexpr bool operator==(const CharFloatStats&) const = default;
};

CharFloatStats operator*(const CharFloatStats& a, float f);
CharFloatStats operator*(const CharFloatStats& a, std::int32_t n);
// Each stat becomes the whole part of (stat + n).
CharFloatStats operator+(const CharFloatStats& a, std::int32_t n);

}  // namespace ZOR::Mobile::GameModels
