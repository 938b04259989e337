#pragma once

#include <cstdint>
#include <string>
#include <tuple>
#include <vector>
#include "models/data/json_property.h"
#include "models/shared/animation_info.h"
#include "models/shared/char_stats.h"

namespace ZOR::Mobile::GameModels {

// The class constants the character rule engine derives a character's values from;
// copied whole. A level-based value at level L is Begin + LevelUp * (L - 1), scaled by Conv.
struct PlayerConstant {
    float WalkVelocity = 0.0f;
    float RunVelocity = 0.0f;
    float HP_Str = 0.0f;
    float MP_Spi = 0.0f;
    float SP_Sta = 0.0f;
    float Hit_Dex = 0.0f;
    float Avoid_Dex = 0.0f;
    float Defense_Dex = 0.0f;
    float PA_Pow = 0.0f;
    float PA_Dex = 0.0f;
    float SA_Pow = 0.0f;
    float SA_Dex = 0.0f;
    float MA_Dex = 0.0f;
    float MA_Spi = 0.0f;
    float MA_Int = 0.0f;
    float Conv_AP = 0.0f;
    float Conv_DP = 0.0f;
    float Conv_PA = 0.0f;
    float Conv_SA = 0.0f;
    float Begin_AP = 0.0f;
    float Begin_DP = 0.0f;
    float Begin_PA = 0.0f;
    float Begin_SA = 0.0f;
    float LevelUp_AP = 0.0f;
    float LevelUp_DP = 0.0f;
    float LevelUp_PA = 0.0f;
    float LevelUp_SA = 0.0f;
    CharStats Begin_Stats;         // the class's stats at level 1
    CharFloatStats LevelUp_Stats;  // stats gained per level
    std::vector<AnimationInfo> Animations;

    static auto JsonProperties() {
        using R = PlayerConstant;
        using Json::Member;
        return std::tuple{Member("WalkVelocity", &R::WalkVelocity),
                          Member("RunVelocity", &R::RunVelocity),
                          Member("HP_Str", &R::HP_Str),
                          Member("MP_Spi", &R::MP_Spi),
                          Member("SP_Sta", &R::SP_Sta),
                          Member("Hit_Dex", &R::Hit_Dex),
                          Member("Avoid_Dex", &R::Avoid_Dex),
                          Member("Defense_Dex", &R::Defense_Dex),
                          Member("PA_Pow", &R::PA_Pow),
                          Member("PA_Dex", &R::PA_Dex),
                          Member("SA_Pow", &R::SA_Pow),
                          Member("SA_Dex", &R::SA_Dex),
                          Member("MA_Dex", &R::MA_Dex),
                          Member("MA_Spi", &R::MA_Spi),
                          Member("MA_Int", &R::MA_Int),
                          Member("Conv_AP", &R::Conv_AP),
                          Member("Conv_DP", &R::Conv_DP),
                          Member("Conv_PA", &R::Conv_PA),
                          Member("Conv_SA", &R::Conv_SA),
                          Member("Begin_AP", &R::Begin_AP),
                          Member("Begin_DP", &R::Begin_DP),
                          Member("Begin_PA", &R::Begin_PA),
                          Member("Begin_SA", &R::Begin_SA),
                          Member("LevelUp_AP", &R::LevelUp_AP),
                          Member("LevelUp_DP", &R::LevelUp_DP),
                          Member("LevelUp_PA", &R::LevelUp_PA),
                          Member("LevelUp_SA", &R::LevelUp_SA),
                          Member("Begin_Stats", &R::Begin_Stats),
                          Member("LevelUp_Stats", &R::LevelUp_Stats),
                          Member("Animations", &R::Animations)};
    }
};

}  // namespace ZOR::Mobile::GameModels
