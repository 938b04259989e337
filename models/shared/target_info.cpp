/*
 * Returns a target to its no-target state and copies one into a snapshot.
 */
#include "models/shared/target_info.h"

namespace ZOR::Mobile::GameModels {

void TargetInfo::Reset() {
    CrowType = Enumerators::CrowType::CROWMOB;
    // Same id as a default-constructed target, so IsEqual matches the two.
    Id = 0xFFFF;
    MyPosition = {};
    Position = {};
    Range = 0;
}

void TargetInfoID::Set(const TargetInfo& targetInfo) {
    Crow = targetInfo.CrowType;
    Id = targetInfo.Id;
    Range = targetInfo.Range;
    Position = targetInfo.Position;
    MyPosition = targetInfo.MyPosition;
}

}  // namespace ZOR::Mobile::GameModels
