/*
 * Describes where and when one skill effect appears on the caster, as plain values with a JSON key
 * for each. The attachment points are separate flags rather than one choice, so the struct itself
 * allows several of them, or none, to be set at once. JsonProperties is static and returns key and
 * member-pointer pairs, so the list can be had without an object.
 */
#pragma once

#include <cstdint>
#include <string>
#include <tuple>
#include "models/data/json_property.h"
#include "models/definitions/effect_time.h"

namespace ZOR::Mobile::GameEntitiesDTM {

// Placement of one skill effect on the caster.
struct EffectsData {
    std::string effect;  // resource path of the effect template
    bool head = false;
    bool rightHand = false;
    bool leftHand = false;
    bool rightFoot = false;
    bool leftFoot = false;
    bool mainBody = false;
    bool mainBodyParent = false;
    bool floor = false;
    bool nonParent = false;
    float distance = 0.0f;
    float npOffsetX = 0.0f;
    float npOffsetY = 0.0f;
    float npOffsetZ = 0.0f;
    bool swordEffect = false;
    bool canBeDestroy = false;
    float effectLifetime = 0.0f;
    float delayTime = 0.0f;
    std::int32_t intValue = 0;
    // Starts at BeforeStrike, which is value 0. The enumerator spelled NULL_ is an ordinary value
    // (4) whose name in the table is "NULL"; it does not mean that the field is unset.
    EffectTime effectTime = EffectTime::BeforeStrike;

    static auto JsonProperties() {
        using R = EffectsData;
        using Json::Member;
        // A field added to the struct needs its own entry here, otherwise code that works from
        // this list does not see it.
        return std::tuple{Member("effect", &R::effect),
                          Member("head", &R::head),
                          Member("rightHand", &R::rightHand),
                          Member("leftHand", &R::leftHand),
                          Member("rightFoot", &R::rightFoot),
                          Member("leftFoot", &R::leftFoot),
                          Member("mainBody", &R::mainBody),
                          Member("mainBodyParent", &R::mainBodyParent),
                          Member("floor", &R::floor),
                          Member("nonParent", &R::nonParent),
                          Member("distance", &R::distance),
                          Member("npOffsetX", &R::npOffsetX),
                          Member("npOffsetY", &R::npOffsetY),
                          Member("npOffsetZ", &R::npOffsetZ),
                          Member("swordEffect", &R::swordEffect),
                          Member("canBeDestroy", &R::canBeDestroy),
                          Member("effectLifetime", &R::effectLifetime),
                          Member("delayTime", &R::delayTime),
                          Member("intValue", &R::intValue),
                          Member("effectTime", &R::effectTime)};
    }
};

}  // namespace ZOR::Mobile::GameEntitiesDTM
