/*
 * Rebuilds a character's derived combat values from level, base stats, worn equipment and learned
 * passive skills. SumAddition drives the work: it refreshes SumPassive and SumItem first, then
 * builds stats, attack power, maxima, hit, avoid, defense, damage, regeneration rates and weapon
 * requirements on top of them. Results land partly in CharData and partly in members of CharLogic,
 * and later steps read members that earlier steps have just set, so the order of statements
 * matters. The small hand checks decide which ammunition and which passives count. The animation
 * selectors at the end stand apart and work from the two item definitions passed to them.
 */
#include "models/rules/char_logic.h"

#include "models/rules/char_helper.h"

namespace ZOR::Mobile::GameModels {

// Equipment and passive sums, derived values.

bool CharLogic::RightHandHolds(Enumerators::ItemTypeEnum type) const {
    const ItemInfo* right = Equipped(SimpleSlotEnum::RightHand);
    // The tests run from pointer to ID to definition, so GetType is reached only for a filled slot
    // whose item has a definition. An empty hand gives false.
    return right && right->Id.IsValidNativeID() && right->Item && right->Item->GetType() == type;
}

// Shared by the passive sums and the skill gate, so a passive and an active skill judge a hand by
// the same rule.
bool CharLogic::HandFits(Enumerators::SkillAttackTypeEnum need, SimpleSlotEnum hand) const {
    // This test comes before the lookup because a skill with no demand on the hand must also pass
    // when the hand is empty. With any other demand, an empty hand fails.
    if (need == Enumerators::SkillAttackTypeEnum::SKILLATT_NOCARE)
        return true;
    const IItem* item = DefinitionOf(Equipped(hand));
    return item && Helpers::CharHelper::CHECKSKILL_ITEM(need, item->GetAttackType());
}

// Starts from a fresh SumItem, so repeated calls do not pile up. SumAddition needs the result
// before it computes stats, since SumItem.Stats is part of SumStats.
void CharLogic::SUM_ITEM() {
    using Enumerators::ItemTypeEnum;
    SumItem = SSumItem();
    const std::size_t count = CharData->EquippedItemsData.size();
    for (std::size_t slot = 0; slot < count; ++slot) {
        const IItem* item = DefinitionOf(EquippedAt(slot));
        // Slots without a definition add nothing and do not end the loop, so gaps between worn
        // items are harmless.
        if (!item)
            continue;
        const ItemTypeEnum type = item->GetType();
        // Ammunition counts only with the weapon that fires it.
        if (type == ItemTypeEnum::Arrow && !RightHandHolds(ItemTypeEnum::Bow))
            continue;
        // The same pairing as for arrows: a talisman worn without a spear in the right hand gives
        // none of its damage, defense, hit or avoid.
        if (type == ItemTypeEnum::Talisman && !RightHandHolds(ItemTypeEnum::Spear))
            continue;
        const PAData damage = item->GetDamage();
        // Minimum and maximum are summed separately over the slots: a weapon of 10 to 14 plus
        // arrows of 2 to 3 gives 12 to 17.
        SumItem.Damage.Min = RuleMath::U16(SumItem.Damage.Min + damage.Min);
        SumItem.Damage.Max = RuleMath::U16(SumItem.Damage.Max + damage.Max);
        SumItem.Defense = RuleMath::Add(SumItem.Defense, item->GetDefense());
        SumItem.AvoidRate = RuleMath::Add(SumItem.AvoidRate, item->GetAvoidRate());
        SumItem.HitRate = RuleMath::Add(SumItem.HitRate, item->GetHitRate());
    }
}

// Folds each learned passive that suits the current hands into SumPassive, from three sources per
// skill: one basic effect, a list of impacts and a list of specs. They feed the same totals, so a
// basic hit bonus of 5 and an impact hit bonus of 3 on one skill give 8. The hands are tested
// here, so a weapon change takes effect only when the sums are rebuilt.
void CharLogic::SUM_PASSIVE() {
    using namespace Enumerators;
    // The reset stands before the early return, so a character on a vehicle or without skills ends
    // with fresh totals and not with those of the previous call.
    SumPassive = SPassiveSkillData();
    if (IsVehicle || CharData->ExpSkills.empty())
        return;

    SPassiveSkillData& sum = SumPassive;
    for (const CharSkill& learned : CharData->ExpSkills) {
        const SkillBase* skill = GetSkillData(learned.SNativeID);
        if (!skill || skill->skillRole != SkillRoleEnum::PASSIVE)
            continue;
        // Both hands must suit the skill. One that does not fit drops the whole passive, including
        // its impacts and specs.
        if (!HandFits(skill->useLeftItem, SimpleSlotEnum::LeftHand) ||
            !HandFits(skill->useRightItem, SimpleSlotEnum::RightHand)) {
            continue;
        }
        // The learned level is used directly as the key for the basic, impact and spec values,
        // with no shift by one: level 3 reads entry 3. The tables of a skill must therefore have
        // an entry for each level that can be learned.
        const std::size_t lv = learned.Level;
        const SkillApply& apply = skill->skillApplySettings;

        // The value is kept in two forms: i feeds the whole-number totals, while v keeps its
        // fraction for the rate totals, where 0.05 would be lost in an integer.
        const float v = apply.dataLevel.at(lv).basicVar;
        const std::int32_t i = RuleMath::Int(v);
        switch (apply.basicType) {
            case SkillEMTypesEnum::EMFOR_HP:
                sum.hP = RuleMath::Add(sum.hP, RuleMath::U16(i));
                break;
            case SkillEMTypesEnum::EMFOR_MP:
                sum.mP = RuleMath::Add(sum.mP, RuleMath::U16(i));
                break;
            case SkillEMTypesEnum::EMFOR_SP:
                sum.sP = RuleMath::Add(sum.sP, RuleMath::U16(i));
                break;
            // This is not the same as EMFOR_HP_RATE below. The increaseRate totals end up in
            // IncreaseRateHP and its MP and SP counterparts, whereas hPRate, mPRate and sPRate
            // scale the maximum values in SumAddition.
            case SkillEMTypesEnum::EMFOR_VARHP:
                sum.increaseRateHP += v;
                break;
            case SkillEMTypesEnum::EMFOR_VARMP:
                sum.increaseRateMP += v;
                break;
            case SkillEMTypesEnum::EMFOR_VARSP:
                sum.increaseRateSP += v;
                break;
            case SkillEMTypesEnum::EMFOR_DEFENSE:
            case SkillEMTypesEnum::EMFOR_VARDEFENSE:
                sum.defense = RuleMath::Add(sum.defense, i);
                break;
            case SkillEMTypesEnum::EMFOR_HITRATE:
                sum.hit = RuleMath::Add(sum.hit, i);
                break;
            case SkillEMTypesEnum::EMFOR_AVOIDRATE:
                sum.avoid = RuleMath::Add(sum.avoid, i);
                break;
            // One value goes in full to all three rates and is not divided: 0.02 adds 0.02 to each
            // of HP, MP and SP.
            case SkillEMTypesEnum::EMFOR_VARAP:
                sum.increaseRateHP += v;
                sum.increaseRateMP += v;
                sum.increaseRateSP += v;
                break;
            case SkillEMTypesEnum::EMFOR_VARDAMAGE:
                sum.damage = RuleMath::Add(sum.damage, i);
                break;
            case SkillEMTypesEnum::EMFOR_PA:
                sum.pA = RuleMath::Add(sum.pA, i);
                break;
            case SkillEMTypesEnum::EMFOR_SA:
                sum.sA = RuleMath::Add(sum.sA, i);
                break;
            case SkillEMTypesEnum::EMFOR_MA:
                sum.mA = RuleMath::Add(sum.mA, i);
                break;
            case SkillEMTypesEnum::EMFOR_HP_RATE:
                sum.hPRate += v;
                break;
            case SkillEMTypesEnum::EMFOR_MP_RATE:
                sum.mPRate += v;
                break;
            case SkillEMTypesEnum::EMFOR_SP_RATE:
                sum.sPRate += v;
                break;
            case SkillEMTypesEnum::EMFOR_RESIST:
                sum.sumResist = sum.sumResist + i;
                break;
            default:
                break;
        }

        // A skill may carry several impacts, and two of the same kind add up. The conversion to
        // integer happens per impact, before the sum, so fractions of separate impacts are not
        // joined in the whole-number totals.
        for (const SkillImpacts& impact : apply.impacts) {
            const float av = impact.addOnVar.at(lv);
            const std::int32_t ai = RuleMath::Int(av);
            switch (impact.impactAddOnEnum) {
                case SkillImpactAddOnEnum::EMIMPACTA_HITRATE:
                    sum.hit = RuleMath::Add(sum.hit, ai);
                    break;
                case SkillImpactAddOnEnum::EMIMPACTA_AVOIDRATE:
                    sum.avoid = RuleMath::Add(sum.avoid, ai);
                    break;
                case SkillImpactAddOnEnum::EMIMPACTA_DAMAGE:
                    sum.damage = RuleMath::Add(sum.damage, ai);
                    break;
                case SkillImpactAddOnEnum::EMIMPACTA_DEFENSE:
                    sum.defense = RuleMath::Add(sum.defense, ai);
                    break;
                case SkillImpactAddOnEnum::EMIMPACTA_VARHP:
                    sum.increaseRateHP += av;
                    break;
                case SkillImpactAddOnEnum::EMIMPACTA_VARMP:
                    sum.increaseRateMP += av;
                    break;
                case SkillImpactAddOnEnum::EMIMPACTA_VARSP:
                    sum.increaseRateSP += av;
                    break;
                case SkillImpactAddOnEnum::EMIMPACTA_VARAP:
                    sum.increaseRateHP += av;
                    sum.increaseRateMP += av;
                    sum.increaseRateSP += av;
                    break;
                case SkillImpactAddOnEnum::EMIMPACTA_DAMAGE_RATE:
                    sum.damageRate += av;
                    break;
                case SkillImpactAddOnEnum::EMIMPACTA_DEFENSE_RATE:
                    sum.defenseRate += av;
                    break;
                case SkillImpactAddOnEnum::EMIMPACTA_PA:
                    sum.pA = RuleMath::Add(sum.pA, ai);
                    break;
                case SkillImpactAddOnEnum::EMIMPACTA_SA:
                    sum.sA = RuleMath::Add(sum.sA, ai);
                    break;
                case SkillImpactAddOnEnum::EMIMPACTA_MA:
                    sum.mA = RuleMath::Add(sum.mA, ai);
                    break;
                case SkillImpactAddOnEnum::EMIMPACTA_HP_RATE:
                    sum.hPRate += av;
                    break;
                case SkillImpactAddOnEnum::EMIMPACTA_MP_RATE:
                    sum.mPRate += av;
                    break;
                case SkillImpactAddOnEnum::EMIMPACTA_SP_RATE:
                    sum.sPRate += av;
                    break;
                case SkillImpactAddOnEnum::EMIMPACTA_RESIST:
                    sum.sumResist = sum.sumResist + ai;
                    break;
                default:
                    break;
            }
        }

        // Specs carry up to two numbers, var1 and var2. Only the reflection cases use var2, as the
        // rate that belongs to the reflected amount.
        for (const SkillSpecs& specs : apply.specs) {
            const Spec& spec = specs.spec.at(lv);
            switch (specs.specAddOnEnum) {
                case SkillSpecAddOnEnum::EMSPECA_PIERCE:
                    sum.pierce = RuleMath::Add(sum.pierce, RuleMath::Int(spec.var1));
                    break;
                case SkillSpecAddOnEnum::EMSPECA_TARRANGE:
                    sum.targetRange += spec.var1;
                    break;
                case SkillSpecAddOnEnum::EMSPECA_MOVEVELO:
                    sum.moveVelocity += spec.var1;
                    break;
                // The only spec that is subtracted: two passives with var1 of 10 and 5 leave
                // attackVelocity 15 lower than it started.
                case SkillSpecAddOnEnum::EMSPECA_ATTACKVELO:
                    sum.attackVelocity -= spec.var1;
                    break;
                case SkillSpecAddOnEnum::EMSPECA_SKILLDELAY:
                    sum.skillDelay += spec.var1;
                    break;
                // Reductions and reflections go through KeepLarger and are not added, so several
                // passives of this kind do not stack like the totals above.
                case SkillSpecAddOnEnum::EMSPECA_PSY_DAMAGE_REDUCE:
                    RuleMath::KeepLarger(sum.damageSpec->psyDamageReduce, spec.var1);
                    break;
                case SkillSpecAddOnEnum::EMSPECA_MAGIC_DAMAGE_REDUCE:
                    RuleMath::KeepLarger(sum.damageSpec->magicDamageReduce, spec.var1);
                    break;
                case SkillSpecAddOnEnum::EMSPECA_PSY_DAMAGE_REFLECTION:
                    // Amount and rate are handed over together, so that the stored pair can be
                    // judged and replaced as one.
                    RuleMath::KeepLarger(sum.damageSpec->psyDamageReflection,
                                         sum.damageSpec->psyDamageReflectionRate, spec.var1,
                                         spec.var2);
                    break;
                case SkillSpecAddOnEnum::EMSPECA_MAGIC_DAMAGE_REFLECTION:
                    RuleMath::KeepLarger(sum.damageSpec->magicDamageReflection,
                                         sum.damageSpec->magicDamageReflectionRate, spec.var1,
                                         spec.var2);
                    break;
                case SkillSpecAddOnEnum::EMSPECA_CHANGE_ATTACK_RANGE:
                    sum.sumSkillAttackRange += spec.var1;
                    break;
                case SkillSpecAddOnEnum::EMSPECA_CHANGE_APPLY_RANGE:
                    sum.sumSkillApplyRange += spec.var1;
                    break;
                default:
                    break;
            }
        }
    }
}

// Must run again after a change of level, base stats, equipment or passives, since nothing here
// tracks such changes. The conftPointRate argument scales only the maxima of HP, MP and SP; 1
// leaves them as computed.
void CharLogic::SumAddition(float conftPointRate) {
    try {
        // Both sums come first because nearly every formula below reads SumPassive or SumItem;
        // stale sums would spread into all the results.
        SUM_PASSIVE();
        SUM_ITEM();
        DTM::CharData& data = *CharData;
        const PlayerConstant& c = CharConst;
        const DefaultCharSet& constants = GameLogicConst();
        // Growth counts levels gained after the first: level 1 gives 0 and level 10 gives 9. The
        // subtraction is done on a signed integer, so it cannot wrap to a huge number at level 0.
        const std::int32_t g = static_cast<std::int32_t>(data.Level) - 1;
        const float gf = static_cast<float>(g);

        // SumStats must be complete before the stat formulas below and before CalculateAcceptTP,
        // which compares it with what the weapons require.
        SumStats = c.Begin_Stats + c.LevelUp_Stats * g + data.Stats + SumItem.Stats;

        // SumAP and SumDP depend on level and constants only. They are the base for damage and
        // defense further down, where gear and passives are added.
        SumAP = RuleMath::U16(RuleMath::Int(c.Conv_AP * (c.Begin_AP + c.LevelUp_AP * gf)));
        SumDP = RuleMath::U16(RuleMath::Int(c.Conv_DP * (c.Begin_DP + c.LevelUp_DP * gf)));

        const float pow = SumStats.Pow;
        const float str = SumStats.Str;
        const float spi = SumStats.Spi;
        const float dex = SumStats.Dex;
        const float intel = SumStats.Int;
        const float sta = SumStats.Sta;

        // The stat part and the level part are turned into integers separately and then added, so
        // their fractions never combine. Merging them into one expression could change the result
        // by a point.
        std::uint16_t pa = RuleMath::U16(
            RuleMath::Add(RuleMath::Int(c.PA_Pow * pow + c.PA_Dex * dex),
                          RuleMath::Int(c.Conv_PA * (c.Begin_PA + c.LevelUp_PA * gf))));
        std::uint16_t sa =
            RuleMath::U16(RuleMath::Add(RuleMath::Int(c.Conv_SA * (c.Begin_SA + c.LevelUp_SA * gf)),
                                        RuleMath::Int(c.SA_Pow * pow + c.SA_Dex * dex)));
        // Unlike pa and sa, this has no level term; it grows through the stats alone.
        std::uint16_t ma =
            RuleMath::U16(RuleMath::Int(c.MA_Dex * dex + c.MA_Spi * spi + c.MA_Int * intel));
        // Item and passive bonuses are joined into one change before it is applied, with the
        // largest 16-bit value, 65535, as the limit passed along.
        Variation(pa, 65535, RuleMath::Add(SumItem.PA, SumPassive.pA));
        Variation(sa, 65535, RuleMath::Add(SumPassive.sA, SumItem.SA));
        Variation(ma, 65535, RuleMath::Add(SumPassive.mA, SumItem.MA));
        // The final numbers are stored twice, in CharData and in the Sum members. Both copies must
        // be set from the same variables, as the damage step reads SumPA or SumSA.
        data.PA(pa);
        data.SA(sa);
        data.MA(ma);
        SumPA = pa;
        SumSA = sa;
        SumMA = ma;

        // Common formula for the three maxima. Flat bonuses go in before the rate, so the rate
        // raises them too: 2 per stat point, stat 50, item 30 and passive 20 give a base of 150,
        // and a rate of 0.5 makes it 225. With conftPointRate 2 the result is 450.
        const auto maximum = [&](float perStat, float stat, std::int32_t item, std::int32_t passive,
                                 float rate) {
            const std::uint16_t base = RuleMath::U16(RuleMath::Int(
                perStat * stat + static_cast<float>(item) + static_cast<float>(passive)));
            return RuleMath::U16(
                RuleMath::Int((1.0f + rate) * static_cast<float>(base) * conftPointRate));
        };
        data.SHP.Max = maximum(c.HP_Str, str, SumItem.HP, SumPassive.hP, SumPassive.hPRate);
        // Called after the new Max is stored, so that the limit is applied against the new ceiling
        // and not the old one.
        data.SHP.Limit();
        data.SMP.Max = maximum(c.MP_Spi, spi, SumItem.MP, SumPassive.mP, SumPassive.mPRate);
        data.SMP.Limit();
        data.SSP.Max = maximum(c.SP_Sta, sta, SumItem.SP, SumPassive.sP, SumPassive.sPRate);
        data.SSP.Limit();

        // Hit and Avoid share one formula and both grow with Dex; they differ only in the factor
        // and in the item and passive bonuses.
        Hit = RateValue(SumItem.RateHitPer, c.Hit_Dex, dex, SumItem.HitRate, SumPassive.hit);
        Avoid =
            RateValue(SumItem.RateAvoidPer, c.Avoid_Dex, dex, SumItem.AvoidRate, SumPassive.avoid);

        // DefenseBody is the part without gear or passives. With a factor of 0.5, Dex 40 and SumDP
        // 10 it is 30; item defense 12 and passive defense 3 then bring Defense to 45.
        DefenseBody = RuleMath::Int(c.Defense_Dex * dex + static_cast<float>(SumDP));
        Defense = RuleMath::Add(RuleMath::Add(DefenseBody, SumItem.Defense), SumPassive.defense);
        DefenseSkill = Defense;

        // Widened to 64 bits before the addition, so the sum is formed in full and only then
        // reduced to 16 bits.
        const std::uint16_t r = RuleMath::U16(static_cast<std::int64_t>(SumAP) + SumPassive.damage);
        Damage = PAData(r, r);
        // Damage has equal ends, and weapon damage opens the spread: SumAP 20 and passive damage 5
        // give 25 to 25, and items of 3 to 7 make DamagePhysics 28 to 32 before the next step.
        DamagePhysics =
            PAData(RuleMath::U16(r + SumItem.Damage.Min), RuleMath::U16(r + SumItem.Damage.Max));
        // Ranged weapons draw on SumSA and all others, bare hands included, on SumPA, so both must
        // already hold their final values.
        DamagePhysics.VarParam(ISLONGRANGE_ARMS() ? SumSA : SumPA);

        SumResistance = SumPassive.sumResist + SumItem.Resistance;

        // Three sources are added with equal weight: the global constant, equipment and passives.
        // A constant of 0.01 with 0.02 from each of the others gives 0.05.
        IncreaseRateHP =
            constants.HPIncreasePer + SumItem.IncreaseRateHP + SumPassive.increaseRateHP;
        IncreaseRateMP =
            constants.MPIncreasePer + SumItem.IncreaseRateMP + SumPassive.increaseRateMP;
        IncreaseRateSP =
            constants.SPIncreasePer + SumItem.IncreaseRateSP + SumPassive.increaseRateSP;

        const ItemInfo* right = Equipped(SimpleSlotEnum::RightHand);
        if (right && right->Id.IsValidNativeID()) {
            // A valid ID without a definition leaves ItemAttType and AttackRange unchanged. The
            // bare-hand defaults below apply only when the slot is empty or its ID is not valid.
            if (right->Item) {
                ItemAttType = right->Item->GetAttackType();
                AttackRange = right->Item->GetAttackRange();
            }
        } else {
            ItemAttType = Enumerators::ItemAttackType::Nothing;
            AttackRange = constants.MaxAttackRangeShort;
        }

        const ItemInfo* left = Equipped(SimpleSlotEnum::LeftHand);
        // Adds up how far the character falls short of the requirements of both hands. An empty
        // hand is passed as nullopt and counts 0.
        AcceptTP =
            RuleMath::Add(CalculateAcceptTP(right ? std::optional<GameModels::SNativeID>(right->Id)
                                                  : std::nullopt),
                          CalculateAcceptTP(left ? std::optional<GameModels::SNativeID>(left->Id)
                                                 : std::nullopt));
        // The SP figure starts from the shortfall, so under-qualified gear costs more: a shortfall
        // of 11 and weapons needing 4 and 2 SP give 17.
        SumDisSP = AcceptTP;
        for (const ItemInfo* hand : {right, left}) {
            if (hand && hand->Id.IsValidNativeID() && hand->Item) {
                SumDisSP = RuleMath::Add(SumDisSP, hand->Item->GetRequiredSP());
            }
        }

        data.SHP.Limit();
        data.SMP.Limit();
        data.SSP.Limit();
    } catch (const std::exception& error) {
        throw std::runtime_error(std::string("SumAddition() error! ") + error.what());
    }
}

// Sums the missing points over the six stats and the level. Each is judged alone and a surplus
// offsets nothing: Pow 42 against 50 gives 8, level 20 against 23 gives 3, together 11, however
// high the other stats are. A missing, invalid or unknown item gives 0.
std::int32_t CharLogic::CalculateAcceptTP(std::optional<GameModels::SNativeID> sNativeId) const {
    if (!sNativeId || !sNativeId->IsValidNativeID())
        return 0;
    const IItem* item = GetItemData(*sNativeId);
    if (!item)
        return 0;
    const CharStats need = item->GetRequiredStats();
    std::int32_t shortfall = 0;
    const auto add = [&shortfall](std::uint16_t have, std::uint16_t required) {
        if (have < required)
            shortfall += required - have;
    };
    add(SumStats.Pow, need.Pow);
    add(SumStats.Str, need.Str);
    add(SumStats.Spi, need.Spi);
    add(SumStats.Dex, need.Dex);
    add(SumStats.Int, need.Int);
    add(SumStats.Sta, need.Sta);
    const std::uint16_t level = CharData->Level;
    const std::uint16_t minLevel = item->GetRequiredLevel().Min;
    if (level < minLevel)
        shortfall += minLevel - level;
    return shortfall;
}

bool CharLogic::ISLONGRANGE_ARMS() const {
    const ItemInfo* right = Equipped(SimpleSlotEnum::RightHand);
    // Depends on the order of ItemAttackType: whatever is declared after Gaunt counts as ranged. A
    // new melee type must therefore be placed before it.
    return right && right->Id.IsValidNativeID() && right->Item &&
           right->Item->GetAttackType() > Enumerators::ItemAttackType::Gaunt;
}

// The right hand picks the family, and the left hand is looked at only for one-handed swords and
// blades. An empty right hand gives AN_SUB_NONE even if the left one holds something.
Enumerators::AnimationSubTypeEnum CharLogic::CHECK_ANISUB(const IItem* rightHand,
                                                          const IItem* leftHand) {
    using namespace Enumerators;
    const ItemAttackType right = rightHand ? rightHand->GetAttackType() : ItemAttackType::Nothing;
    const ItemAttackType left = leftHand ? leftHand->GetAttackType() : ItemAttackType::Nothing;
    const bool twoHands = rightHand && (rightHand->GetBothHand() || rightHand->GetTwoHanded());
    const bool big = rightHand && rightHand->GetBigHanded();
    switch (right) {
        case ItemAttackType::Sword:
            // Tested before the left hand, so a two-handed weapon keeps its own animation whatever
            // the other slot holds. The big flag matters only inside this branch.
            if (twoHands) {
                return big ? AnimationSubTypeEnum::AN_SUB_BIGHSWORD
                           : AnimationSubTypeEnum::AN_SUB_TWOHSWORD;
            }
            return left == ItemAttackType::Sword ? AnimationSubTypeEnum::AN_SUB_EITHERSWORD
                                                 : AnimationSubTypeEnum::AN_SUB_ONEHSWORD;
        case ItemAttackType::Blade:
            if (twoHands) {
                return big ? AnimationSubTypeEnum::AN_SUB_BIGBLADE
                           : AnimationSubTypeEnum::AN_SUB_TWOBLADE;
            }
            return left == ItemAttackType::Sword ? AnimationSubTypeEnum::AN_SUB_EITHERBLADE
                                                 : AnimationSubTypeEnum::AN_SUB_ONEBLADE;
        case ItemAttackType::Dagger:
            return AnimationSubTypeEnum::AN_SUB_DAGGER;
        case ItemAttackType::Spear:
            return AnimationSubTypeEnum::AN_SUB_SPEAR;
        case ItemAttackType::Stick:
            return AnimationSubTypeEnum::AN_SUB_STICK;
        case ItemAttackType::Gaunt:
            return AnimationSubTypeEnum::AN_SUB_GAUNT;
        case ItemAttackType::Bow:
            return AnimationSubTypeEnum::AN_SUB_BOW;
        default:
            return AnimationSubTypeEnum::AN_SUB_NONE;
    }
}

Enumerators::AnimationSubTypeEnum CharLogic::CHECK_ATTACK_ANISUB(const IItem* rightHand,
                                                                 const IItem* leftHand) {
    // The broom flag is checked first because it overrides the attack type; otherwise the attack
    // uses the same choice as CHECK_ANISUB.
    if (rightHand && rightHand->GetBroom())
        return Enumerators::AnimationSubTypeEnum::AN_SUB_BROOM;
    return CHECK_ANISUB(rightHand, leftHand);
}

}  // namespace ZOR::Mobile::GameModels
