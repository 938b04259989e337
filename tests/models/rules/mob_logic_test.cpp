#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "models/rules/mob_logic.h"

namespace {

using namespace ZOR::Mobile::GameModels;
using namespace ZOR::Mobile::Enumerators;

std::shared_ptr<Crow> MakeCrow() {
    auto crow = std::make_shared<Crow>();
    crow->Data = SNativeID(12, 3);
    crow->Name = "Goblin";
    crow->CrowType = CrowType::CROWMOB;
    crow->Hp = 1000;
    crow->Mp = 200;
    crow->Sp = 100;
    crow->Level = 7;
    crow->Defense = 20;
    crow->HitRate = 15;
    crow->AvoidRate = 10;
    crow->BodyRadius = 1.5f;
    crow->Resistance = Resistance(1, 2, 3, 4, 5);
    CrowAttack bite;
    bite.AttackRange = 3;
    bite.Damage = PAData(30, 60);
    CrowAttack spit;
    spit.AttackRange = 12;
    spit.Damage = PAData(5, 8);
    crow->CrowAttack = {bite, spit};
    return crow;
}

class Mob : public ::testing::Test {
protected:
    void SetUp() override {
        mob.CrowData = MakeCrow();
        mob.InstantiateData();
        mob.InitializeData();
    }
    SkillFact& Effect(std::size_t slot, float age) {
        SkillFact& fact = mob.SkillFact.at(slot);
        fact.SNativeID = SNativeID(60, static_cast<std::uint16_t>(slot));
        fact.Age = age;
        return fact;
    }
    MobLogic mob;
};

TEST_F(Mob, SetUpFillsHpAndMpOnly) {
    EXPECT_EQ(mob.SNativeID, SNativeID(12, 3));
    EXPECT_EQ(mob.GETHP(), 1000);
    EXPECT_EQ(mob.GETMP(), 200);
    EXPECT_EQ(mob.GETSP(), 0);
    EXPECT_EQ(mob.SkillFact.size(), 14u);
    EXPECT_EQ(mob.StateBlows.size(), 4u);
    EXPECT_EQ(mob.ActionDelay.size(), 10u);
    EXPECT_EQ(mob.GetName(), std::optional<std::string>("Goblin"));
    EXPECT_TRUE(mob.IsValidAction());
}

TEST_F(Mob, RegeneratesOverSteps) {
    // 0.003 * 1000 HP and 0.5 * 100 SP a second; MP 0.003 * 200.
    mob.NowHP = 500;
    mob.UpdateData(0.5f, true);
    EXPECT_EQ(mob.NowHP, 501);
    EXPECT_FLOAT_EQ(mob.IncreaseHP, 0.5f);
    EXPECT_EQ(mob.NowSP, 25);
    mob.UpdateData(0.5f, true);
    EXPECT_EQ(mob.NowHP, 503);
    EXPECT_FLOAT_EQ(mob.IncreaseHP, 0.0f);
    EXPECT_EQ(mob.NowSP, 50);
    for (int step = 0; step < 4; ++step)
        mob.UpdateData(0.5f, true);
    EXPECT_EQ(mob.NowSP, 100);  // capped at the maximum
    EXPECT_EQ(mob.NowMP, 200);
}

TEST_F(Mob, CurseStopsMana) {
    mob.NowMP = 100;
    mob.IncreaseMP = 0.5f;
    mob.StateBlows[0].blow = StateBlowEnum::EMBLOW_CURSE;
    mob.StateBlows[0].age = 10.0f;
    mob.StateBlows[0].stateVar2 = -10.0f;
    mob.NowHP = 500;
    mob.UpdateData(1.0f, true);
    EXPECT_EQ(mob.NowMP, 100);
    EXPECT_EQ(mob.IncreaseMP, 0.0f);
    EXPECT_EQ(mob.NowHP, 493);  // 500 - 10 + 3
}

TEST_F(Mob, ServerModeDropsARunOutBlowAtOnce) {
    for (bool client : {true, false}) {
        mob.StateBlows[1].blow = StateBlowEnum::EMBLOW_STUN;
        mob.StateBlows[1].age = 0.1f;
        mob.UpdateData(0.2f, client);
        EXPECT_EQ(mob.BStateStun, client);
        EXPECT_EQ(mob.GETMOVEVELO(), client ? 0.0f : 1.0f);
        EXPECT_EQ(mob.StateBlows[1].blow == StateBlowEnum::EMBLOW_NONE, !client);
    }
}

TEST_F(Mob, EffectsAgeAndSum) {
    SkillFact& armour = Effect(0, 1.0f);
    armour.EmType = SkillEMTypesEnum::EMFOR_DEFENSE;
    armour.MVar = 10.9f;
    armour.SkillImpacts[0].AddOn = SkillImpactAddOnEnum::EMIMPACTA_DEFENSE_RATE;
    armour.SkillImpacts[0].AddOnVar = 0.5f;
    armour.SkillImpacts[1].AddOn = SkillImpactAddOnEnum::EMIMPACTA_PA;  // no meaning here
    armour.SkillImpacts[1].AddOnVar = 50.0f;
    SkillFact& rage = Effect(5, 0.3f);
    rage.EmType = SkillEMTypesEnum::EMFOR_VARDAMAGE;
    rage.MVar = -50.0f;
    rage.SkillSpecs[0].Spec = SkillSpecAddOnEnum::EMSPECA_MOVEVELO;
    rage.SkillSpecs[0].SpecVar1 = 0.5f;

    mob.UpdateData(0.2f, false);
    EXPECT_EQ(mob.GETDEFENSE(), 45);  // int(1.5 * (20 + 10))
    EXPECT_EQ(mob.DXDamage, -50);
    EXPECT_FLOAT_EQ(mob.GETMOVEVELO(), 1.5f);
    EXPECT_FLOAT_EQ(armour.Age, 0.8f);
    // 30..60 lowered by 50: the low end floors at 0.
    EXPECT_EQ(mob.GETFORCE_LOW(), 0);
    EXPECT_EQ(mob.GETFORCE_HIGH(), 10);

    mob.UpdateData(0.2f, false);  // the rage runs out and is gone in this step
    EXPECT_FALSE(rage.SNativeID.IsValidNativeID());
    EXPECT_EQ(mob.DXDamage, 0);
    EXPECT_EQ(mob.GETFORCE_LOW(), 30);
}

TEST_F(Mob, ShieldOfTheLastPresentEffectCounts) {
    SkillFact& shielded = Effect(0, 5.0f);
    shielded.SkillSpecs[0].Spec = SkillSpecAddOnEnum::EMSPECA_NONBLOW;
    shielded.SkillSpecs[0].SpecFlag = 0x3;
    mob.UpdateData(0.1f, true);
    EXPECT_EQ(mob.GETHOLDBLOW(), 0x3u);
    Effect(1, 5.0f);
    mob.UpdateData(0.1f, true);
    EXPECT_EQ(mob.GETHOLDBLOW(), 0u);
}

TEST_F(Mob, DefinitionFlagsAndNegativeDefence) {
    mob.CrowData->Invisible = true;
    mob.CrowData->DetectInvisible = true;
    SkillFact& fact = Effect(2, 5.0f);
    fact.SkillImpacts[4].AddOn = SkillImpactAddOnEnum::EMIMPACTA_DEFENSE_RATE;
    fact.SkillImpacts[4].AddOnVar = -2.0f;
    mob.UpdateData(0.1f, true);
    EXPECT_TRUE(mob.BInvisible);
    EXPECT_TRUE(mob.BRecVisible);
    EXPECT_EQ(mob.GETDEFENSE(), 1);
    EXPECT_EQ(mob.SumResistance, Resistance(1, 2, 3, 4, 5));
}

TEST_F(Mob, DamageAndTheHpFloor) {
    mob.NowHP = 25;
    EXPECT_EQ(mob.RECEIVE_DAMAGE(40), 25u);
    EXPECT_EQ(mob.NowHP, 0);
    // The actor runs the update only for living monsters: at 0 it raises HP to 1.
    mob.UpdateData(0.01f, true);
    EXPECT_EQ(mob.NowHP, 1);
}

TEST_F(Mob, AttackIndexFromTheServerIsChecked) {
    mob.AttackType = 1;
    EXPECT_EQ(mob.GETATTACKRANGE(), 12);
    EXPECT_EQ(mob.GETFORCE_HIGH(), 8);
    mob.AttackType = 2;
    EXPECT_THROW(mob.GETATTACKRANGE(), std::out_of_range);
    EXPECT_THROW(mob.GETFORCE_LOW(), std::out_of_range);
    mob.DISABLESKEFF(14);
    mob.DISABLEBLOW(-1);
    mob.DISABLEBLOW(4);
}

TEST(MobWithoutDefinition, ReadsAreRefusedAndForceIsZero) {
    std::vector<std::string> lines;
    const auto previous = engine::Log::SetSink(
        [&lines](engine::LogLevel, std::string_view text) { lines.emplace_back(text); });
    MobLogic npc;
    npc.InstantiateData();
    EXPECT_EQ(npc.GETFORCE_LOW(), 0);
    EXPECT_EQ(npc.GETFORCE_HIGH(), 0);
    EXPECT_EQ(npc.GetName(), std::nullopt);
    EXPECT_THROW(npc.UpdateData(0.1f, true), std::logic_error);
    EXPECT_THROW(npc.GETMAXHP(), std::logic_error);
    engine::Log::SetSink(previous);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "MobLogic:GETFORCE_LOW() - this.CrowData = NULL");
    EXPECT_EQ(lines[1], "MobLogic:GETFORCE_HIGH() - this.CrowData = NULL");
}

TEST_F(Mob, ResetAndCleanUp) {
    Effect(3, 5.0f);
    mob.StateBlows[0].blow = StateBlowEnum::EMBLOW_BURN;
    mob.ActionDelay[4] = 2.0f;
    mob.SETACTIVESKILL(SNativeID(9, 9), 4);
    mob.ResetData();
    EXPECT_FALSE(mob.SkillFact[3].SNativeID.IsValidNativeID());
    EXPECT_EQ(mob.StateBlows[0].blow, StateBlowEnum::EMBLOW_NONE);
    EXPECT_EQ(mob.ActionDelay[4], 0.0f);
    EXPECT_EQ(mob.NowHP, 0);
    EXPECT_FALSE(mob.ActiveSkillID.IsValidNativeID());
    mob.CleanUp();
    EXPECT_TRUE(mob.ActionDelay.empty());
    EXPECT_TRUE(mob.StateBlows.empty());
    EXPECT_EQ(mob.StateMove, 1.0f);
}

}  // namespace
