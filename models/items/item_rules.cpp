/*
 * Holds the item rules as static functions over plain values, with no state, so each result
 * depends only on the arguments. The selling price builds on the uses per item; the other rules
 * stand alone.
 */
#include "models/items/item_rules.h"

#include "engine/math/mathf.h"

namespace ZOR::Mobile::GameModels::Item {

namespace {

// For these two types Volume counts uses; for others it must not enter the price.
bool UsesVolumeAsCount(Enumerators::ItemTypeEnum type) {
    return type == Enumerators::ItemTypeEnum::Talisman || type == Enumerators::ItemTypeEnum::Arrow;
}

}  // namespace

std::uint16_t ItemRules::GetApplyNum(Enumerators::ItemTypeEnum type, std::uint16_t volume) {
    return UsesVolumeAsCount(type) ? volume : 1;
}

std::uint32_t ItemRules::GetSellPrice(bool stackable, std::uint16_t maxPile,
                                      Enumerators::ItemTypeEnum type, std::uint16_t volume,
                                      std::uint32_t sellPrice, std::uint16_t turnNum) {
    // Items that do not pile ignore turnNum; the test is the opposite of IsPile.
    if (!stackable || maxPile < 2)
        return sellPrice;
    std::uint32_t total = sellPrice * turnNum;
    std::uint16_t divisor = GetApplyNum(type, volume);
    // A bundle whose data gives no uses sells as single items rather than dividing by zero.
    if (divisor == 0)
        divisor = 1;
    // Here turnNum counts uses: 30 arrows at SellPrice 50 with Volume 100 give 1500 / 100 = 15. A
    // fraction is lost in the cast to a whole price.
    float price = static_cast<float>(total) / static_cast<float>(divisor);
    return engine::SaturatingCast<std::uint32_t>(price);
}

bool ItemRules::IsTimeLimit(const ItemFlagsObject& flags, const ItemExpiration& expiration) {
    return flags.expiry && (expiration.day != 0 || expiration.hour != 0 || expiration.min != 0);
}

bool ItemRules::CanEquip(const ClassRequirementFlag& requirements,
                         Enumerators::CharacterClassEnum characterClass) {
    switch (characterClass) {
        case Enumerators::CharacterClassEnum::BrawlerMale:
            return requirements.brawlerMale;
        case Enumerators::CharacterClassEnum::SwordsmanMale:
            return requirements.swordsmanMale;
        case Enumerators::CharacterClassEnum::ArcherFemale:
            return requirements.archerFemale;
        case Enumerators::CharacterClassEnum::ShamanFemale:
            return requirements.shamanFemale;
        default:
            return false;
    }
}

}  // namespace ZOR::Mobile::GameModels::Item
