/*
 * Sets up and tears down the rule engine around a shared CharData record. Initialize adopts the
 * record, attaches item data to the equipped entries, picks the class constants and then has
 * InitializeData derive the working values; InitializeData also serves later as the rebuild step
 * after growth changes. ResetData sizes the effect, blow and quick slot lists and puts the working
 * state at neutral values, and CleanUp empties those lists again. The remaining methods are small
 * lookups over items and animations.
 */
#include "models/rules/char_logic.h"

#include "models/constants/game_define.h"
#include "models/rules/char_helper.h"
#include "models/rules/game_logic_helper.h"

namespace ZOR::Mobile::GameModels {

// Set-up and small rules.

const DefaultCharSet& CharLogic::GameLogicConst() const {
    // One shared default object stands in when no constants are attached, so callers always get a
    // valid reference and need no null test.
    static const DefaultCharSet empty;
    return gameLogicConst_ ? *gameLogicConst_ : empty;
}

Item::ItemInfo* CharLogic::Equipped(SimpleSlotEnum slot) const {
    return EquippedAt(static_cast<std::size_t>(slot));
}

// The pointer is borrowed from the equipment list, which keeps ownership. Null means that the slot
// exists but is empty; a missing slot throws instead.
Item::ItemInfo* CharLogic::EquippedAt(std::size_t index) const {
    const auto& list = CharData->EquippedItemsData;
    // Every hand rule needs the slot to exist; a short list is an error, not a stray read.
    if (index >= list.size()) {
        throw std::out_of_range("EquippedItemsData holds no entry for the slot");
    }
    return list[index].get();
}

// Unlike EquippedAt, an index past the end gives null, the same answer as an empty slot.
Item::ItemInfo* CharLogic::InventoryAt(std::size_t index) const {
    const auto& list = CharData->InventoryItemsData;
    return index < list.size() ? list[index].get() : nullptr;
}

// CharData must be set before this call, since the learned skills in the shared record are cleared
// too. Calling it after Initialize therefore discards the skills that came with the record.
void CharLogic::ResetData() {
    using namespace Enumerators;
    CharacterIndex = CharacterIndexEnum::BrawlerMale;
    MapSkillDelay.clear();

    // assign() restores the full number of slots as well as their contents, which matters after
    // CleanUp has left these lists empty.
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
    // Multipliers start at 1 and additive terms at 0, so that neither changes a result until
    // something contributes to it.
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

// Takes shared ownership of the record. If a later step throws, the new record stays in place and
// this call does not set IsInitialized.
void CharLogic::Initialize(std::shared_ptr<DTM::CharData> charData) {
    // A missing record is refused before anything is replaced.
    if (!charData)
        throw std::invalid_argument("Initialize() error! charData is null");
    CharData = std::move(charData);
    try {
        DTM::CharData& data = *CharData;
        data.Stats = CharStats(data.ChaPower, data.ChaStrong, data.ChaSpirit, data.ChaDex,
                               data.ChaIntel, data.ChaStamina);
        data.SExperience.Min = data.Experience;
        // Item data must be attached before InitializeData, which looks at the items in both
        // hands. Empty slots are skipped.
        for (std::size_t slot = 0; slot < data.EquippedItemsData.size(); ++slot) {
            if (ItemInfo* entry = EquippedAt(slot))
                entry->Item = GetItemData(entry->Id);
        }
        // The class constants have to be in place before the derived values are built from them.
        SetPlayerConstant();
        InitializeData(true, true, 1.0f, true);
        IsInitialized = true;
    } catch (const std::exception& error) {
        // Each layer adds its own prefix, so a failure in the rebuild reads "Initialize() error!
        // InitializeData() error! ..." and reaches the caller as a runtime_error, whatever its
        // first type was.
        throw std::runtime_error(std::string("Initialize() error! ") + error.what());
    }
}

// Detects constants that were never filled in. A new field of PlayerConstant has to be added here
// as well, otherwise constants that set only that field would count as empty.
bool CharLogic::IsAllZero(const PlayerConstant& c) {
    const float numbers[] = {
        c.WalkVelocity, c.RunVelocity, c.HP_Str,    c.MP_Spi,   c.SP_Sta,   c.Hit_Dex,
        c.Avoid_Dex,    c.Defense_Dex, c.PA_Pow,    c.PA_Dex,   c.SA_Pow,   c.SA_Dex,
        c.MA_Dex,       c.MA_Spi,      c.MA_Int,    c.Conv_AP,  c.Conv_DP,  c.Conv_PA,
        c.Conv_SA,      c.Begin_AP,    c.Begin_DP,  c.Begin_PA, c.Begin_SA, c.LevelUp_AP,
        c.LevelUp_DP,   c.LevelUp_PA,  c.LevelUp_SA};
    for (float number : numbers) {
        // The exact comparison is intended: the question is whether a value was set at all, so
        // even 0.0001 counts as set.
        if (number != 0.0f)
            return false;
    }
    return c.Begin_Stats.IsZERO() && c.LevelUp_Stats == CharFloatStats() && c.Animations.empty();
}

void CharLogic::SetPlayerConstant() {
    const DefaultCharSet& constants = GameLogicConst();
    // School selects one of three lists, and the first entry with a matching class supplies the
    // constants. Any other school leaves this pointer null and keeps the present CharConst, which
    // must then pass the IsAllZero test below.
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

// Rebuilds the derived values from the record. isNew takes precedence over isRegen: the first
// fills the gauges, the second only gives them a minimum and clears running effects. With both
// false, neither of these steps is taken.
void CharLogic::InitializeData(bool isNew, bool isRegen, float conftPointRate, bool isInitNowEXP) {
    try {
        DTM::CharData& data = *CharData;
        CharacterIndex = Helpers::CharHelper::GetCharacterIndexEnumValue(data.Class);
        CharacterIndex2 = Helpers::CharHelper::GetCharacterIndex2EnumValue(data.Class);
        // The sums come first because the gauge steps below work from the maxima.
        SumAddition(conftPointRate);
        if (isNew) {
            data.SHP.ToFull();
            data.SMP.ToFull();
            data.SSP.ToFull();
        } else if (isRegen) {
            InitializeRecovery(30);
        }
        const IItem* right = GetItemData(SimpleSlotEnum::RightHand);
        AniSubType = CHECK_ANISUB(right, GetItemData(SimpleSlotEnum::LeftHand));
        // An empty right hand, or an item there without an attack type, falls back to the short
        // range from the constants.
        AttackRange = right && right->GetAttackType() != Enumerators::ItemAttackType::Nothing
                          ? right->GetAttackRange()
                          : GameLogicConst().MaxAttackRangeShort;
        data.SExperience.Max = GET_LEVEL_UP_EXP();
        // LEVELUP can leave experience below 0, so the caller chooses whether it is limited right
        // away or kept as it is.
        if (isInitNowEXP)
            data.SExperience.Limit();
    } catch (const std::exception& error) {
        throw std::runtime_error(std::string("InitializeData() error! ") + error.what());
    }
}

void CharLogic::InitializeRecovery(std::int32_t recover) {
    for (PAData* gauge : {&CharData->SHP, &CharData->SMP, &CharData->SSP}) {
        // The product is formed in 64 bits so that it cannot overflow. With recover 30 and Max 200
        // the floor is 61; with recover 100 and Max 65535 it would be 65536, and the clamp brings
        // it to 65535.
        const std::int64_t floor = static_cast<std::int64_t>(recover) * gauge->Max / 100 + 1;
        gauge->CheckMinimum(static_cast<std::int32_t>(std::clamp<std::int64_t>(floor, 0, 65535)));
    }
    // Only the kind of each blow is cleared; its other fields keep their values.
    for (auto& blow : StateBlows)
        blow.blow = Enumerators::StateBlowEnum::EMBLOW_NONE;
    for (auto& fact : SkillFact)
        fact.Reset();
    PetSkillFactA.Reset();
    PetSkillFactB.Reset();
}

// Releases working state but leaves CharData and CharConst alone. The slot lists end up empty, so
// ResetData has to run before effects can be stored in them again.
void CharLogic::CleanUp() {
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

std::int32_t CharLogic::GetAnimationCount(Enumerators::AnimationMainTypeEnum animMainType,
                                          Enumerators::AnimationSubTypeEnum animSubTypeEnum) const {
    return static_cast<std::int32_t>(std::count_if(
        CharConst.Animations.begin(), CharConst.Animations.end(), [&](const AnimationInfo& info) {
            return info.MainType == animMainType && info.SubType == animSubTypeEnum;
        }));
}

// Gives a copy of the first match in stored order, or nullopt. GetAnimationList returns all
// matches in that same order.
std::optional<AnimationInfo> CharLogic::GetAnimation(
    Enumerators::AnimationMainTypeEnum animMainType,
    Enumerators::AnimationSubTypeEnum animSubTypeEnum) const {
    for (const AnimationInfo& info : CharConst.Animations) {
        if (info.MainType == animMainType && info.SubType == animSubTypeEnum)
            return info;
    }
    return std::nullopt;
}

std::vector<AnimationInfo> CharLogic::GetAnimationList(
    Enumerators::AnimationMainTypeEnum animMainType,
    Enumerators::AnimationSubTypeEnum animSubTypeEnum) const {
    std::vector<AnimationInfo> list;
    for (const AnimationInfo& info : CharConst.Animations) {
        if (info.MainType == animMainType && info.SubType == animSubTypeEnum)
            list.push_back(info);
    }
    return list;
}

Item::ItemInfo* CharLogic::GetItemInfoFromEquippedItemSlot(SimpleSlotEnum simpleSlotEnum) const {
    return Equipped(simpleSlotEnum);
}

Item::ItemInfo* CharLogic::GetItemInfoFromInventoryItemSlot(std::int32_t index) const {
    // The index is bounded here by the game's slot limit and again in InventoryAt by the real list
    // length, so a shorter inventory also gives null.
    if (index < 0 || index >= Constants::GameDefine::MaxInventorySlot)
        return nullptr;
    return InventoryAt(static_cast<std::size_t>(index));
}

// The right hand wins when both hands hold an item with a blow; null means that neither does.
const Item::IItem* CharLogic::GET_ELMT_ITEM() const {
    for (SimpleSlotEnum hand : {SimpleSlotEnum::RightHand, SimpleSlotEnum::LeftHand}) {
        const IItem* item = GetItemData(hand);
        if (item && item->GetBlow().stateBlow != Enumerators::StateBlowEnum::EMBLOW_NONE) {
            return item;
        }
    }
    return nullptr;
}

std::int32_t CharLogic::Variation(std::uint16_t& wNow, std::uint16_t wMax, std::int32_t nValue) {
    return ::ZOR::Mobile::Helper::GameLogicHelper::VARIATION(wNow, wMax, nValue);
}

// OptionMove stays between 0 and 3. Steps of 0.1 are not exact in float, so the clamp also pins
// the end value: 2.95 rises to 3.0, not 3.05.
void CharLogic::OptionMoveUp() {
    OptionMove += 0.1f;
    if (OptionMove > 3.0f)
        OptionMove = 3.0f;
}

void CharLogic::OptionMoveDown() {
    OptionMove -= 0.1f;
    if (OptionMove < 0.0f)
        OptionMove = 0.0f;
}

}  // namespace ZOR::Mobile::GameModels
