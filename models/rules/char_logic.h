/*
 * Keeps a player character's working values for the rules and offers the operations that change or
 * read them. The engine works on a CharData record, its own default one at first and the caller's
 * after Initialize, and keeps totals in its own fields. A derived class supplies definitions and
 * constants by overriding the virtual getters. The inline getters compute from the stored record
 * and totals on each call, so they reflect whatever was last written there. Since the record is
 * shared, changes to it reach whoever else holds it.
 */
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
#include "models/rules/defense_skill.h"
#include "models/rules/rule_event.h"
#include "models/rules/rule_math.h"
#include "models/rules/s_action_slot.h"
#include "models/rules/s_passive_skill_data.h"
#include "models/rules/s_sum_item.h"
#include "models/rules/skill_fact.h"
#include "models/rules/skill_fact_slots.h"
#include "models/rules/state_blow.h"
#include "models/shared/animation_info.h"
#include "models/shared/char_skill.h"
#include "models/shared/char_stats.h"
#include "models/shared/pa_data.h"
#include "models/shared/resistance.h"
#include "models/shared/s_native_id.h"
#include "models/shared/target_info.h"

namespace ZOR::Mobile::GameModels {

// Rule engine of a player character over item definitions read through IItem. A derived engine
// supplies the constants record and the item and skill definitions; its overrides may return
// its own definition type.
class CharLogic {
public:
    using IItem = Item::IItem;
    using ItemInfo = Item::ItemInfo;
    using SimpleSlotEnum = Enumerators::SimpleSlotEnum;

    // Starts with a default record of its own, so the getters that read CharData have one to
    // dereference before Initialize is called.
    CharLogic() : CharData(std::make_shared<DTM::CharData>()) {}
    virtual ~CharLogic() = default;
    // A copy would hold the same CharData pointer, leaving two engines to change one record.
    // Deleting the copy operations also means there is no implicit move, so pass an engine by
    // reference or pointer.
    CharLogic(const CharLogic&) = delete;
    CharLogic& operator=(const CharLogic&) = delete;

    // Suppliers a derived engine overrides.
    virtual const GameModels::DefaultCharSet& GameLogicConst() const;
    virtual void SumAddition(float conftPointRate);
    // The base engine knows no definitions and returns null, so code that calls this must handle
    // null. A class that overrides one overload hides the other by name unless it overrides both
    // or adds a using declaration.
    virtual const IItem* GetItemData(SimpleSlotEnum /*simpleSlotEnum*/) const { return nullptr; }
    virtual const IItem* GetItemData(const GameModels::SNativeID& /*sNativeID*/) const {
        return nullptr;
    }
    virtual const SkillBase* GetSkillData(const GameModels::SNativeID& /*sNativeID*/) const {
        return nullptr;
    }
    // The base never reports a hit; a derived engine has to override this to decide one.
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
    // The method is const, yet the returned entry is not, so a caller can change it through the
    // pointer.
    ItemInfo* GetItemInfoFromInventoryItemSlot(std::int32_t index) const;
    const IItem* GET_ELMT_ITEM() const;

    static std::int32_t Variation(std::uint16_t& wNow, std::uint16_t wMax, std::int32_t nValue);

    void OptionMoveUp();
    void OptionMoveDown();
    void SetUseArmSub(bool isSub) { IsUseArmSub = isSub; }
    bool IsUsermSub() const { return IsUseArmSub; }

    // Sums and weapon rules.
    void SUM_ITEM();
    void SUM_PASSIVE();
    // The identifier may be absent, so std::nullopt is an accepted argument.
    std::int32_t CalculateAcceptTP(std::optional<GameModels::SNativeID> sNativeId) const;
    bool ISLONGRANGE_ARMS() const;
    // Static, so it cannot look at this engine's slots or at IsUseArmSub; the caller has to pick
    // the pair of hands in use and pass their definitions in the order right, left.
    static Enumerators::AnimationSubTypeEnum CHECK_ANISUB(const IItem* rightHand,
                                                          const IItem* leftHand);
    static Enumerators::AnimationSubTypeEnum CHECK_ATTACK_ANISUB(const IItem* rightHand,
                                                                 const IItem* leftHand);

    // Gates.
    Enumerators::AttackCheckEnum BEGIN_ATTACK(std::uint16_t strikeNum);
    // Being const, this cannot change the engine's own fields; ACCOUNTSKILL, which is not const,
    // takes the same skill and strike number.
    Enumerators::SkillCheckEnum CHECKSKILL(const GameModels::SNativeID& skillID,
                                           std::uint16_t strikeNum, bool notLearn) const;
    void ACCOUNTSKILL(const GameModels::SNativeID& skillID, std::uint16_t strikeNum, bool server);
    static float SKILLDELAY(std::uint32_t skillGrade, std::uint16_t skillLevel,
                            std::uint16_t charLevel, float delay);
    // Takes delay by reference, so the caller's variable can change as well as the value returned;
    // pass a copy to keep the original.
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
    // sPoint and fElpVar are passed by reference, so both can change in the caller, while fVar and
    // wLowLmt are copies.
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
    // Passes the current level itself, not the next one, to GLNEEXEXP.
    std::int64_t GET_LEVEL_UP_EXP() const { return GLNEEXEXP(CharData->Level); }
    bool VALID_LEVEL_UP() const;
    void LEVELUP(bool isInitNowExp);
    void STATSUP(const CharStats& stats);
    void LEARN_SKILL(const GameModels::SNativeID& skillID);
    bool LEARN_SKILL_QUEST(const GameModels::SNativeID& skillID);
    void LVLUP_SKILL(const GameModels::SNativeID& skillID, std::uint16_t toLevel);
    // Returns a changeable entry from a const method; the private FindLearned gives a const one
    // for reading.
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
    // In the HP, MP and SP records Min holds the current amount and Max the ceiling, so Min here
    // is not a lower limit.
    std::uint16_t GETHP() const { return CharData->SHP.Min; }
    std::uint16_t GETMAXHP() const { return CharData->SHP.Max; }
    std::uint16_t GETMP() const { return CharData->SMP.Min; }
    std::uint16_t GETMAXMP() const { return CharData->SMP.Max; }
    std::uint16_t GETSP() const { return CharData->SSP.Min; }
    std::uint16_t GETMAXSP() const { return CharData->SSP.Max; }
    std::int32_t GETHIT() const { return SumHit; }
    std::int32_t GETAVOID() const { return SumAvoid; }
    Enumerators::BrightEnum GETBRIGHT() const {
        // Zero counts as LightGood; -1 is already DarkEvil.
        return CharData->BrightPoints < 0 ? Enumerators::BrightEnum::DarkEvil
                                          : Enumerators::BrightEnum::LightGood;
    }
    std::int32_t GETBRIGHTPER() const { return CharData->BrightPoints; }
    // For damage, Min and Max are the two ends of a range, unlike in the point records above. This
    // reads the physical figures, not Damage or DamageSkill.
    std::int32_t GETFORCE_LOW() const { return DamagePhysics.Min; }
    std::int32_t GETFORCE_HIGH() const { return DamagePhysics.Max; }
    std::int32_t GETDEFENSE() const { return DefenseSkill; }
    float GETSUM_TARGETRANGE() const { return SumTargetRange; }
    std::int32_t GETSUM_PIERCE() const { return SumPierce; }
    std::int32_t GETATTACKRANGE() const { return SumAttackRange; }
    float GETATTVELO() const {
        // The item rate is added, not multiplied: 1.0 with a rate of 0.25 gives 1.25, and 0.5 with
        // -0.75 is held at 0.
        return std::max(AttackVelocity + SumItem.IncreaseRateAttackSpeed, 0.0f);
    }
    float GETMOVEVELO() const {
        // Each source is a term of one sum, so 1.0, -0.5, 0.25 and an item rate of 0.25 give 1.0.
        // The floor applies to the total, so a negative term can cancel the others but not turn
        // the speed negative.
        return std::max(StateMove + SkillMove + OptionMove + SumItem.IncreaseRateMoveSpeed, 0.0f);
    }
    float GETMOVE_ITEM() const {
        // Turns the flat item speed into a share of the run speed: a bonus of 5 against a
        // RunVelocity of 20 gives 0.25.
        return std::max(SumItem.IncreaseMoveSpeed / CharConst.RunVelocity, 0.0f);
    }
    // Percent to fraction: 25 becomes 0.25, and with no floor -25 becomes -0.25. GETATTVELO uses
    // the separate IncreaseRateAttackSpeed, so this bonus is not part of its result.
    float GETATT_ITEM() const { return SumItem.IncreaseAttackSpeed / 100.0f; }
    // Adds the item stats to the record's own on each call and leaves the record unchanged;
    // SumStats is not used.
    CharStats GETSTATS_ADD() const { return CharData->Stats + SumItem.Stats; }
    CharStats GETSTATS_ITEM() const { return SumItem.Stats; }
    std::uint32_t GETHOLDBLOW() const { return HoldBlow; }
    float GetItemQuestionFactTime() const { return ItemQuestionFact.Time; }

    // Raised with (LeftHand slot 2, new stack count) when arrows or charms are used up.
    RuleEvent<std::int32_t, std::uint16_t> OnUpdateItemEquippedTurnNum;
    bool IsInitialized = false;
    // The starting indexes name a real class, so they do not show whether set-up has run.
    Enumerators::CharacterIndexEnum CharacterIndex = Enumerators::CharacterIndexEnum::BrawlerMale;
    Enumerators::CharacterIndex2Enum CharacterIndex2 = Enumerators::CharacterIndex2Enum::Brawler;
    PlayerConstant CharConst;
    std::vector<SkillDelayModel> MapSkillDelay;
    // The slot arrays stay empty until ResetData.
    GameModels::SkillFactSlots SkillFact;
    // The type needs its namespace because SkillFact already names a member of this class; several
    // fields below are qualified for the same reason.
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
    // This is the value GETDEFENSE reports, not Defense or DefenseBody; the type of the same name
    // is reached as GameModels::DefenseSkill.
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
        // Made whole before the percentage is applied, so a fraction of the base never reaches the
        // product.
        const std::int32_t base =
            RuleMath::Int(perDex * dex + static_cast<float>(item) + static_cast<float>(passive));
        return RuleMath::Int((ratePer + 100.0f) * static_cast<float>(base) * 0.01f);
    }

    // Not owned; the base getter returns it, or an empty record while unset.
    const GameModels::DefaultCharSet* gameLogicConst_ = nullptr;

private:
    void SetPlayerConstant();
    ItemInfo* Equipped(SimpleSlotEnum slot) const;
    // Accepts the null that an empty slot gives, so slot lookups can be passed straight in. A null
    // result means either no entry or an entry without a definition.
    static const IItem* DefinitionOf(const ItemInfo* entry) {
        return entry ? entry->Item : nullptr;
    }
    ItemInfo* EquippedAt(std::size_t index) const;
    ItemInfo* InventoryAt(std::size_t index) const;
    static bool IsAllZero(const PlayerConstant& constant);
    bool RightHandHolds(Enumerators::ItemTypeEnum type) const;
    bool HandFits(Enumerators::SkillAttackTypeEnum need, SimpleSlotEnum hand) const;
    const CharSkill* FindLearned(const GameModels::SNativeID& skillID) const;
    // Takes a reference, so the caller must have found an occupied left hand before calling.
    void UseLeftHand(ItemInfo& left, std::uint16_t count);
};

}  // namespace ZOR::Mobile::GameModels
