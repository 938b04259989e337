/*
 * Keeps the changing combat state of one monster or NPC next to a shared definition record.
 * Maxima, level and body radius are read from CrowData through Definition(), while gauges, sums,
 * velocities and effect slots belong to the object itself. CrowData therefore has to be set before
 * a definition read, and InstantiateData has to run before StateBlows is indexed. The state fields
 * are public, so a limit such as the velocity floor holds only for readers that use the getter.
 */
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "models/definitions/crow.h"
#include "models/definitions/damage_spec.h"
#include "models/enums/combat_enums.h"
#include "models/enums/crow_enums.h"
#include "models/rules/defense_skill.h"
#include "models/rules/skill_fact.h"
#include "models/rules/skill_fact_slots.h"
#include "models/rules/state_blow.h"
#include "models/shared/resistance.h"
#include "models/shared/s_native_id.h"

namespace ZOR::Mobile::GameModels {

// Rule engine of a monster or NPC: live gauges, effect sums, per-step ageing and regeneration.
class MobLogic {
public:
    MobLogic() = default;
    virtual ~MobLogic() = default;
    // A copy duplicates gauges, sums and slots but shares the definition through CrowData.
    // Declaring the copy operations also leaves the class without implicit moves, so std::move on
    // an engine copies it.
    MobLogic(const MobLogic&) = default;
    MobLogic& operator=(const MobLogic&) = default;

    virtual bool IsValidAction() { return true; }

    void InstantiateData();
    bool InitializeData();
    void ResetData();
    void CleanUp();

    void UpdateData(float ellapsedTime, bool isClient);
    // Static, so it has no engine of its own: the gauge and the float it changes are the caller's,
    // passed by reference.
    static void UpdatePoint(std::uint16_t& nowP, float& fElpVar, std::uint16_t maxP, float fVar,
                            std::uint16_t wLowLmt);

    std::uint32_t RECEIVE_DAMAGE(std::uint16_t damage);
    // Out-of-range slots (they come from the server) are ignored.
    void DISABLESKEFF(std::int32_t index);
    void DISABLEBLOW(std::int32_t index);
    void SETACTIVESKILL(const GameModels::SNativeID& skillID, std::uint8_t level);

    std::optional<std::string> GetName() const;
    std::int32_t GETFORCE_LOW() const;
    std::int32_t GETFORCE_HIGH() const;

    // The reads below need CrowData; without one they throw std::logic_error.
    std::uint16_t GETMAXHP() const { return Definition().Hp; }
    std::uint16_t GETMAXMP() const { return Definition().Mp; }
    std::uint16_t GETMAXSP() const { return Definition().Sp; }
    // The live gauges are the object's own members, so these three reads work without CrowData.
    std::uint16_t GETHP() const { return NowHP; }
    std::uint16_t GETMP() const { return NowMP; }
    std::uint16_t GETSP() const { return NowSP; }
    float GETBODYRADIUS() const { return Definition().BodyRadius; }
    Enumerators::CrowType GETCROW() const { return Definition().CrowType; }
    std::uint16_t GETLEVEL() const { return Definition().Level; }
    Enumerators::BrightEnum GETBRIGHT() const { return Definition().CrowBright; }
    std::int32_t GETHIT() const { return SumHit; }
    std::int32_t GETAVOID() const { return SumAvoid; }
    std::int32_t GETDEFENSE() const { return SumDefense; }
    float GETSUM_TARGETRANGE() const { return SumTargetRange; }
    std::int32_t GETSUM_PIERCE() const { return SumPierce; }
    // Throws std::out_of_range when AttackType names no attack of the definition.
    std::uint16_t GETATTACKRANGE() const;
    std::uint32_t GETHOLDBLOW() const { return HoldBlow; }
    // Only the returned value is floored; a member at -0.2 reads as 0 here but keeps -0.2 for
    // later sums.
    float GETATTVELO() const { return AttackVelocity < 0.0f ? 0.0f : AttackVelocity; }
    float GETMOVEVELO() const {
        // The two parts are added, not multiplied. At rest 1 + 0 gives 1; a StateMove of 0.5 with
        // a SkillMove of -0.7 gives -0.2, which is returned as 0.
        const float velo = StateMove + SkillMove;
        return velo < 0.0f ? 0.0f : velo;
    }

    float BlockBackDamage = 0.0f;
    bool BBlockBackDamage = false;
    bool BIgnoreDamage = false;
    float CurseDamage = 0.0f;
    bool BCurse = false;
    bool BProhibitSkill = false;
    bool BProhibitPotion = false;
    float IncreaseHP = 0.0f;
    float IncreaseMP = 0.0f;
    float IncreaseSP = 0.0f;
    std::uint16_t AttackType = 0;
    std::uint16_t NowHP = 0;
    std::uint16_t NowMP = 0;
    std::uint16_t NowSP = 0;
    GameModels::SNativeID ActiveSkillID;
    std::uint16_t ActiveSkillLevel = 0;
    GameModels::DefenseSkill DefenseSkill;
    GameModels::DamageSpec DamageSpec;
    // Rates rest at 1 and sums at 0, so clearing a rate to 0 is not the same as having no effect.
    float DamageRate = 1.0f;
    float DefenseRate = 1.0f;
    float SumSkillAttackRange = 0.0f;
    float SumSkillApplyRange = 0.0f;
    GameModels::Resistance SumResistance;
    std::int32_t SumPierce = 0;
    float SumTargetRange = 0.0f;
    std::int32_t DXDamage = 0;
    std::int32_t SumDefense = 0;
    std::int32_t SumHit = 0;
    std::int32_t SumAvoid = 0;
    float AttackVelocity = 0.0f;
    float SkillMove = 0.0f;
    bool BRecVisible = false;
    bool BInvisible = false;
    bool BStateStun = false;
    bool BStatePant = false;
    float StateDamage = 1.0f;
    float StateDelay = 1.0f;
    float StateMove = 1.0f;
    // Empty until InstantiateData.
    std::vector<GameModels::StateBlow> StateBlows;
    std::uint32_t HoldBlow = 0;
    // Indexing through a non-const engine marks the slot as possibly live. ForEachLive still
    // checks the identifier and drops the mark of an empty slot.
    GameModels::SkillFactSlots SkillFact;
    GameModels::SNativeID SNativeID;
    std::shared_ptr<GameModels::Crow> CrowData;
    std::vector<float> ActionDelay;

private:
    const GameModels::Crow& Definition() const;
    const GameModels::CrowAttack& CurrentAttack() const;
    void ResetSums();
};

}  // namespace ZOR::Mobile::GameModels
