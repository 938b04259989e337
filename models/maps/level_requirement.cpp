/*
 * Tests a player's level against one map requirement, choosing the comparison from the stored
 * condition number.
 */
#include "models/maps/level_requirement.h"

#include "models/maps/condition.h"

namespace ZOR::Mobile::GameModels {

bool LevelRequirement::IsMet(std::int32_t level) const {
    using enum Authoring::Condition;
    switch (static_cast<Authoring::Condition>(Condition)) {
        case Any:
            return true;
        case GreaterThan:
            return level > LevelMin;
        case LessThan:
            return level < LevelMin;
        case GreaterThanEqual:
            return level >= LevelMin;
        case LessThanEqual:
            return level <= LevelMin;
        case Equal:
            return level == LevelMin;
        // Both bounds count: with 10 and 20, levels 10 and 20 pass and 21 fails.
        case ApproximatelyEqual:
            return LevelMin <= level && level <= LevelMax;
    }
    // Reached only by numbers that name no Condition member.
    return true;
}

}  // namespace ZOR::Mobile::GameModels
