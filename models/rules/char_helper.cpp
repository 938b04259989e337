/*
 * Translates between enums for the rule engines: class to character index, blow to element or
 * disorder, and a check of a skill's required weapon against an item's type. The class lookups
 * forward to GameHelper, so screens and rules share one mapping; the rest are plain switches with
 * a fallback for unlisted values.
 */
#include "models/rules/char_helper.h"

#include "models/helpers/game_helper.h"

namespace ZOR::Mobile::GameModels::Helpers {

using namespace Enumerators;

// The same maps serve the class lookups of the screens.
CharacterIndexEnum CharHelper::GetCharacterIndexEnumValue(CharacterClassEnum characterClassEnum) {
    return Helper::GameHelper::GetCharacterIndexEnumValue(characterClassEnum);
}

CharacterIndex2Enum CharHelper::GetCharacterIndex2EnumValue(CharacterClassEnum characterClassEnum) {
    return Helper::GameHelper::GetCharacterIndex2EnumValue(characterClassEnum);
}

// Compares the weapon a skill asks for with the type of the item. The match is exact except for
// SKILLATT_SWORDBLADE, which accepts Sword or Blade; a SKILLATT_SWORD skill rejects a Blade.
bool CharHelper::CHECKSKILL_ITEM(SkillAttackTypeEnum skillItem, ItemAttackType itemType) {
    switch (skillItem) {
        case SkillAttackTypeEnum::SKILLATT_NOTHING:
            return itemType == ItemAttackType::Nothing;
        case SkillAttackTypeEnum::SKILLATT_SWORD:
            return itemType == ItemAttackType::Sword;
        case SkillAttackTypeEnum::SKILLATT_BLADE:
            return itemType == ItemAttackType::Blade;
        case SkillAttackTypeEnum::SKILLATT_SWORDBLADE:
            return itemType == ItemAttackType::Sword || itemType == ItemAttackType::Blade;
        case SkillAttackTypeEnum::SKILLATT_DAGGER:
            return itemType == ItemAttackType::Dagger;
        case SkillAttackTypeEnum::SKILLATT_SPEAR:
            return itemType == ItemAttackType::Spear;
        case SkillAttackTypeEnum::SKILLATT_STICK:
            return itemType == ItemAttackType::Stick;
        case SkillAttackTypeEnum::SKILLATT_GAUNT:
            return itemType == ItemAttackType::Gaunt;
        case SkillAttackTypeEnum::SKILLATT_BOW:
            return itemType == ItemAttackType::Bow;
        // Matches only an item whose type is NoCare; it does not accept every weapon.
        case SkillAttackTypeEnum::SKILLATT_NOCARE:
            return itemType == ItemAttackType::NoCare;
        // A requirement without a case matches no item at all.
        default:
            return false;
    }
}

// Gives the element that goes with a blow; some pairs differ in name, such as NUMB with ELECTRIC,
// BURN with FIRE and FROZEN with ICE.
ElementEnum CharHelper::STATE_TO_ELEMENT(StateBlowEnum blow) {
    switch (blow) {
        case StateBlowEnum::EMBLOW_NUMB:
            return ElementEnum::EMELEMENT_ELECTRIC;
        case StateBlowEnum::EMBLOW_STUN:
            return ElementEnum::EMELEMENT_STUN;
        case StateBlowEnum::EMBLOW_STONE:
            return ElementEnum::EMELEMENT_STONE;
        case StateBlowEnum::EMBLOW_BURN:
            return ElementEnum::EMELEMENT_FIRE;
        case StateBlowEnum::EMBLOW_FROZEN:
            return ElementEnum::EMELEMENT_ICE;
        case StateBlowEnum::EMBLOW_MAD:
            return ElementEnum::EMELEMENT_MAD;
        case StateBlowEnum::EMBLOW_POISON:
            return ElementEnum::EMELEMENT_POISON;
        case StateBlowEnum::EMBLOW_CURSE:
            return ElementEnum::EMELEMENT_CURSE;
        // Every unlisted blow yields SPIRIT, so this result cannot tell them apart.
        default:
            return ElementEnum::EMELEMENT_SPIRIT;
    }
}

// Covers the same blows as STATE_TO_ELEMENT; a blow added to one switch needs a look at the other.
DisorderEnum CharHelper::STATE_TO_DISORDER(StateBlowEnum blow) {
    switch (blow) {
        case StateBlowEnum::EMBLOW_NUMB:
            return DisorderEnum::DIS_NUMB;
        case StateBlowEnum::EMBLOW_STUN:
            return DisorderEnum::DIS_STUN;
        case StateBlowEnum::EMBLOW_STONE:
            return DisorderEnum::DIS_STONE;
        case StateBlowEnum::EMBLOW_BURN:
            return DisorderEnum::DIS_BURN;
        case StateBlowEnum::EMBLOW_FROZEN:
            return DisorderEnum::DIS_FROZEN;
        case StateBlowEnum::EMBLOW_MAD:
            return DisorderEnum::DIS_MAD;
        case StateBlowEnum::EMBLOW_POISON:
            return DisorderEnum::DIS_POISON;
        case StateBlowEnum::EMBLOW_CURSE:
            return DisorderEnum::DIS_CURSE;
        // DIS_NULL stands for an unlisted blow, where STATE_TO_ELEMENT would give SPIRIT.
        default:
            return DisorderEnum::DIS_NULL;
    }
}

}  // namespace ZOR::Mobile::GameModels::Helpers
