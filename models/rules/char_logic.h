#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "models/character/char_data.h"
#include "models/character/default_char_set.h"
#include "models/character/player_constant.h"
#include "models/constants/game_define.h"
#include "models/definitions/damage_spec.h"
#include "models/definitions/skill_base.h"
#include "models/definitions/skill_delay_model.h"
#include "models/enums/actor_enums.h"
#include "models/enums/character_enums.h"
#include "models/enums/combat_enums.h"
#include "models/enums/crow_enums.h"
#include "models/enums/item_enums.h"
#include "models/enums/rule_check_enums.h"
#include "models/enums/skill_enums.h"
#include "models/items/i_item.h"
#include "models/items/item_info.h"
#include "models/items/item_question_fact.h"
#include "models/rules/char_helper.h"
#include "models/rules/defense_skill.h"
#include "models/rules/effect_rules.h"
#include "models/rules/game_logic_helper.h"
#include "models/rules/rule_event.h"
#include "models/rules/rule_math.h"
#include "models/rules/s_action_slot.h"
#include "models/rules/s_passive_skill_data.h"
#include "models/rules/s_sum_item.h"
#include "models/rules/skill_fact.h"
#include "models/rules/state_blow.h"
#include "models/shared/animation_info.h"
#include "models/shared/char_skill.h"
#include "models/shared/char_stats.h"
#include "models/shared/pa_data.h"
#include "models/shared/resistance.h"
#include "models/shared/s_native_id.h"
#include "models/shared/target_info.h"

namespace ZOR::Mobile::GameModels {

// Rule engine of a player character, generic over the item-definition type T (an IItem).
// A derived engine supplies the constants record and the item and skill definitions.
template <typename T>
class CharLogic {
public:
    using IItem = Item::IItem;
    using ItemInfo = Item::ItemInfo;
    using SimpleSlotEnum = Enumerators::SimpleSlotEnum;

    CharLogic() : CharData(std::make_shared<DTM::CharData>()) {}
    virtual ~CharLogic() = default;
    CharLogic(const CharLogic&) = delete;
    CharLogic& operator=(const CharLogic&) = delete;

    // Suppliers a derived engine overrides.
    virtual const GameModels::DefaultCharSet& GameLogicConst() const;
    virtual void SumAddition(float conftPointRate);
    virtual const T* GetItemData(SimpleSlotEnum /*simpleSlotEnum*/) const { return nullptr; }
    virtual const T* GetItemData(const GameModels::SNativeID& /*sNativeID*/) const {
        return nullptr;
    }
    virtual const SkillBase* GetSkillData(const GameModels::SNativeID& /*sNativeID*/) const {
        return nullptr;
    }
    virtual bool CHECKHIT(const TargetInfo& /*targetInfo*/) { return false; }

    // Set-up.
    void ResetData();
    // Binds the record; failures come back as "Initialize() error! ...".
    void Initialize(std::shared_ptr<DTM::CharData> charData);
    void InitializeData(bool isNew, bool isRegen, float conftPointRate, bool isInitNowEXP);
    void InitializeRecovery(std::int32_t recover);
    void CleanUp();

    std::int32_t GetAnimationCount(Enumerators::AnimationMainTypeEnum animMainType,
                                   Enumerators::AnimationSubTypeEnum animSubTypeEnum) const;
    std::optional<AnimationInfo> GetAnimation(
        Enumerators::AnimationMainTypeEnum animMainType,
        Enumerators::AnimationSubTypeEnum animSubTypeEnum) const;
    std::vector<AnimationInfo> GetAnimationList(
        Enumerators::AnimationMainTypeEnum animMainType,
        Enumerators::AnimationSubTypeEnum animSubTypeEnum) const;

    // Null for an empty slot; throws std::out_of_range when the record lacks the slot.
    ItemInfo* GetItemInfoFromEquippedItemSlot(SimpleSlotEnum simpleSlotEnum) const;
    ItemInfo* GetItemInfoFromInventoryItemSlot(std::int32_t index) const;
    const T* GET_ELMT_ITEM() const;

    static std::int32_t Variation(std::uint16_t& wNow, std::uint16_t wMax, std::int32_t nValue);

    void OptionMoveUp();
    void OptionMoveDown();
    void SetUseArmSub(bool isSub) { IsUseArmSub = isSub; }
    bool IsUsermSub() const { return IsUseArmSub; }

    // Sums and weapon rules.
    void SUM_ITEM();
    void SUM_PASSIVE();
    std::int32_t CalculateAcceptTP(std::optional<GameModels::SNativeID> sNativeId) const;
    bool ISLONGRANGE_ARMS() const;
    static Enumerators::AnimationSubTypeEnum CHECK_ANISUB(const IItem* rightHand,
                                                          const IItem* leftHand);
    static Enumerators::AnimationSubTypeEnum CHECK_ATTACK_ANISUB(const IItem* rightHand,
                                                                 const IItem* leftHand);

    // Gates.
    Enumerators::AttackCheckEnum BEGIN_ATTACK(std::uint16_t strikeNum);
    Enumerators::SkillCheckEnum CHECKSKILL(const GameModels::SNativeID& skillID,
                                           std::uint16_t strikeNum, bool notLearn) const;
    void ACCOUNTSKILL(const GameModels::SNativeID& skillID, std::uint16_t strikeNum, bool server);
    static float SKILLDELAY(std::uint32_t skillGrade, std::uint16_t skillLevel,
                            std::uint16_t charLevel, float delay);
    static float APPLY_MSGDELAY(float& delay);
    std::uint16_t GETSKILLRANGE_TARGET(const SkillBase& skill) const;
    std::uint16_t GETSKILLRANGE_APPLY(const SkillBase& skill, std::uint16_t level) const;
    std::uint16_t RECEIVE_DAMAGE(std::uint16_t damage);
    void SETACTIVESKILL(const GameModels::SNativeID& skillID) { ActiveSkillID = skillID; }
    bool IsDefenseSkill() const { return SDefenseSkill.isActive; }
    void SetDefenseSkill(bool defense) { SDefenseSkill.isActive = defense; }

    // Per-step update.
    void UpdateData(float ellapsedTime, float conftPointRate, bool client);
    void UpdateSkillDelay(float ellapsedTime);
    void UpdateMaxPoint(float conftPointRate);
    static void UpdatePoint(PAData& sPoint, float& fElpVar, float fVar, std::uint16_t wLowLmt);
    // Out-of-range slots (they come from the server) are ignored.
    void DISABLESKEFF(std::int32_t index);
    void DISABLEBLOW(std::int32_t index);
    bool RECEIVE_QITEMFACT(const GameModels::SNativeID& itemID, bool mobGen);
    bool UPDATE_QITEMFACT(float ellapsedTime);
    void RECEIVE_EVENTFACT_BEGIN() {}
    void RECEIVE_EVENTFACT_END() {}

    // Levels, stat points and skill learning.
    std::int64_t GLNEEXEXP(std::int32_t level) const;
    std::int64_t GET_LEVEL_UP_EXP() const { return GLNEEXEXP(CharData->Level); }
    bool VALID_LEVEL_UP() const;
    void LEVELUP(bool isInitNowExp);
    void STATSUP(const CharStats& stats);
    void LEARN_SKILL(const GameModels::SNativeID& skillID);
    bool LEARN_SKILL_QUEST(const GameModels::SNativeID& skillID);
    void LVLUP_SKILL(const GameModels::SNativeID& skillID, std::uint16_t toLevel);
    CharSkill* GETLEARNED_SKILL(const GameModels::SNativeID& skillID) const;
    bool ISLEARNED_SKILL(const GameModels::SNativeID& skillID, std::uint16_t level) const;
    bool ISMASTER_SKILL(const GameModels::SNativeID& skillID) const;
    Enumerators::SkillLearnCheckEnum CHECKLEARNABLE_SKILL(
        const GameModels::SNativeID& skillID) const;

    // Reads.
    float GETBODYRADIUS() const { return GameLogicConst().BodyRadius; }
    Enumerators::CharacterClassEnum GETCLASS() const { return CharData->Class; }
    Enumerators::CrowType GETCROW() const { return Enumerators::CrowType::CROWPC; }
    std::uint16_t GETLEVEL() const { return CharData->Level; }
    std::uint16_t GETHP() const { return CharData->SHP.Min; }
    std::uint16_t GETMAXHP() const { return CharData->SHP.Max; }
    std::uint16_t GETMP() const { return CharData->SMP.Min; }
    std::uint16_t GETMAXMP() const { return CharData->SMP.Max; }
    std::uint16_t GETSP() const { return CharData->SSP.Min; }
    std::uint16_t GETMAXSP() const { return CharData->SSP.Max; }
    std::int32_t GETHIT() const { return SumHit; }
    std::int32_t GETAVOID() const { return SumAvoid; }
    Enumerators::BrightEnum GETBRIGHT() const {
        return CharData->BrightPoints < 0 ? Enumerators::BrightEnum::DarkEvil
                                          : Enumerators::BrightEnum::LightGood;
    }
    std::int32_t GETBRIGHTPER() const { return CharData->BrightPoints; }
    std::int32_t GETFORCE_LOW() const { return DamagePhysics.Min; }
    std::int32_t GETFORCE_HIGH() const { return DamagePhysics.Max; }
    std::int32_t GETDEFENSE() const { return DefenseSkill; }
    float GETSUM_TARGETRANGE() const { return SumTargetRange; }
    std::int32_t GETSUM_PIERCE() const { return SumPierce; }
    std::int32_t GETATTACKRANGE() const { return SumAttackRange; }
    float GETATTVELO() const {
        return std::max(AttackVelocity + SumItem.IncreaseRateAttackSpeed, 0.0f);
    }
    float GETMOVEVELO() const {
        return std::max(StateMove + SkillMove + OptionMove + SumItem.IncreaseRateMoveSpeed, 0.0f);
    }
    float GETMOVE_ITEM() const {
        return std::max(SumItem.IncreaseMoveSpeed / CharConst.RunVelocity, 0.0f);
    }
    float GETATT_ITEM() const { return SumItem.IncreaseAttackSpeed / 100.0f; }
    CharStats GETSTATS_ADD() const { return CharData->Stats + SumItem.Stats; }
    CharStats GETSTATS_ITEM() const { return SumItem.Stats; }
    std::uint32_t GETHOLDBLOW() const { return HoldBlow; }
    float GetItemQuestionFactTime() const { return ItemQuestionFact.Time; }

    // Raised with (LeftHand slot 2, new stack count) when arrows or charms are used up.
    RuleEvent<std::int32_t, std::uint16_t> OnUpdateItemEquippedTurnNum;
    bool IsInitialized = false;
    Enumerators::CharacterIndexEnum CharacterIndex = Enumerators::CharacterIndexEnum::BrawlerMale;
    Enumerators::CharacterIndex2Enum CharacterIndex2 = Enumerators::CharacterIndex2Enum::Brawler;
    PlayerConstant CharConst;
    std::vector<SkillDelayModel> MapSkillDelay;
    // The slot arrays stay empty until ResetData.
    std::vector<GameModels::SkillFact> SkillFact;
    GameModels::SkillFact PetSkillFactA;
    GameModels::SkillFact PetSkillFactB;
    float HPRate = 0.0f;
    float MPRate = 0.0f;
    float SPRate = 0.0f;
    std::uint32_t HoldBlow = 0;
    bool StateBlow = false;
    std::vector<GameModels::StateBlow> StateBlows;
    float StateMove = 0.0f;
    float StateDelay = 0.0f;
    float StateDamage = 0.0f;
    Item::ItemQuestionFact ItemQuestionFact;
    bool IsStatePant = false;
    bool IsStateStun = false;
    bool IsInvisible = false;
    bool IsRecInvisible = false;
    float SkillMove = 0.0f;
    float OptionMove = 0.0f;
    GameModels::DefenseSkill SDefenseSkill;
    CharStats SumStats;
    std::uint16_t SumAP = 0;
    std::uint16_t SumDP = 0;
    std::uint16_t SumPA = 0;
    std::uint16_t SumSA = 0;
    std::uint16_t SumMA = 0;
    Resistance SumResistance;
    Resistance SumResistanceSkill;
    SSumItem SumItem;
    SPassiveSkillData SumPassive;
    std::int32_t SumPierce = 0;
    float SumTargetRange = 0.0f;
    float SumSkillAttackRange = 0.0f;
    float SumSkillApplyRange = 0.0f;
    std::int32_t AcceptTP = 0;
    std::int32_t SumDisSP = 0;
    std::int32_t Hit = 0;
    std::int32_t Avoid = 0;
    std::int32_t SumHit = 0;
    std::int32_t SumAvoid = 0;
    std::int32_t DefenseBody = 0;
    std::int32_t Defense = 0;
    std::int32_t DefenseSkill = 0;
    PAData Damage;
    PAData DamageSkill;
    PAData DamagePhysics;
    float DamageRate = 0.0f;
    float DefenseRate = 0.0f;
    // The step's record; reused in place, so the update allocates nothing.
    GameModels::DamageSpec DamageSpec;
    float IncreaseRateHP = 0.0f;
    float IncreaseRateMP = 0.0f;
    float IncreaseRateSP = 0.0f;
    float AttackVelocity = 0.0f;
    std::int32_t AttackRange = 0;
    std::int32_t SumAttackRange = 0;
    Enumerators::ItemAttackType ItemAttType = Enumerators::ItemAttackType::Nothing;
    float SkillDelay = 0.0f;
    float EXPRate = 0.0f;
    float GenRate = 0.0f;
    Enumerators::AnimationSubTypeEnum AniSubType = Enumerators::AnimationSubTypeEnum::AN_SUB_NONE;
    GameModels::SNativeID ActiveSkillID;
    Enumerators::AnimationMainTypeEnum AniMainTypeSkill =
        Enumerators::AnimationMainTypeEnum::AN_GUARD_N;
    Enumerators::AnimationSubTypeEnum AniSubTypeSkill =
        Enumerators::AnimationSubTypeEnum::AN_SUB_NONE;
    bool IsUseArmSub = false;
    float IncreaseHP = 0.0f;
    float IncreaseMP = 0.0f;
    float IncreaseSP = 0.0f;
    bool IsVehicle = false;
    float VehicleSpeedRate = 0.0f;
    float VehicleSpeedVolume = 0.0f;
    bool IsSafeZone = false;
    bool IsProhibitPotion = false;
    bool IsProhibitSkill = false;
    bool IsCurse = false;
    float CurseDamage = 0.0f;
    bool IsBoosterCharge = false;
    bool IsBoosterStart = false;
    float IsBoosterTimer = 0.0f;
    std::int32_t SummonTime = 0;
    bool IsIgnoreDamage = false;
    float BlockBackDamageTime = 0.0f;
    bool IsBlockBackDamage = false;
    bool IsPassenger = false;
    // Shared with whoever handed it to Initialize; never null.
    std::shared_ptr<DTM::CharData> CharData;
    std::vector<SActionSlot> ActionQuickSlots;

protected:
    // Hit or avoid: int((ratePer + 100) * int(perDex * dex + item + passive) * 0.01).
    static std::int32_t RateValue(float ratePer, float perDex, float dex, std::int32_t item,
                                  std::int32_t passive) {
        const std::int32_t base =
            RuleMath::Int(perDex * dex + static_cast<float>(item) + static_cast<float>(passive));
        return RuleMath::Int((ratePer + 100.0f) * static_cast<float>(base) * 0.01f);
    }

    // Not owned; the base getter returns it, or an empty record while unset.
    const GameModels::DefaultCharSet* gameLogicConst = nullptr;

private:
    void SetPlayerConstant();
    ItemInfo* Equipped(SimpleSlotEnum slot) const;
    static const IItem* DefinitionOf(const ItemInfo* entry) {
        return entry ? entry->Item : nullptr;
    }
    ItemInfo* EquippedAt(std::size_t index) const;
    ItemInfo* InventoryAt(std::size_t index) const;
    static bool IsAllZero(const PlayerConstant& constant);
    bool RightHandHolds(Enumerators::ItemTypeEnum type) const;
    bool HandFits(Enumerators::SkillAttackTypeEnum need, SimpleSlotEnum hand) const;
    const CharSkill* FindLearned(const GameModels::SNativeID& skillID) const;
    void UseLeftHand(ItemInfo& left, std::uint16_t count);
};

// ---- Set-up and small rules ----

template <typename T>
const DefaultCharSet& CharLogic<T>::GameLogicConst() const {
    static const DefaultCharSet empty;
    return gameLogicConst ? *gameLogicConst : empty;
}

template <typename T>
Item::ItemInfo* CharLogic<T>::Equipped(SimpleSlotEnum slot) const {
    return EquippedAt(static_cast<std::size_t>(slot));
}

template <typename T>
Item::ItemInfo* CharLogic<T>::EquippedAt(std::size_t index) const {
    const auto& list = CharData->EquippedItemsData;
    // Every hand rule needs the slot to exist; a short list is an error, not a stray read.
    if (index >= list.size()) {
        throw std::out_of_range("EquippedItemsData holds no entry for the slot");
    }
    return list[index].get();
}

template <typename T>
Item::ItemInfo* CharLogic<T>::InventoryAt(std::size_t index) const {
    const auto& list = CharData->InventoryItemsData;
    return index < list.size() ? list[index].get() : nullptr;
}

template <typename T>
void CharLogic<T>::ResetData() {
    using namespace Enumerators;
    CharacterIndex = CharacterIndexEnum::BrawlerMale;
    MapSkillDelay.clear();

    SkillFact.assign(Constants::GameDefine::SkillFactSize, GameModels::SkillFact());
    StateBlows.assign(Constants::GameDefine::BlowMultiSize, GameModels::StateBlow());
    PetSkillFactA = GameModels::SkillFact();
    PetSkillFactB = GameModels::SkillFact();

    HoldBlow = 0;
    StateBlow = false;
    SDefenseSkill.Reset();
    IsStatePant = false;
    IsStateStun = false;
    IsInvisible = false;
    IsRecInvisible = false;
    SkillMove = 0.0f;
    OptionMove = 0.0f;
    StateMove = 1.0f;
    StateDelay = 1.0f;
    StateDamage = 1.0f;

    SumStats = CharStats();
    SumAP = 0;
    SumDP = 0;
    SumPA = 0;
    SumSA = 0;
    SumMA = 0;
    SumResistance = Resistance();
    SumResistanceSkill = Resistance();
    SumItem = SSumItem();
    SumPassive = SPassiveSkillData();
    SumPierce = 0;
    SumTargetRange = 0.0f;
    AcceptTP = 0;
    SumDisSP = 0;
    Hit = 0;
    SumHit = 0;
    Avoid = 0;
    SumAvoid = 0;
    DefenseBody = 0;
    Defense = 0;
    DefenseSkill = 0;
    Damage = PAData();
    DamageSkill = PAData();
    DamagePhysics = PAData();
    DamageRate = 1.0f;
    DefenseRate = 1.0f;
    SkillDelay = 0.0f;
    AniSubType = AnimationSubTypeEnum::AN_SUB_NONE;

    IncreaseRateHP = 0.0f;
    IncreaseRateMP = 0.0f;
    IncreaseRateSP = 0.0f;
    AttackVelocity = 0.0f;
    AttackRange = 0;
    SumAttackRange = 0;
    ItemAttType = ItemAttackType::Nothing;
    ActiveSkillID.Reset();
    IsUseArmSub = false;
    IsPassenger = false;
    AniMainTypeSkill = AnimationMainTypeEnum::AN_NONE;
    AniSubTypeSkill = static_cast<AnimationSubTypeEnum>(0);
    VehicleSpeedRate = 0.0f;
    VehicleSpeedVolume = 0.0f;
    IncreaseHP = 0.0f;
    IncreaseMP = 0.0f;
    IncreaseSP = 0.0f;
    IsVehicle = false;
    DamageSpec = GameModels::DamageSpec();

    CharData->ExpSkills.clear();

    BlockBackDamageTime = 0.0f;
    IsBlockBackDamage = false;
    HPRate = 0.0f;
    MPRate = 0.0f;
    SPRate = 0.0f;
    SumSkillAttackRange = 0.0f;
    SumSkillApplyRange = 0.0f;
    IsSafeZone = false;
    IsProhibitPotion = false;
    IsProhibitSkill = false;
    IsCurse = false;
    CurseDamage = 0.0f;
    IsBoosterCharge = false;
    IsBoosterStart = false;
    IsBoosterTimer = 0.0f;
    SummonTime = 0;
    IsIgnoreDamage = false;

    ActionQuickSlots.assign(Constants::GameDefine::MaxPotionSlot, SActionSlot());
}

template <typename T>
void CharLogic<T>::Initialize(std::shared_ptr<DTM::CharData> charData) {
    // A missing record is refused before anything is replaced.
    if (!charData)
        throw std::invalid_argument("Initialize() error! charData is null");
    CharData = std::move(charData);
    try {
        DTM::CharData& data = *CharData;
        data.Stats = CharStats(data.ChaPower, data.ChaStrong, data.ChaSpirit, data.ChaDex,
                               data.ChaIntel, data.ChaStamina);
        data.SExperience.Min = data.Experience;
        for (std::size_t slot = 0; slot < data.EquippedItemsData.size(); ++slot) {
            if (ItemInfo* entry = EquippedAt(slot))
                entry->Item = GetItemData(entry->Id);
        }
        SetPlayerConstant();
        InitializeData(true, true, 1.0f, true);
        IsInitialized = true;
    } catch (const std::exception& error) {
        throw std::runtime_error(std::string("Initialize() error! ") + error.what());
    }
}

template <typename T>
bool CharLogic<T>::IsAllZero(const PlayerConstant& c) {
    const float numbers[] = {
        c.WalkVelocity, c.RunVelocity, c.HP_Str,    c.MP_Spi,   c.SP_Sta,   c.Hit_Dex,
        c.Avoid_Dex,    c.Defense_Dex, c.PA_Pow,    c.PA_Dex,   c.SA_Pow,   c.SA_Dex,
        c.MA_Dex,       c.MA_Spi,      c.MA_Int,    c.Conv_AP,  c.Conv_DP,  c.Conv_PA,
        c.Conv_SA,      c.Begin_AP,    c.Begin_DP,  c.Begin_PA, c.Begin_SA, c.LevelUp_AP,
        c.LevelUp_DP,   c.LevelUp_PA,  c.LevelUp_SA};
    for (float number : numbers) {
        if (number != 0.0f)
            return false;
    }
    return c.Begin_Stats.IsZERO() && c.LevelUp_Stats == CharFloatStats() && c.Animations.empty();
}

template <typename T>
void CharLogic<T>::SetPlayerConstant() {
    const DefaultCharSet& constants = GameLogicConst();
    const std::vector<CharacterSetDatum>* templates = nullptr;
    switch (static_cast<std::int32_t>(CharData->School)) {
        case 0:
            templates = &constants.ClassInit0;
            break;
        case 1:
            templates = &constants.ClassInit1;
            break;
        case 2:
            templates = &constants.ClassInit2;
            break;
        default:
            break;
    }
    if (templates) {
        const auto found = std::find_if(
            templates->begin(), templates->end(),
            [this](const CharacterSetDatum& d) { return d.EmClass == CharData->Class; });
        if (found == templates->end()) {
            throw std::invalid_argument("CharacterSetDatum GetCharDatum()");
        }
        CharConst = found->CharConstant;
    }
    if (IsAllZero(CharConst))
        throw std::invalid_argument("CharacterSetDatum GetCharDatum()");
}

template <typename T>
void CharLogic<T>::InitializeData(bool isNew, bool isRegen, float conftPointRate,
                                  bool isInitNowEXP) {
    try {
        DTM::CharData& data = *CharData;
        CharacterIndex = Helpers::CharHelper::GetCharacterIndexEnumValue(data.Class);
        CharacterIndex2 = Helpers::CharHelper::GetCharacterIndex2EnumValue(data.Class);
        SumAddition(conftPointRate);
        if (isNew) {
            data.SHP.ToFull();
            data.SMP.ToFull();
            data.SSP.ToFull();
        } else if (isRegen) {
            InitializeRecovery(30);
        }
        const T* right = GetItemData(SimpleSlotEnum::RightHand);
        AniSubType = CHECK_ANISUB(right, GetItemData(SimpleSlotEnum::LeftHand));
        AttackRange = right && right->GetAttackType() != Enumerators::ItemAttackType::Nothing
                          ? right->GetAttackRange()
                          : GameLogicConst().MaxAttackRangeShort;
        data.SExperience.Max = GET_LEVEL_UP_EXP();
        if (isInitNowEXP)
            data.SExperience.Limit();
    } catch (const std::exception& error) {
        throw std::runtime_error(std::string("InitializeData() error! ") + error.what());
    }
}

template <typename T>
void CharLogic<T>::InitializeRecovery(std::int32_t recover) {
    for (PAData* gauge : {&CharData->SHP, &CharData->SMP, &CharData->SSP}) {
        const std::int64_t floor = static_cast<std::int64_t>(recover) * gauge->Max / 100 + 1;
        gauge->CheckMinimum(static_cast<std::int32_t>(std::clamp<std::int64_t>(floor, 0, 65535)));
    }
    for (auto& blow : StateBlows)
        blow.blow = Enumerators::StateBlowEnum::EMBLOW_NONE;
    for (auto& fact : SkillFact)
        fact.Reset();
    PetSkillFactA.Reset();
    PetSkillFactB.Reset();
}

template <typename T>
void CharLogic<T>::CleanUp() {
    MapSkillDelay.clear();
    MapSkillDelay.shrink_to_fit();
    for (auto& fact : SkillFact)
        fact.Reset();
    SkillFact.clear();
    StateBlows.clear();
    PetSkillFactA.Reset();
    PetSkillFactB.Reset();
    SumItem = SSumItem();
    SumPassive = SPassiveSkillData();
    Damage = PAData();
    DamageSkill = PAData();
    DamagePhysics = PAData();
    ActiveSkillID.Reset();
    DamageSpec = GameModels::DamageSpec();
    for (auto& slot : ActionQuickSlots)
        slot.Reset();
    ActionQuickSlots.clear();
}

template <typename T>
std::int32_t CharLogic<T>::GetAnimationCount(
    Enumerators::AnimationMainTypeEnum animMainType,
    Enumerators::AnimationSubTypeEnum animSubTypeEnum) const {
    return static_cast<std::int32_t>(std::count_if(
        CharConst.Animations.begin(), CharConst.Animations.end(), [&](const AnimationInfo& info) {
            return info.MainType == animMainType && info.SubType == animSubTypeEnum;
        }));
}

template <typename T>
std::optional<AnimationInfo> CharLogic<T>::GetAnimation(
    Enumerators::AnimationMainTypeEnum animMainType,
    Enumerators::AnimationSubTypeEnum animSubTypeEnum) const {
    for (const AnimationInfo& info : CharConst.Animations) {
        if (info.MainType == animMainType && info.SubType == animSubTypeEnum)
            return info;
    }
    return std::nullopt;
}

template <typename T>
std::vector<AnimationInfo> CharLogic<T>::GetAnimationList(
    Enumerators::AnimationMainTypeEnum animMainType,
    Enumerators::AnimationSubTypeEnum animSubTypeEnum) const {
    std::vector<AnimationInfo> list;
    for (const AnimationInfo& info : CharConst.Animations) {
        if (info.MainType == animMainType && info.SubType == animSubTypeEnum)
            list.push_back(info);
    }
    return list;
}

template <typename T>
Item::ItemInfo* CharLogic<T>::GetItemInfoFromEquippedItemSlot(SimpleSlotEnum simpleSlotEnum) const {
    return Equipped(simpleSlotEnum);
}

template <typename T>
Item::ItemInfo* CharLogic<T>::GetItemInfoFromInventoryItemSlot(std::int32_t index) const {
    if (index < 0 || index >= Constants::GameDefine::MaxInventorySlot)
        return nullptr;
    return InventoryAt(static_cast<std::size_t>(index));
}

template <typename T>
const T* CharLogic<T>::GET_ELMT_ITEM() const {
    for (SimpleSlotEnum hand : {SimpleSlotEnum::RightHand, SimpleSlotEnum::LeftHand}) {
        const T* item = GetItemData(hand);
        if (item && item->GetBlow().stateBlow != Enumerators::StateBlowEnum::EMBLOW_NONE) {
            return item;
        }
    }
    return nullptr;
}

template <typename T>
std::int32_t CharLogic<T>::Variation(std::uint16_t& wNow, std::uint16_t wMax, std::int32_t nValue) {
    return ::ZOR::Mobile::Helper::GameLogicHelper::VARIATION(wNow, wMax, nValue);
}

template <typename T>
void CharLogic<T>::OptionMoveUp() {
    OptionMove += 0.1f;
    if (OptionMove > 3.0f)
        OptionMove = 3.0f;
}

template <typename T>
void CharLogic<T>::OptionMoveDown() {
    OptionMove -= 0.1f;
    if (OptionMove < 0.0f)
        OptionMove = 0.0f;
}

// ---- Equipment and passive sums, derived values ----

template <typename T>
bool CharLogic<T>::RightHandHolds(Enumerators::ItemTypeEnum type) const {
    const ItemInfo* right = Equipped(SimpleSlotEnum::RightHand);
    return right && right->Id.IsValidNativeID() && right->Item && right->Item->GetType() == type;
}

template <typename T>
bool CharLogic<T>::HandFits(Enumerators::SkillAttackTypeEnum need, SimpleSlotEnum hand) const {
    if (need == Enumerators::SkillAttackTypeEnum::SKILLATT_NOCARE)
        return true;
    const IItem* item = DefinitionOf(Equipped(hand));
    return item && Helpers::CharHelper::CHECKSKILL_ITEM(need, item->GetAttackType());
}

template <typename T>
void CharLogic<T>::SUM_ITEM() {
    using Enumerators::ItemTypeEnum;
    SumItem = SSumItem();
    const std::size_t count = CharData->EquippedItemsData.size();
    for (std::size_t slot = 0; slot < count; ++slot) {
        const IItem* item = DefinitionOf(EquippedAt(slot));
        if (!item)
            continue;
        const ItemTypeEnum type = item->GetType();
        // Ammunition counts only with the weapon that fires it.
        if (type == ItemTypeEnum::Arrow && !RightHandHolds(ItemTypeEnum::Bow))
            continue;
        if (type == ItemTypeEnum::Talisman && !RightHandHolds(ItemTypeEnum::Spear))
            continue;
        const PAData damage = item->GetDamage();
        SumItem.Damage.Min = RuleMath::U16(SumItem.Damage.Min + damage.Min);
        SumItem.Damage.Max = RuleMath::U16(SumItem.Damage.Max + damage.Max);
        SumItem.Defense = RuleMath::Add(SumItem.Defense, item->GetDefense());
        SumItem.AvoidRate = RuleMath::Add(SumItem.AvoidRate, item->GetAvoidRate());
        SumItem.HitRate = RuleMath::Add(SumItem.HitRate, item->GetHitRate());
    }
}

template <typename T>
void CharLogic<T>::SUM_PASSIVE() {
    using namespace Enumerators;
    SumPassive = SPassiveSkillData();
    if (IsVehicle || CharData->ExpSkills.empty())
        return;

    SPassiveSkillData& sum = SumPassive;
    for (const CharSkill& learned : CharData->ExpSkills) {
        const SkillBase* skill = GetSkillData(learned.SNativeID);
        if (!skill || skill->skillRole != SkillRoleEnum::PASSIVE)
            continue;
        if (!HandFits(skill->useLeftItem, SimpleSlotEnum::LeftHand) ||
            !HandFits(skill->useRightItem, SimpleSlotEnum::RightHand)) {
            continue;
        }
        const std::size_t lv = learned.Level;
        const SkillApply& apply = skill->skillApplySettings;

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
                case SkillSpecAddOnEnum::EMSPECA_ATTACKVELO:
                    sum.attackVelocity -= spec.var1;
                    break;
                case SkillSpecAddOnEnum::EMSPECA_SKILLDELAY:
                    sum.skillDelay += spec.var1;
                    break;
                case SkillSpecAddOnEnum::EMSPECA_PSY_DAMAGE_REDUCE:
                    RuleMath::KeepLarger(sum.damageSpec->psyDamageReduce, spec.var1);
                    break;
                case SkillSpecAddOnEnum::EMSPECA_MAGIC_DAMAGE_REDUCE:
                    RuleMath::KeepLarger(sum.damageSpec->magicDamageReduce, spec.var1);
                    break;
                case SkillSpecAddOnEnum::EMSPECA_PSY_DAMAGE_REFLECTION:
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

template <typename T>
void CharLogic<T>::SumAddition(float conftPointRate) {
    try {
        SUM_PASSIVE();
        SUM_ITEM();
        DTM::CharData& data = *CharData;
        const PlayerConstant& c = CharConst;
        const DefaultCharSet& constants = GameLogicConst();
        const std::int32_t g = static_cast<std::int32_t>(data.Level) - 1;
        const float gf = static_cast<float>(g);

        SumStats = c.Begin_Stats + c.LevelUp_Stats * g + data.Stats + SumItem.Stats;

        SumAP = RuleMath::U16(RuleMath::Int(c.Conv_AP * (c.Begin_AP + c.LevelUp_AP * gf)));
        SumDP = RuleMath::U16(RuleMath::Int(c.Conv_DP * (c.Begin_DP + c.LevelUp_DP * gf)));

        const float pow = SumStats.Pow;
        const float str = SumStats.Str;
        const float spi = SumStats.Spi;
        const float dex = SumStats.Dex;
        const float intel = SumStats.Int;
        const float sta = SumStats.Sta;

        std::uint16_t pa = RuleMath::U16(
            RuleMath::Add(RuleMath::Int(c.PA_Pow * pow + c.PA_Dex * dex),
                          RuleMath::Int(c.Conv_PA * (c.Begin_PA + c.LevelUp_PA * gf))));
        std::uint16_t sa =
            RuleMath::U16(RuleMath::Add(RuleMath::Int(c.Conv_SA * (c.Begin_SA + c.LevelUp_SA * gf)),
                                        RuleMath::Int(c.SA_Pow * pow + c.SA_Dex * dex)));
        std::uint16_t ma =
            RuleMath::U16(RuleMath::Int(c.MA_Dex * dex + c.MA_Spi * spi + c.MA_Int * intel));
        Variation(pa, 65535, RuleMath::Add(SumItem.PA, SumPassive.pA));
        Variation(sa, 65535, RuleMath::Add(SumPassive.sA, SumItem.SA));
        Variation(ma, 65535, RuleMath::Add(SumPassive.mA, SumItem.MA));
        data.PA(pa);
        data.SA(sa);
        data.MA(ma);
        SumPA = pa;
        SumSA = sa;
        SumMA = ma;

        const auto maximum = [&](float perStat, float stat, std::int32_t item, std::int32_t passive,
                                 float rate) {
            const std::uint16_t base = RuleMath::U16(RuleMath::Int(
                perStat * stat + static_cast<float>(item) + static_cast<float>(passive)));
            return RuleMath::U16(
                RuleMath::Int((1.0f + rate) * static_cast<float>(base) * conftPointRate));
        };
        data.SHP.Max = maximum(c.HP_Str, str, SumItem.HP, SumPassive.hP, SumPassive.hPRate);
        data.SHP.Limit();
        data.SMP.Max = maximum(c.MP_Spi, spi, SumItem.MP, SumPassive.mP, SumPassive.mPRate);
        data.SMP.Limit();
        data.SSP.Max = maximum(c.SP_Sta, sta, SumItem.SP, SumPassive.sP, SumPassive.sPRate);
        data.SSP.Limit();

        Hit = RateValue(SumItem.RateHitPer, c.Hit_Dex, dex, SumItem.HitRate, SumPassive.hit);
        Avoid =
            RateValue(SumItem.RateAvoidPer, c.Avoid_Dex, dex, SumItem.AvoidRate, SumPassive.avoid);

        DefenseBody = RuleMath::Int(c.Defense_Dex * dex + static_cast<float>(SumDP));
        Defense = RuleMath::Add(RuleMath::Add(DefenseBody, SumItem.Defense), SumPassive.defense);
        DefenseSkill = Defense;

        const std::uint16_t r = RuleMath::U16(static_cast<std::int64_t>(SumAP) + SumPassive.damage);
        Damage = PAData(r, r);
        DamagePhysics =
            PAData(RuleMath::U16(r + SumItem.Damage.Min), RuleMath::U16(r + SumItem.Damage.Max));
        DamagePhysics.VarParam(ISLONGRANGE_ARMS() ? SumSA : SumPA);

        SumResistance = SumPassive.sumResist + SumItem.Resistance;

        IncreaseRateHP =
            constants.HPIncreasePer + SumItem.IncreaseRateHP + SumPassive.increaseRateHP;
        IncreaseRateMP =
            constants.MPIncreasePer + SumItem.IncreaseRateMP + SumPassive.increaseRateMP;
        IncreaseRateSP =
            constants.SPIncreasePer + SumItem.IncreaseRateSP + SumPassive.increaseRateSP;

        const ItemInfo* right = Equipped(SimpleSlotEnum::RightHand);
        if (right && right->Id.IsValidNativeID()) {
            if (right->Item) {
                ItemAttType = right->Item->GetAttackType();
                AttackRange = right->Item->GetAttackRange();
            }
        } else {
            ItemAttType = Enumerators::ItemAttackType::Nothing;
            AttackRange = constants.MaxAttackRangeShort;
        }

        const ItemInfo* left = Equipped(SimpleSlotEnum::LeftHand);
        AcceptTP =
            RuleMath::Add(CalculateAcceptTP(right ? std::optional<GameModels::SNativeID>(right->Id)
                                                  : std::nullopt),
                          CalculateAcceptTP(left ? std::optional<GameModels::SNativeID>(left->Id)
                                                 : std::nullopt));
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

template <typename T>
std::int32_t CharLogic<T>::CalculateAcceptTP(std::optional<GameModels::SNativeID> sNativeId) const {
    if (!sNativeId || !sNativeId->IsValidNativeID())
        return 0;
    const T* item = GetItemData(*sNativeId);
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

template <typename T>
bool CharLogic<T>::ISLONGRANGE_ARMS() const {
    const ItemInfo* right = Equipped(SimpleSlotEnum::RightHand);
    return right && right->Id.IsValidNativeID() && right->Item &&
           right->Item->GetAttackType() > Enumerators::ItemAttackType::Gaunt;
}

template <typename T>
Enumerators::AnimationSubTypeEnum CharLogic<T>::CHECK_ANISUB(const IItem* rightHand,
                                                             const IItem* leftHand) {
    using namespace Enumerators;
    const ItemAttackType right = rightHand ? rightHand->GetAttackType() : ItemAttackType::Nothing;
    const ItemAttackType left = leftHand ? leftHand->GetAttackType() : ItemAttackType::Nothing;
    const bool twoHands = rightHand && (rightHand->GetBothHand() || rightHand->GetTwoHanded());
    const bool big = rightHand && rightHand->GetBigHanded();
    switch (right) {
        case ItemAttackType::Sword:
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

template <typename T>
Enumerators::AnimationSubTypeEnum CharLogic<T>::CHECK_ATTACK_ANISUB(const IItem* rightHand,
                                                                    const IItem* leftHand) {
    if (rightHand && rightHand->GetBroom())
        return Enumerators::AnimationSubTypeEnum::AN_SUB_BROOM;
    return CHECK_ANISUB(rightHand, leftHand);
}

// ---- Attack and skill gates ----

template <typename T>
void CharLogic<T>::UseLeftHand(ItemInfo& left, std::uint16_t count) {
    left.TurnNum = count > left.TurnNum ? 0 : static_cast<std::uint16_t>(left.TurnNum - count);
    if (OnUpdateItemEquippedTurnNum.HasHandlers()) {
        OnUpdateItemEquippedTurnNum.Invoke(static_cast<std::int32_t>(SimpleSlotEnum::LeftHand),
                                           left.TurnNum);
    }
}

template <typename T>
const CharSkill* CharLogic<T>::FindLearned(const GameModels::SNativeID& skillID) const {
    for (const CharSkill& learned : CharData->ExpSkills) {
        if (learned.SNativeID == skillID)
            return &learned;
    }
    return nullptr;
}

template <typename T>
Enumerators::AttackCheckEnum CharLogic<T>::BEGIN_ATTACK(std::uint16_t strikeNum) {
    using Enumerators::AttackCheckEnum;
    const IItem* right = DefinitionOf(Equipped(SimpleSlotEnum::RightHand));
    ItemInfo* left = Equipped(SimpleSlotEnum::LeftHand);
    const IItem* leftItem = DefinitionOf(left);
    if (right && right->GetAttackType() == Enumerators::ItemAttackType::Bow) {
        if (!leftItem || leftItem->GetType() != Enumerators::ItemTypeEnum::Arrow) {
            return AttackCheckEnum::EMBEGINA_ARROW;
        }
        // Spent before the SP test, as the server does.
        UseLeftHand(*left, strikeNum);
    }
    const std::uint16_t cost = RuleMath::U16(
        static_cast<std::int64_t>(GameLogicConst().BasicDisSP) +
        (right ? right->GetRequiredSP() : 0) + (leftItem ? leftItem->GetRequiredSP() : 0));
    if (static_cast<std::int64_t>(CharData->SSP.Min) <
        static_cast<std::int64_t>(strikeNum) * cost) {
        return AttackCheckEnum::EMBEGINA_SP;
    }
    return AttackCheckEnum::EMBEGINA_OK;
}

template <typename T>
Enumerators::SkillCheckEnum CharLogic<T>::CHECKSKILL(const GameModels::SNativeID& skillID,
                                                     std::uint16_t strikeNum, bool notLearn) const {
    using namespace Enumerators;
    if (IsProhibitSkill)
        return SkillCheckEnum::EMSKILL_PROHIBIT;

    std::uint16_t level = 0;
    if (notLearn) {
        if (skillID != SDefenseSkill.skillID)
            return SkillCheckEnum::EMSKILL_NOTLEARN;
        level = SDefenseSkill.level;
    } else {
        const CharSkill* learned = FindLearned(skillID);
        if (!learned)
            return SkillCheckEnum::EMSKILL_NOTLEARN;
        level = learned->Level;
        for (const SkillDelayModel& delay : MapSkillDelay) {
            if (delay.Id == skillID)
                return SkillCheckEnum::EMSKILL_DELAYTIME;
        }
    }

    const SkillBase* skill = GetSkillData(skillID);
    if (!skill)
        return SkillCheckEnum::EMSKILL_UNKNOWN;
    const SkillApplyDataLevel& data = skill->skillApplySettings.dataLevel.at(level);
    if (skill->skillRole != SkillRoleEnum::NORMAL)
        return SkillCheckEnum::EMSKILL_UNKNOWN;

    if (!HandFits(skill->useLeftItem, SimpleSlotEnum::LeftHand) ||
        !HandFits(skill->useRightItem, SimpleSlotEnum::RightHand)) {
        return SkillCheckEnum::EMSKILL_NOTITEM;
    }

    if (data.useArrowNum != 0 || data.useCharmNum != 0) {
        const IItem* left = DefinitionOf(Equipped(SimpleSlotEnum::LeftHand));
        if (data.useArrowNum != 0 && (!left || left->GetType() != ItemTypeEnum::Arrow)) {
            return SkillCheckEnum::EMSKILL_NOTARROW;
        }
        if (data.useCharmNum != 0 && (!left || left->GetType() != ItemTypeEnum::Talisman)) {
            return SkillCheckEnum::EMSKILL_NOTCHARM;
        }
    }

    const std::int64_t strikes = strikeNum;
    if (strikes * data.useHP >= CharData->SHP.Min)
        return SkillCheckEnum::EMSKILL_NOTHP;
    if (strikes * data.useMP >= CharData->SMP.Min)
        return SkillCheckEnum::EMSKILL_NOTMP;

    const IItem* right = DefinitionOf(Equipped(SimpleSlotEnum::RightHand));
    const IItem* left = DefinitionOf(Equipped(SimpleSlotEnum::LeftHand));
    const std::uint16_t sp =
        RuleMath::U16(static_cast<std::int64_t>(data.useSP) + (right ? right->GetRequiredSP() : 0) +
                      (left ? left->GetRequiredSP() : 0));
    if (CharData->SSP.Min < strikes * sp)
        return SkillCheckEnum::EMSKILL_NOTSP;
    return SkillCheckEnum::EMSKILL_OK;
}

template <typename T>
void CharLogic<T>::ACCOUNTSKILL(const GameModels::SNativeID& skillID, std::uint16_t strikeNum,
                                bool server) {
    std::uint16_t level = 0;
    if (IsDefenseSkill()) {
        if (skillID != SDefenseSkill.skillID)
            return;
        level = SDefenseSkill.level;
    } else {
        const CharSkill* learned = FindLearned(skillID);
        if (!learned)
            return;
        level = learned->Level;
    }
    const SkillBase* skill = GetSkillData(skillID);
    if (!skill)
        return;
    const SkillApplyDataLevel& data = skill->skillApplySettings.dataLevel.at(level);

    float delay = SKILLDELAY(skill->grade, level, GETLEVEL(), data.delayTime);
    if (server)
        APPLY_MSGDELAY(delay);
    SkillDelayModel cooldown;
    cooldown.Id = skillID;
    cooldown.Delay = delay;
    MapSkillDelay.push_back(cooldown);

    for (std::uint16_t used : {data.useArrowNum, data.useCharmNum}) {
        if (used == 0)
            continue;
        ItemInfo* left = Equipped(SimpleSlotEnum::LeftHand);
        if (DefinitionOf(left))
            UseLeftHand(*left, used);
    }

    const std::int64_t strikes = strikeNum;
    PAData& hp = CharData->SHP;
    PAData& mp = CharData->SMP;
    hp.Min = RuleMath::U16(std::max<std::int64_t>(hp.Min - strikes * data.useHP, 0));
    mp.Min = RuleMath::U16(std::max<std::int64_t>(mp.Min - strikes * data.useMP, 0));
}

template <typename T>
float CharLogic<T>::SKILLDELAY(std::uint32_t skillGrade, std::uint16_t skillLevel,
                               std::uint16_t charLevel, float delay) {
    const std::uint32_t product = skillGrade * skillLevel;
    const std::uint32_t extra = charLevel == 0 ? 0 : product / charLevel;
    return static_cast<float>(extra) + delay;
}

template <typename T>
float CharLogic<T>::APPLY_MSGDELAY(float& delay) {
    delay -= 0.3f;
    if (delay < 0.0f)
        delay = 0.0f;
    return delay;
}

template <typename T>
std::uint16_t CharLogic<T>::GETSKILLRANGE_TARGET(const SkillBase& skill) const {
    std::int64_t range = skill.targetRange;
    if (skill.skillApply == Enumerators::SkillApplyEnum::PHY_LONG) {
        range += RuleMath::Int(SumTargetRange);
    }
    if (skill.skillSide == Enumerators::SkillSideEnum::ENEMY) {
        range += RuleMath::Int(SumSkillAttackRange + SumPassive.sumSkillAttackRange);
    }
    return range > 1 ? RuleMath::U16(range) : 1;
}

template <typename T>
std::uint16_t CharLogic<T>::GETSKILLRANGE_APPLY(const SkillBase& skill, std::uint16_t level) const {
    std::int64_t range = skill.skillApplySettings.dataLevel.at(level).applyRange;
    if (skill.skillApply == Enumerators::SkillApplyEnum::PHY_LONG) {
        range += RuleMath::Int(SumTargetRange);
    }
    if (skill.skillSide == Enumerators::SkillSideEnum::ENEMY) {
        range += RuleMath::Int(SumSkillApplyRange + SumPassive.sumSkillApplyRange);
    }
    return range > 1 ? RuleMath::U16(range) : 1;
}

template <typename T>
std::uint16_t CharLogic<T>::RECEIVE_DAMAGE(std::uint16_t damage) {
    PAData& hp = CharData->SHP;
    const std::uint16_t old = hp.Min;
    hp.Decrease(damage);
    return static_cast<std::uint16_t>(old - hp.Min);
}

// ---- Per-step update ----

template <typename T>
void CharLogic<T>::UpdateSkillDelay(float ellapsedTime) {
    for (SkillDelayModel& delay : MapSkillDelay)
        delay.Delay -= ellapsedTime;
    std::erase_if(MapSkillDelay, [](const SkillDelayModel& delay) { return delay.Delay <= 0.0f; });
}

template <typename T>
void CharLogic<T>::UpdateMaxPoint(float conftPointRate) {
    const PlayerConstant& c = CharConst;
    const auto maximum = [&](float perStat, std::uint16_t stat, std::int32_t item,
                             std::int32_t passive, float passiveRate, float effectRate) {
        const std::uint16_t base =
            RuleMath::U16(RuleMath::Int(perStat * static_cast<float>(stat) +
                                        static_cast<float>(item) + static_cast<float>(passive)));
        return RuleMath::U16(RuleMath::Int((1.0f + passiveRate + effectRate) *
                                           static_cast<float>(base) * conftPointRate));
    };
    DTM::CharData& data = *CharData;
    data.SHP.Max =
        maximum(c.HP_Str, SumStats.Str, SumItem.HP, SumPassive.hP, SumPassive.hPRate, HPRate);
    data.SHP.Limit();
    data.SMP.Max =
        maximum(c.MP_Spi, SumStats.Spi, SumItem.MP, SumPassive.mP, SumPassive.mPRate, MPRate);
    data.SMP.Limit();
    data.SSP.Max =
        maximum(c.SP_Sta, SumStats.Sta, SumItem.SP, SumPassive.sP, SumPassive.sPRate, SPRate);
    data.SSP.Limit();
}

template <typename T>
void CharLogic<T>::UpdatePoint(PAData& sPoint, float& fElpVar, float fVar, std::uint16_t wLowLmt) {
    const float t = fElpVar + fVar;
    std::int32_t next = std::clamp(RuleMath::Int(t + static_cast<float>(sPoint.Min)), 0, 65535);
    next = std::max<std::int32_t>(next, wLowLmt);
    sPoint.Min = static_cast<std::uint16_t>(next);
    fElpVar = RuleMath::Fraction(t);
    sPoint.Limit();
}

template <typename T>
void CharLogic<T>::DISABLESKEFF(std::int32_t index) {
    if (index < 0 || static_cast<std::size_t>(index) >= SkillFact.size())
        return;
    SkillFact[static_cast<std::size_t>(index)].Reset();
}

template <typename T>
void CharLogic<T>::DISABLEBLOW(std::int32_t index) {
    if (index < 0 || static_cast<std::size_t>(index) >= StateBlows.size())
        return;
    StateBlows[static_cast<std::size_t>(index)].blow = Enumerators::StateBlowEnum::EMBLOW_NONE;
}

template <typename T>
void CharLogic<T>::UpdateData(float ellapsedTime, float conftPointRate, bool client) {
    using namespace Enumerators;
    UpdateSkillDelay(ellapsedTime);

    DefenseSkill = Defense;
    DamageSkill = Damage;
    SumHit = Hit;
    SumAvoid = Avoid;
    StateBlow = false;
    StateMove = 1.0f;
    StateDelay = 1.0f;
    StateDamage = 1.0f;
    SumPierce = SumPassive.pierce;
    SumTargetRange = SumPassive.targetRange;
    IsStatePant = false;
    IsStateStun = false;
    IsInvisible = false;
    IsRecInvisible = false;
    SkillMove = SumPassive.moveVelocity;
    DamageRate = SumPassive.damageRate + 1.0f;
    DefenseRate = SumPassive.defenseRate + 1.0f;
    SumResistanceSkill = SumResistance;

    DamageSpec = SumPassive.damageSpec.value_or(GameModels::DamageSpec());

    // The defence skill lasts only until the next update.
    SDefenseSkill.Reset();
    AttackVelocity = 0.0f;
    SkillDelay = 0.0f;
    EXPRate = 1.0f;
    GenRate = 1.0f;
    float rateHP = IncreaseRateHP;
    float rateMP = IncreaseRateMP;
    float rateSP = IncreaseRateSP;
    HPRate = 0.0f;
    MPRate = 0.0f;
    SPRate = 0.0f;
    SumSkillAttackRange = 0.0f;
    SumSkillApplyRange = 0.0f;
    SummonTime = 0;
    IsIgnoreDamage = false;
    IsSafeZone = false;
    IsProhibitPotion = false;
    IsProhibitSkill = false;
    IsCurse = false;
    CurseDamage = 0.0f;
    std::int32_t pa = 0;
    std::int32_t sa = 0;
    std::int32_t ma = 0;
    const EffectRules::ImpactSums impactSums{
        SumHit, SumAvoid, DefenseSkill, rateHP,      rateMP,
        rateSP, 1.0f,     DamageRate,   DefenseRate, SumResistanceSkill};
    const EffectRules::SpecSums specSums{
        HoldBlow,    SkillMove,           IsInvisible,      IsRecInvisible,  AttackVelocity,
        DamageSpec,  StateMove,           IsStateStun,      SDefenseSkill,   IsCurse,
        CurseDamage, SumSkillAttackRange, IsProhibitPotion, IsProhibitSkill, IsIgnoreDamage};
    const EffectRules::BlowSums blowSums{StateMove, StateDelay, StateDamage, IncreaseHP,
                                         SumHit,    SumAvoid,   IsStatePant, IsStateStun};

    for (std::size_t slot = 0; slot < SkillFact.size(); ++slot) {
        GameModels::SkillFact& fact = SkillFact[slot];
        if (!fact.SNativeID.IsValidNativeID())
            continue;
        fact.Age -= ellapsedTime;
        // The client ages effects but leaves their end to the server.
        if (fact.Age <= 0.0f && !client) {
            DISABLESKEFF(static_cast<std::int32_t>(slot));
            continue;
        }

        const float v = fact.MVar;
        const std::int32_t i = RuleMath::Int(v);
        if (!EffectRules::ApplyMain(fact.EmType, v, impactSums)) {
            switch (fact.EmType) {
                case SkillEMTypesEnum::EMFOR_VARDAMAGE:
                    DamageSkill.VarParam(i);
                    break;
                case SkillEMTypesEnum::EMFOR_PA:
                    pa = RuleMath::Add(pa, i);
                    break;
                case SkillEMTypesEnum::EMFOR_SA:
                    sa = RuleMath::Add(sa, i);
                    break;
                case SkillEMTypesEnum::EMFOR_MA:
                    ma = RuleMath::Add(ma, i);
                    break;
                // The whole part only, unlike the impact rates below.
                case SkillEMTypesEnum::EMFOR_HP_RATE:
                    HPRate += static_cast<float>(i);
                    break;
                case SkillEMTypesEnum::EMFOR_MP_RATE:
                    MPRate += static_cast<float>(i);
                    break;
                case SkillEMTypesEnum::EMFOR_SP_RATE:
                    SPRate += static_cast<float>(i);
                    break;
                case SkillEMTypesEnum::EMFOR_SUMMONTIME:
                    SummonTime = RuleMath::Add(SummonTime, i);
                    break;
                default:
                    break;
            }
        }

        for (const SkillFactImpacts& impact : fact.SkillImpacts) {
            if (EffectRules::ApplyImpact(impact, impactSums))
                continue;
            const float av = impact.AddOnVar;
            const std::int32_t ai = RuleMath::Int(av);
            switch (impact.AddOn) {
                case SkillImpactAddOnEnum::EMIMPACTA_DAMAGE:
                    DamageSkill.VarParam(ai);
                    break;
                case SkillImpactAddOnEnum::EMIMPACTA_PA:
                    pa = RuleMath::Add(pa, ai);
                    break;
                case SkillImpactAddOnEnum::EMIMPACTA_SA:
                    sa = RuleMath::Add(sa, ai);
                    break;
                case SkillImpactAddOnEnum::EMIMPACTA_MA:
                    ma = RuleMath::Add(ma, ai);
                    break;
                case SkillImpactAddOnEnum::EMIMPACTA_HP_RATE:
                    HPRate += av;
                    break;
                case SkillImpactAddOnEnum::EMIMPACTA_MP_RATE:
                    MPRate += av;
                    break;
                case SkillImpactAddOnEnum::EMIMPACTA_SP_RATE:
                    SPRate += av;
                    break;
                default:
                    break;
            }
        }

        for (const SkillFactSpecs& spec : fact.SkillSpecs) {
            if (EffectRules::ApplySpec(spec, specSums))
                continue;
            switch (spec.Spec) {
                case SkillSpecAddOnEnum::EMSPECA_PIERCE:
                    SumPierce = RuleMath::Add(SumPierce, RuleMath::Int(spec.SpecVar1));
                    break;
                case SkillSpecAddOnEnum::EMSPECA_TARRANGE:
                    SumTargetRange += spec.SpecVar1;
                    break;
                case SkillSpecAddOnEnum::EMSPECA_SKILLDELAY:
                    SkillDelay += spec.SpecVar1;
                    break;
                case SkillSpecAddOnEnum::EMSPECA_CHANGE_APPLY_RANGE:
                    SumSkillApplyRange += spec.SpecVar1;
                    break;
                default:
                    break;
            }
        }
    }

    for (std::size_t slot = 0; slot < StateBlows.size(); ++slot) {
        GameModels::StateBlow& blow = StateBlows[slot];
        const StateBlowEnum kind = blow.blow;
        if (kind == StateBlowEnum::EMBLOW_NONE)
            continue;
        StateBlow = true;
        blow.age -= ellapsedTime;
        // A blow ended here still acts in this step.
        if (blow.age <= 0.0f && !client)
            DISABLEBLOW(static_cast<std::int32_t>(slot));
        // A curse also stops mana regeneration until the next recomputation.
        if (EffectRules::ApplyBlow(kind, blow, ellapsedTime, blowSums))
            IncreaseRateMP = 0.0f;
    }

    if (ItemQuestionFact.IsActive()) {
        const float p1 = static_cast<float>(ItemQuestionFact.Param1) / 100.0f;
        const float p2 = static_cast<float>(ItemQuestionFact.Param2) / 100.0f;
        switch (ItemQuestionFact.Type) {
            case ItemQuestionTypeEnum::QUESTION_SPEED_UP:
            case ItemQuestionTypeEnum::QUESTION_SPEED_UP_M:
                SkillMove += p1;
                break;
            case ItemQuestionTypeEnum::QUESTION_CRAZY:
            case ItemQuestionTypeEnum::QUESTION_MADNESS:
                SkillMove += p1;
                AttackVelocity += p2;
                break;
            case ItemQuestionTypeEnum::QUESTION_ATTACK_UP:
            case ItemQuestionTypeEnum::QUESTION_ATTACK_UP_M:
                DamageRate += p1;
                break;
            case ItemQuestionTypeEnum::QUESTION_EXP_UP:
                EXPRate += p1;
                break;
            case ItemQuestionTypeEnum::QUESTION_LUCKY:
                GenRate += p1;
                break;
            default:
                break;
        }
    }

    UpdateMaxPoint(conftPointRate);

    const DTM::CharData& data = *CharData;
    SumPA = RuleMath::U16(static_cast<std::int64_t>(data.PA()) + pa);
    SumSA = RuleMath::U16(static_cast<std::int64_t>(data.SA()) + sa);
    SumMA = RuleMath::U16(static_cast<std::int64_t>(data.MA()) + ma);

    DefenseSkill = RuleMath::Int(DefenseRate * static_cast<float>(DefenseSkill));
    if (DefenseSkill < 0)
        DefenseSkill = 1;

    AttackVelocity += StateMove + SumPassive.attackVelocity;
    StateDelay += SkillDelay + SumPassive.skillDelay;
    SumAttackRange = AttackRange;

    if (IncreaseRateMP == 0.0f && IncreaseMP > 0.0f)
        IncreaseMP = 0.0f;

    DamagePhysics = PAData(RuleMath::U16(DamageSkill.Min + SumItem.Damage.Min),
                           RuleMath::U16(DamageSkill.Max + SumItem.Damage.Max));
    DamagePhysics.VarParam(ISLONGRANGE_ARMS() ? SumSA : SumPA);
    DamagePhysics.Min =
        RuleMath::U16(RuleMath::Int(DamageRate * static_cast<float>(DamagePhysics.Min)));
    DamagePhysics.Max =
        RuleMath::U16(RuleMath::Int(DamageRate * static_cast<float>(DamagePhysics.Max)));

    const DefaultCharSet& constants = GameLogicConst();
    DTM::CharData& gauges = *CharData;
    UpdatePoint(
        gauges.SHP, IncreaseHP,
        (rateHP * static_cast<float>(gauges.SHP.Max) + constants.HPIncrease + SumItem.IncreaseHP) *
            ellapsedTime,
        1);
    UpdatePoint(
        gauges.SMP, IncreaseMP,
        (rateMP * static_cast<float>(gauges.SMP.Max) + constants.MPIncrease + SumItem.IncreaseMP) *
            ellapsedTime,
        0);
    UpdatePoint(
        gauges.SSP, IncreaseSP,
        (rateSP * static_cast<float>(gauges.SSP.Max) + constants.SPIncrease + SumItem.IncreaseSP) *
            ellapsedTime,
        0);
}

template <typename T>
bool CharLogic<T>::RECEIVE_QITEMFACT(const GameModels::SNativeID& itemID, bool mobGen) {
    using Enumerators::ItemQuestionTypeEnum;
    const T* item = GetItemData(itemID);
    if (!item || item->GetType() != Enumerators::ItemTypeEnum::QuestionItem)
        return false;
    const Item::ItemQuestion question = item->GetItemQuestion();
    switch (question.type) {
        case ItemQuestionTypeEnum::QUESTION_NONE:
            return false;
        case ItemQuestionTypeEnum::QUESTION_SPEED_UP:
        case ItemQuestionTypeEnum::QUESTION_CRAZY:
        case ItemQuestionTypeEnum::QUESTION_ATTACK_UP:
        case ItemQuestionTypeEnum::QUESTION_EXP_UP:
        case ItemQuestionTypeEnum::QUESTION_LUCKY:
        case ItemQuestionTypeEnum::QUESTION_SPEED_UP_M:
        case ItemQuestionTypeEnum::QUESTION_MADNESS:
        case ItemQuestionTypeEnum::QUESTION_ATTACK_UP_M:
            ItemQuestionFact.Type = question.type;
            ItemQuestionFact.Time = question.time;
            ItemQuestionFact.Param1 = question.param1;
            ItemQuestionFact.Param2 = question.param2;
            ItemQuestionFact.MobGen = mobGen;
            return true;
        default:
            return true;
    }
}

template <typename T>
bool CharLogic<T>::UPDATE_QITEMFACT(float ellapsedTime) {
    if (!ItemQuestionFact.IsActive())
        return true;
    ItemQuestionFact.Time -= ellapsedTime;
    if (ItemQuestionFact.Time <= 0.0f) {
        ItemQuestionFact.Reset();
        return false;
    }
    return true;
}

// ---- Levels, stat points and skill learning ----

template <typename T>
std::int64_t CharLogic<T>::GLNEEXEXP(std::int32_t level) const {
    const DefaultCharSet& constants = GameLogicConst();
    if (level >= constants.MaxLevel)
        return 0;
    if (level < 0)
        throw std::out_of_range("GLNEEXEXP: negative level");
    return constants.EXPTable.at(static_cast<std::size_t>(level));
}

template <typename T>
bool CharLogic<T>::VALID_LEVEL_UP() const {
    return CharData->Level < GameLogicConst().MaxLevel &&
           CharData->SExperience.Min >= GET_LEVEL_UP_EXP();
}

template <typename T>
void CharLogic<T>::LEVELUP(bool isInitNowExp) {
    DTM::CharData& data = *CharData;
    const DefaultCharSet& constants = GameLogicConst();
    if (data.Level >= constants.MaxLevel)
        return;
    const std::int64_t need = GET_LEVEL_UP_EXP();
    // The server decides the level-up; the shown experience never drops below 0.
    std::int64_t rest = 0;
    if (__builtin_sub_overflow(data.SExperience.Min, need, &rest))
        rest = 0;
    data.SExperience.Min = std::max<std::int64_t>(rest, 0);
    data.Level = static_cast<std::uint16_t>(data.Level + 1);
    data.StatsPoints = static_cast<std::uint16_t>(data.StatsPoints + constants.LevelStatsPoint);
    data.SkillPoints += constants.LevelSkillPoint;
    InitializeData(false, false, 1.0f, isInitNowExp);
    data.SHP.ToFull();
    data.SMP.ToFull();
    data.SSP.ToFull();
}

template <typename T>
void CharLogic<T>::STATSUP(const CharStats& stats) {
    DTM::CharData& data = *CharData;
    data.Stats = data.Stats + stats;
    data.ChaPower = data.Stats.Pow;
    data.ChaStrong = data.Stats.Str;
    data.ChaSpirit = data.Stats.Spi;
    data.ChaDex = data.Stats.Dex;
    data.ChaIntel = data.Stats.Int;
    data.ChaStamina = data.Stats.Sta;
    // Spending more than is left ends at 0 instead of wrapping to a huge count.
    const std::int32_t total = stats.GetTotal();
    data.StatsPoints =
        total >= data.StatsPoints ? 0 : static_cast<std::uint16_t>(data.StatsPoints - total);
    InitializeData(false, false, 1.0f, true);
}

template <typename T>
void CharLogic<T>::LEARN_SKILL(const GameModels::SNativeID& skillID) {
    const SkillBase* skill = GetSkillData(skillID);
    if (!skill)
        return;
    const std::uint32_t cost = skill->skillLearnSettings.levelStep.at(0).skp;
    DTM::CharData& data = *CharData;
    if (data.SkillPoints < cost)
        return;
    data.SkillPoints -= cost;
    CharSkill learned;
    learned.SNativeID = skillID;
    learned.Level = 0;
    data.ExpSkills.push_back(learned);
    if (skill->skillRole == Enumerators::SkillRoleEnum::PASSIVE) {
        InitializeData(false, false, 1.0f, true);
    }
}

template <typename T>
bool CharLogic<T>::LEARN_SKILL_QUEST(const GameModels::SNativeID& skillID) {
    const SkillBase* skill = GetSkillData(skillID);
    if (!skill)
        return false;
    CharSkill learned;
    learned.SNativeID = skillID;
    learned.Level = 0;
    CharData->ExpSkills.push_back(learned);
    if (skill->skillRole == Enumerators::SkillRoleEnum::PASSIVE) {
        InitializeData(false, false, 1.0f, true);
    }
    return true;
}

template <typename T>
void CharLogic<T>::LVLUP_SKILL(const GameModels::SNativeID& skillID, std::uint16_t toLevel) {
    const SkillBase* skill = GetSkillData(skillID);
    if (!skill)
        return;
    CharSkill* learned = GETLEARNED_SKILL(skillID);
    if (!learned)
        return;
    const std::uint32_t cost = skill->skillLearnSettings.levelStep.at(toLevel).skp;
    DTM::CharData& data = *CharData;
    if (data.SkillPoints < cost)
        return;
    data.SkillPoints -= cost;
    learned->Level = static_cast<std::uint16_t>(learned->Level + 1);
    if (skill->skillRole == Enumerators::SkillRoleEnum::PASSIVE) {
        InitializeData(false, false, 1.0f, true);
    }
}

template <typename T>
CharSkill* CharLogic<T>::GETLEARNED_SKILL(const GameModels::SNativeID& skillID) const {
    for (CharSkill& learned : CharData->ExpSkills) {
        if (learned.SNativeID == skillID)
            return &learned;
    }
    return nullptr;
}

template <typename T>
bool CharLogic<T>::ISLEARNED_SKILL(const GameModels::SNativeID& skillID,
                                   std::uint16_t level) const {
    if (!GetSkillData(skillID))
        return false;
    const CharSkill* learned = FindLearned(skillID);
    return learned && learned->Level >= level;
}

template <typename T>
bool CharLogic<T>::ISMASTER_SKILL(const GameModels::SNativeID& skillID) const {
    const SkillBase* skill = GetSkillData(skillID);
    if (!skill)
        return false;
    const CharSkill* learned = FindLearned(skillID);
    if (!learned)
        return false;
    const std::uint32_t next = static_cast<std::uint32_t>(learned->Level) + 1;
    if (next >= Constants::GameDefine::SkillMaxLevel)
        return true;
    return next >= skill->maxLevel;
}

template <typename T>
Enumerators::SkillLearnCheckEnum CharLogic<T>::CHECKLEARNABLE_SKILL(
    const GameModels::SNativeID& skillID) const {
    using namespace Enumerators;
    const SkillBase* skill = GetSkillData(skillID);
    if (!skill)
        return SkillLearnCheckEnum::EMSKILL_LEARN_UNKNOWN;

    std::uint32_t next = 0;
    if (const CharSkill* learned = FindLearned(skillID)) {
        next = static_cast<std::uint32_t>(learned->Level) + 1;
        if (next == Constants::GameDefine::SkillMaxLevel || next == skill->maxLevel) {
            return SkillLearnCheckEnum::EMSKILL_LEARN_MAX;
        }
    }
    const SkillLearn& learn = skill->skillLearnSettings;
    const SkillLearnLevel& step = learn.levelStep.at(next);

    const DTM::CharData& data = *CharData;
    if ((static_cast<std::int32_t>(data.Class) & static_cast<std::int32_t>(learn.Class)) == 0) {
        return SkillLearnCheckEnum::EMSKILL_LEARN_NOTCLASS;
    }
    if (learn.bright != BrightEnum::BothNeutral && learn.bright != GETBRIGHT()) {
        return SkillLearnCheckEnum::EMSKILL_LEARN_NOTBRIGHT;
    }
    if (data.SkillPoints < step.skp || data.Level < step.level ||
        !SumStats.CHECK_REQ(step.stats, 0) ||
        (learn.skill != GameModels::SNativeID::ID_Null &&
         !ISLEARNED_SKILL(learn.skill, static_cast<std::uint16_t>(step.skillLevel)))) {
        return SkillLearnCheckEnum::EMSKILL_LEARN_NOTTERM;
    }
    return SkillLearnCheckEnum::EMSKILL_LEARN_OK;
}

}  // namespace ZOR::Mobile::GameModels
