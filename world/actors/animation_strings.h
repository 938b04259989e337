#pragma once

#include <cstdint>
#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace world {

// The weapon family a character's animation names start with.
enum class AnimationType : std::int32_t {
    NONE = 0,
    BIGSWORD = 1,
    TWOSWORD = 2,
    ONESWORD = 3,
    BIGBLADE = 4,
    TWOBLADE = 5,
    ONEBLADE = 6,
    DAGGER = 7,
    SPEAR = 8,
    STICK = 9,
    GAUNT = 10,
    BOW = 11,
};

struct AnimationTypeExtensions {
    // The empty text for NONE, otherwise the value's name.
    static std::string ToCustomString(AnimationType type);
};

// The animator parameter names of the scene; the first copy that wakes is the instance.
class AnimationStrings : public engine::Component {
public:
    static inline engine::Ref<AnimationStrings> instance;

    std::string runningNoWeapon = "runningNoWeapon";
    std::string runningWithWeapon = "runningWithWeapon";
    std::string walkingNoWeapon = "walkingNoWeapon";
    std::string walkingWithWeapon = "walkingWithWeapon";
    std::string idleNoWeapon = "idleNoWeapon";
    std::string idleWithWeapon = "idleWithWeapon";
    std::string attackNoWeapon = "attackNoWeapon";
    std::string attackWithWeapon = "attackWithWeapon";
    std::string animIdleNoWeapon = "animIdleNoWeapon";
    std::string animIdleWithWeapon = "animIdleWithWeapon";
    std::string died = "died";
    std::string winning = "winning";
    // The local player's weapon family.
    AnimationType ANISUBTYPE = AnimationType::NONE;

    void Awake() override {
        if (!instance)
            instance = engine::Ref<AnimationStrings>(this);
    }
};

}  // namespace world
