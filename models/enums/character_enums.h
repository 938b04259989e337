#pragma once

#include <cstdint>

#include "models/enums/enum_names.h"

namespace ZOR::Mobile::Enumerators {

// Class and gender as one bit each; Brawler, Swordsman, Archer and Shaman are
// two-bit masks for a class of either gender.
#define ZOR_CHARACTER_CLASS_ENUM_MEMBERS(X) \
    X(None, 0)                              \
    X(BrawlerMale, 1)                       \
    X(SwordsmanMale, 2)                     \
    X(ArcherFemale, 4)                      \
    X(ShamanFemale, 8)                      \
    X(ExtremeMale, 16)                      \
    X(ExtremeFemale, 32)                    \
    X(BrawlerFemale, 64)                    \
    X(SwordsmanFemale, 128)                 \
    X(ArcherMale, 256)                      \
    X(ShamanMale, 512)                      \
    X(Brawler, 65)                          \
    X(Swordsman, 130)                       \
    X(Archer, 260)                          \
    X(Shaman, 520)
ZOR_DEFINE_ENUM(CharacterClassEnum, std::int16_t, ZOR_CHARACTER_CLASS_ENUM_MEMBERS)
ZOR_ENUM_BITSET(CharacterClassEnum)

// Dense index of the ten class bits: index n for bit 2^n.
#define ZOR_CHARACTER_INDEX_ENUM_MEMBERS(X) \
    X(BrawlerMale, 0)                       \
    X(SwordsmanMale, 1)                     \
    X(ArcherFemale, 2)                      \
    X(ShamanFemale, 3)                      \
    X(ExtremeMale, 4)                       \
    X(ExtremeFemale, 5)                     \
    X(BrawlerFemale, 6)                     \
    X(SwordsmanFemale, 7)                   \
    X(ArcherMale, 8)                        \
    X(ShamanMale, 9)                        \
    X(Size, 10)
ZOR_DEFINE_ENUM(CharacterIndexEnum, std::int16_t, ZOR_CHARACTER_INDEX_ENUM_MEMBERS)

// The class without its gender.
#define ZOR_CHARACTER_INDEX2_ENUM_MEMBERS(X) \
    X(Brawler, 0)                            \
    X(Swordsman, 1)                          \
    X(Archer, 2)                             \
    X(Shaman, 3)                             \
    X(Size, 4)
ZOR_DEFINE_ENUM(CharacterIndex2Enum, std::int16_t, ZOR_CHARACTER_INDEX2_ENUM_MEMBERS)

// Gender of a character.
#define ZOR_GENDER_ENUM_MEMBERS(X) \
    X(Female, 0)                   \
    X(Male, 1)                     \
    X(Size, 2)
ZOR_DEFINE_ENUM(GenderEnum, std::int16_t, ZOR_GENDER_ENUM_MEMBERS)

// The school a character belongs to.
#define ZOR_SCHOOL_ENUM_MEMBERS(X) \
    X(SacredGate, 0)               \
    X(MysticPeak, 1)               \
    X(Phoenix, 2)                  \
    X(Size, 3)
ZOR_DEFINE_ENUM(SchoolEnum, std::int16_t, ZOR_SCHOOL_ENUM_MEMBERS)

// Tribe of a character or a crow.
#define ZOR_TRIBE_ENUM_MEMBERS(X) \
    X(Human, 0)                   \
    X(Monster, 1)                 \
    X(Angel, 2)                   \
    X(Devil, 3)                   \
    X(Spirit, 4)                  \
    X(Fairy, 5)                   \
    X(Dragon, 6)                  \
    X(Size, 7)
ZOR_DEFINE_ENUM(TribeEnum, std::int16_t, ZOR_TRIBE_ENUM_MEMBERS)

// Selects one of the six character stats.
#define ZOR_CHAR_STATS_ENUM_MEMBERS(X) \
    X(EMPOW, 0)                        \
    X(EMSTR, 1)                        \
    X(EMSPI, 2)                        \
    X(EMDEX, 3)                        \
    X(EMINT, 4)                        \
    X(EMSTA, 5)
ZOR_DEFINE_ENUM(CharStatsEnum, std::uint8_t, ZOR_CHAR_STATS_ENUM_MEMBERS)

}  // namespace ZOR::Mobile::Enumerators
