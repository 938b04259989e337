/*
 * Implements the item instance: its copies, its seven stored grades and its random options.
 * Grinding changes only the stored grades, while the effective damage and defense grades add a
 * random option on top whenever they are asked for. Grinding kinds reach their field through one
 * table of member pointers, which resetting, raising and reading share. Option values go through
 * one lookup that finds the slot, tolerates a missing value and scales the raw number.
 */
#include "models/items/item_info.h"

#include <algorithm>
#include <cstddef>
#include <iterator>

#include "engine/math/mathf.h"

namespace ZOR::Mobile::GameModels::Item {

namespace {

using Enumerators::GrindingTypeEnum;
using Enumerators::ItemRandomOptionsEnums;

// A whole grade from a float sum, cut toward zero, keeping its low 8 bits.
std::uint8_t GradeFrom(float sum) {
    // Values above 255 wrap instead of stopping there: a sum of 260 becomes 4.
    return static_cast<std::uint8_t>(engine::SaturatingCast<std::int32_t>(sum) & 0xFF);
}

// Turns the raw integer into the unit its kind is counted in. A raw 250 becomes 2.5 for Damage,
// 0.025 for HPIncrease and stays 250 for HP.
float ScaleOption(ItemRandomOptionsEnums kind, std::int16_t raw) {
    const float v = static_cast<float>(raw);
    const auto k = static_cast<std::uint8_t>(kind);
    switch (kind) {
        case ItemRandomOptionsEnums::Damage:
        case ItemRandomOptionsEnums::Defense:
        case ItemRandomOptionsEnums::HitRate:
        case ItemRandomOptionsEnums::AvoidRate:
        case ItemRandomOptionsEnums::Range:
        case ItemRandomOptionsEnums::MoveSpeed:
            return v * 0.01f;
        case ItemRandomOptionsEnums::HPIncrease:
        case ItemRandomOptionsEnums::MPIncrease:
        case ItemRandomOptionsEnums::SPIncrease:
        case ItemRandomOptionsEnums::HMSIncrease:
            return v * 0.0001f;
        case ItemRandomOptionsEnums::HP:
        case ItemRandomOptionsEnums::MP:
        case ItemRandomOptionsEnums::SP:
        case ItemRandomOptionsEnums::GrindDamage:
        case ItemRandomOptionsEnums::GrindDefense:
        case ItemRandomOptionsEnums::DisableSP:
        case ItemRandomOptionsEnums::Resistance:
            return v;
        default:
            // AttackVolume (18) to Energy (29) count as they are; the rest has no effect.
            return k >= 18 && k <= 29 ? v : 0.0f;
    }
}

// The seven grades, in GrindingTypeEnum order from EMGRINDING_DAMAGE.
constexpr std::uint8_t ItemInfo::*kGrades[] = {&ItemInfo::Damage,
                                               &ItemInfo::Defense,
                                               &ItemInfo::ResistanceFire,
                                               &ItemInfo::ResistanceIce,
                                               &ItemInfo::ResistanceElectric,
                                               &ItemInfo::ResistancePoison,
                                               &ItemInfo::ResistanceSpirit};

// The grade a grinding kind selects, or null for EMGRINDING_NONE and unknown kinds.
std::uint8_t ItemInfo::*GradeMember(GrindingTypeEnum type) {
    // The table starts at EMGRINDING_DAMAGE, so index 1 maps to entry 0 and index 7 to the last
    // one. A new grade needs its enum value and its table entry at the same place in the order.
    const auto index = static_cast<std::size_t>(type);
    if (index == 0 || index > std::size(kGrades))
        return nullptr;
    return kGrades[index - 1];
}

}  // namespace

// The definition link stays null and the grades stay 0; only identifier, birth time and count are
// set.
ItemInfo::ItemInfo(const SNativeID& sNativeID, std::uint16_t stack)
    : Id(sNativeID), BornDateTime(DateTimeNow()), TurnNum(stack) {}

ItemInfo ItemInfo::CopyOf(const ItemInfo& itemInfo) {
    ItemInfo copy = itemInfo;
    // Whoever needs the definition through the copy must look it up and set the link again.
    copy.Item = nullptr;
    return copy;
}

// Copies the stored grades only. The options stay, so GradeDamage may still differ between the two
// instances afterwards.
void ItemInfo::AssignGrades(const ItemInfo& itemInfo) {
    Damage = itemInfo.Damage;
    Defense = itemInfo.Defense;
    ResistanceElectric = itemInfo.ResistanceElectric;
    ResistanceFire = itemInfo.ResistanceFire;
    ResistanceIce = itemInfo.ResistanceIce;
    ResistancePoison = itemInfo.ResistancePoison;
    ResistanceSpirit = itemInfo.ResistanceSpirit;
}

// Option bonuses survive a reset: with Damage 5 and a GrindDamage option of 2, GradeDamage falls
// from 7 to 2.
void ItemInfo::ResetGrind(GrindingTypeEnum typeEnum) {
    if (typeEnum == GrindingTypeEnum::EMGRINDING_NONE) {
        for (auto member : kGrades)
            this->*member = 0;
    } else if (auto member = GradeMember(typeEnum)) {
        this->*member = 0;
    }
}

void ItemInfo::AddGrind(GrindingTypeEnum typeEnum) {
    // The null test must come first, as reading through a null member pointer is undefined. The
    // limit test keeps 255 from wrapping to 0.
    if (auto member = GradeMember(typeEnum); member && this->*member < 0xFF)
        ++(this->*member);
}

// Grades, options and count are not compared, so two differently ground items can be equal.
bool ItemInfo::IsEqual(const ItemInfo& itemInfo) const {
    return Id.IsEqual(itemInfo.Id) && IsSameDate(BornDateTime, itemInfo.BornDateTime);
}

std::uint8_t ItemInfo::GradeDamage() const {
    return GradeFrom(static_cast<float>(Damage) +
                     GetOptionValue(ItemRandomOptionsEnums::GrindDamage));
}

std::uint8_t ItemInfo::GradeDefense() const {
    return GradeFrom(static_cast<float>(Defense) +
                     GetOptionValue(ItemRandomOptionsEnums::GrindDefense));
}

std::uint8_t ItemInfo::GetGrade(GrindingTypeEnum grindingType) const {
    switch (grindingType) {
        case GrindingTypeEnum::EMGRINDING_NONE:
            // Without a kind the better of the two effective grades counts: damage 3 and defense 5
            // give 5.
            return std::max(GradeDamage(), GradeDefense());
        case GrindingTypeEnum::EMGRINDING_DAMAGE:
            return GradeDamage();
        case GrindingTypeEnum::EMGRINDING_DEFENSE:
            return GradeDefense();
        default: {
            // Resistances return the stored grade without any option bonus; an unknown kind gives
            // 0.
            auto member = GradeMember(grindingType);
            return member ? this->*member : 0;
        }
    }
}

float ItemInfo::GetOptionValue(ItemRandomOptionsEnums randomOpt) const {
    const ItemRandomOptionsEnums types[MaxOptValue] = {OptionTypes1, OptionTypes2, OptionTypes3,
                                                       OptionTypes4};
    // The first slot with the wanted kind decides. A kind present in two slots is not added up,
    // and if the first has no value the later one is not tried.
    for (std::size_t i = 0; i < MaxOptValue; ++i) {
        if (types[i] != randomOpt)
            continue;
        // A received value list may be short or absent; a missing value counts as 0.
        if (!OptionTypesValues || i >= OptionTypesValues->size())
            return 0.0f;
        return ScaleOption(randomOpt, (*OptionTypesValues)[i]);
    }
    return 0.0f;
}

}  // namespace ZOR::Mobile::GameModels::Item
