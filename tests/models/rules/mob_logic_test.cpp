/*
 * Drives a monster's rule state through single update steps and checks what it reports afterwards.
 * The fixture gives the monster a definition, whose numbers are the base of the expected values,
 * and then sets up its slots and starting points. Tests put effects or state blows into the slots;
 * UpdateData ages them, rebuilds the sums from the definition and the occupied slots, and applies
 * regeneration with the fractions carried over. An effect therefore shows in the sums after the
 * next update, not when it is placed. The table tests run one effect at a time, clearing its slot
 * before the next case.
 */
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "models/rules/mob_logic.h"
#include "tests/models/rules/spec_seen.h"

namespace {

using namespace ZOR::Mobile::GameModels;
using namespace ZOR::Mobile::Enumerators;
using rules_test::SpecSeen;

// These numbers come back in the expectations: 1000 HP regenerates 3 a second, and defence 20, hit
// 15 and avoid 10 are subtracted in ObserveStep. Changing one means reworking the figures in
// several tests.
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
    // The order matters because AttackType indexes this list: 0 is the bite with damage 30 to 60,
    // 1 the spit with range 12.
    crow->CrowAttack = {bite, spit};
    return crow;
}

class Mob : public ::testing::Test {
protected:
    void SetUp() override {
        // The definition must be in place first, since the starting id, HP and MP come from it.
        // Each test gets a new one and may edit it freely.
        mob.CrowData = MakeCrow();
        mob.InstantiateData();
        mob.InitializeData();
    }
    // Puts an effect into a slot; the valid id is what makes the slot count as occupied. The other
    // fields keep whatever the slot held, so a test that reuses a slot has to reset it. A slot
    // index beyond the last one makes at() throw.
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
    // The definition allows 100 SP, but a monster starts with none and has to regenerate it.
    EXPECT_EQ(mob.GETSP(), 0);
    // These sizes set the valid indexes used elsewhere: 0 to 13 for effects, 0 to 3 for blows and
    // 0 to 9 for delays.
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
    // Half a second brings 1.5 HP: one whole point is added and 0.5 waits in IncreaseHP. The next
    // step has 0.5 + 1.5 = 2 points to add, which gives 503 and empties the carry.
    EXPECT_EQ(mob.NowHP, 501);
    EXPECT_FLOAT_EQ(mob.IncreaseHP, 0.5f);
    EXPECT_EQ(mob.NowSP, 25);
    mob.UpdateData(0.5f, true);
    EXPECT_EQ(mob.NowHP, 503);
    EXPECT_FLOAT_EQ(mob.IncreaseHP, 0.0f);
    EXPECT_EQ(mob.NowSP, 50);
    // Six steps of 25 SP would come to 150, which is past the maximum of 100.
    for (int step = 0; step < 4; ++step)
        mob.UpdateData(0.5f, true);
    EXPECT_EQ(mob.NowSP, 100);  // capped at the maximum
    EXPECT_EQ(mob.NowMP, 200);
}

TEST_F(Mob, CurseStopsMana) {
    mob.NowMP = 100;
    // With 0.5 already carried, the 0.6 MP of this second would make 1.1 and add a point. An
    // unchanged 100 therefore shows that the curse blocks regeneration, and the carry is dropped
    // as well.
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
    // The blow has 0.1 s left and the step takes 0.2 s. In client mode it stays in its slot and
    // still stuns for this step, so the move velocity is 0. In server mode it is removed before it
    // counts, which leaves 1. The second pass fills the same slot again.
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
    // The fraction is cut before the value is added, so this counts as 10 and not as 11.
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
    // The sums are built anew at each step, so the penalty vanishes with its effect and nothing
    // has to be subtracted back. The rage had 0.3 s, and two steps of 0.2 s use that up.
    EXPECT_EQ(mob.DXDamage, 0);
    EXPECT_EQ(mob.GETFORCE_LOW(), 30);
}

// A resistance-lowering effect on a zero resistance neither throws nor stops regeneration.
TEST_F(Mob, ResistanceEffectsSaturateWithinAByte) {
    // Changing the definition after set up still has an effect, because the update reads the
    // resistances from it again.
    mob.CrowData->Resistance = Resistance(250, 0, 3, 0, 0);
    SkillFact& fact = Effect(0, 5.0f);
    fact.EmType = SkillEMTypesEnum::EMFOR_RESIST;
    fact.MVar = -2.0f;
    fact.SkillImpacts[0].AddOn = SkillImpactAddOnEnum::EMIMPACTA_RESIST;
    fact.SkillImpacts[0].AddOnVar = 9.0f;
    mob.NowHP = 500;
    EXPECT_NO_THROW(mob.UpdateData(1.0f, true));
    // The main value -2 is added first and the impact 9 second, with a clamp to 0..255 after each.
    // So 0 goes to 0 and then 9, where a single clamp at the end would give 7; 3 goes to 1 and
    // then 10; 250 goes to 248 and then 257, cut to 255.
    EXPECT_EQ(mob.SumResistance, Resistance(255, 9, 10, 9, 9));
    EXPECT_EQ(mob.NowHP, 503);
}

TEST_F(Mob, ShieldOfTheLastPresentEffectCounts) {
    SkillFact& shielded = Effect(0, 5.0f);
    shielded.SkillSpecs[0].Spec = SkillSpecAddOnEnum::EMSPECA_NONBLOW;
    shielded.SkillSpecs[0].SpecFlag = 0x3;
    mob.UpdateData(0.1f, true);
    EXPECT_EQ(mob.GETHOLDBLOW(), 0x3u);
    // This effect has no shield, yet it sits in a later slot and replaces the 0x3 with 0. The
    // flags of several effects are not combined.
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
    // The rate becomes 1 - 2 = -1, which would turn the defence of 20 into -20. The getter holds
    // it at 1.
    EXPECT_EQ(mob.GETDEFENSE(), 1);
    EXPECT_EQ(mob.SumResistance, Resistance(1, 2, 3, 4, 5));
}

TEST_F(Mob, DamageAndTheHpFloor) {
    mob.NowHP = 25;
    // The return value is the HP actually lost, 25, not the 40 asked for. HP stops at 0, where the
    // unsigned field would otherwise wrap.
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
    // The definition has two attacks, so 2 is the first index past the end. Both the range and the
    // force getter must throw instead of reading beyond the list.
    mob.AttackType = 2;
    EXPECT_THROW(mob.GETATTACKRANGE(), std::out_of_range);
    EXPECT_THROW(mob.GETFORCE_LOW(), std::out_of_range);
    // Out-of-range slots are ignored here, unlike the attack index. There is nothing to compare;
    // an exception from one of these calls would fail the test.
    mob.DISABLESKEFF(14);
    mob.DISABLEBLOW(-1);
    mob.DISABLEBLOW(4);
}

TEST(MobWithoutDefinition, ReadsAreRefusedAndForceIsZero) {
    std::vector<std::string> lines;
    // The sink copies each line into a string, as the view may not outlive the call. SetSink
    // returns the sink it replaces, which is kept so that it can be put back.
    const auto previous = engine::Log::SetSink(
        [&lines](engine::LogLevel, std::string_view text) { lines.emplace_back(text); });
    // CrowData stays null here. The force getters then log a line and return 0, GetName returns
    // nothing, and the update and GETMAXHP throw.
    MobLogic npc;
    npc.InstantiateData();
    EXPECT_EQ(npc.GETFORCE_LOW(), 0);
    EXPECT_EQ(npc.GETFORCE_HIGH(), 0);
    EXPECT_EQ(npc.GetName(), std::nullopt);
    EXPECT_THROW(npc.UpdateData(0.1f, true), std::logic_error);
    EXPECT_THROW(npc.GETMAXHP(), std::logic_error);
    // Put back before the ASSERT below, which returns from the test when it fails. Otherwise the
    // log would keep a sink that refers to the destroyed vector.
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
    // ResetData frees the contents but keeps the containers, so the slots can still be indexed
    // below. CleanUp then empties the containers themselves, after which no slot may be read.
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

// What one client step of a second leaves, as differences from a step without the effect.
struct MobSeen {
    std::int32_t hit = 0, avoid = 0, defense = 0, hp = 0, mp = 0, sp = 0, damage = 0, resist = 0;
    float damageRate = 0.0f, defenseRate = 0.0f;
    // Floats are compared exactly. That works because the rates used here, such as 1.5 - 1.0, have
    // exact binary values.
    bool operator==(const MobSeen&) const = default;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// MobSeen. Without it a mismatch would be printed as raw bytes.
void PrintTo(const MobSeen& s, std::ostream* os) {
    *os << "hit " << s.hit << " avoid " << s.avoid << " defense " << s.defense << " hp " << s.hp
        << " mp " << s.mp << " sp " << s.sp << " damage " << s.damage << " resist " << s.resist
        << " damageRate " << s.damageRate << " defenseRate " << s.defenseRate;
}

MobSeen ObserveStep(MobLogic& mob) {
    // Starting points and carries are set again at each call, so cases can't affect one another; a
    // leftover 0.6 MP would add an extra point in the next case. The values also leave room below
    // the maximums: 0 + 50 + 10 SP stays under 100.
    mob.NowHP = 500;
    mob.NowMP = 100;
    mob.NowSP = 0;
    mob.IncreaseHP = mob.IncreaseMP = mob.IncreaseSP = 0.0f;
    mob.UpdateData(1.0f, true);
    MobSeen s;
    s.hit = mob.GETHIT() - 15;
    s.avoid = mob.GETAVOID() - 10;
    s.defense = mob.GETDEFENSE() - 20;
    // Without effects a second brings 3 HP, 0.6 MP (carried) and 50 SP.
    s.hp = mob.NowHP - 503;
    s.mp = mob.NowMP - 100;
    s.sp = mob.NowSP - 50;
    s.damage = mob.DXDamage;
    // One resistance stands for the five; 1 is its value in the definition.
    s.resist = mob.SumResistance.Fire - 1;
    s.damageRate = mob.DamageRate - 1.0f;
    s.defenseRate = mob.DefenseRate - 1.0f;
    return s;
}

TEST_F(Mob, EachEffectKindReachesItsTarget) {
    using E = SkillEMTypesEnum;
    using A = SkillImpactAddOnEnum;
    struct Case {
        E main;
        float mainVar;
        A impact;
        float impactVar;
        MobSeen seen;
    };
    const auto seen = [](auto set) {
        MobSeen s;
        set(s);
        return s;
    };
    const A none = A::EMIMPACTA_NONE;
    // Cases that test an impact still need some main kind. This one, used with the value 0,
    // changes nothing.
    const E noMain = E::EMFOR_VARHP;
    const Case cases[] = {
        // Main kinds: the regeneration kinds feed the carries by value times the step.
        {E::EMFOR_HP, 10.0f, none, 0, seen([](MobSeen& s) { s.hp = 10; })},
        {E::EMFOR_MP, 10.0f, none, 0, seen([](MobSeen& s) { s.mp = 10; })},
        {E::EMFOR_SP, 10.0f, none, 0, seen([](MobSeen& s) { s.sp = 10; })},
        {E::EMFOR_VARAP, 10.0f, none, 0, seen([](MobSeen& s) { s.hp = s.mp = s.sp = 10; })},
        {E::EMFOR_DEFENSE, 5.7f, none, 0, seen([](MobSeen& s) { s.defense = 5; })},
        {E::EMFOR_VARDEFENSE, 5.7f, none, 0, seen([](MobSeen& s) { s.defense = 5; })},
        {E::EMFOR_HITRATE, 5.7f, none, 0, seen([](MobSeen& s) { s.hit = 5; })},
        {E::EMFOR_AVOIDRATE, 5.7f, none, 0, seen([](MobSeen& s) { s.avoid = 5; })},
        {E::EMFOR_VARDAMAGE, 5.7f, none, 0, seen([](MobSeen& s) { s.damage = 5; })},
        {E::EMFOR_RESIST, 5.7f, none, 0, seen([](MobSeen& s) { s.resist = 5; })},
        // The attack, rate and summon kinds mean nothing to a monster.
        {E::EMFOR_PA, 5.7f, none, 0, MobSeen()},
        {E::EMFOR_HP_RATE, 5.7f, none, 0, MobSeen()},
        {E::EMFOR_SUMMONTIME, 5.7f, none, 0, MobSeen()},
        {E::EMFOR_VARMP, 5.7f, none, 0, MobSeen()},
        {noMain, 0, A::EMIMPACTA_HITRATE, 5.7f, seen([](MobSeen& s) { s.hit = 5; })},
        {noMain, 0, A::EMIMPACTA_AVOIDRATE, 5.7f, seen([](MobSeen& s) { s.avoid = 5; })},
        {noMain, 0, A::EMIMPACTA_DAMAGE, 5.7f, seen([](MobSeen& s) { s.damage = 5; })},
        {noMain, 0, A::EMIMPACTA_DEFENSE, 5.7f, seen([](MobSeen& s) { s.defense = 5; })},
        {noMain, 0, A::EMIMPACTA_VARHP, 10.0f, seen([](MobSeen& s) { s.hp = 10; })},
        {noMain, 0, A::EMIMPACTA_VARMP, 10.0f, seen([](MobSeen& s) { s.mp = 10; })},
        {noMain, 0, A::EMIMPACTA_VARSP, 10.0f, seen([](MobSeen& s) { s.sp = 10; })},
        {noMain, 0, A::EMIMPACTA_VARAP, 10.0f, seen([](MobSeen& s) { s.hp = s.mp = s.sp = 10; })},
        {noMain, 0, A::EMIMPACTA_DAMAGE_RATE, 0.5f, seen([](MobSeen& s) { s.damageRate = 0.5f; })},
        // int(1.5 * 20) = 30
        {noMain, 0, A::EMIMPACTA_DEFENSE_RATE, 0.5f, seen([](MobSeen& s) {
             // The rate shows up twice, as the raw sum and through the defence it scales, where 30
             // - 20 leaves 10.
             s.defenseRate = 0.5f;
             s.defense = 10;
         })},
        {noMain, 0, A::EMIMPACTA_RESIST, 5.7f, seen([](MobSeen& s) { s.resist = 5; })},
        {noMain, 0, A::EMIMPACTA_PA, 5.7f, MobSeen()},
        {noMain, 0, A::EMIMPACTA_MA, 5.7f, MobSeen()},
        {noMain, 0, A::EMIMPACTA_HP_RATE, 0.5f, MobSeen()},
    };
    // Checks the baseline first and stops if it is off, since the cases below would then fail for
    // a reason unrelated to their effect.
    ASSERT_EQ(ObserveStep(mob), MobSeen());
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << ToString(c.main) << " " << ToString(c.impact));
        SkillFact& fact = Effect(9, 10.0f);
        fact.EmType = c.main;
        fact.MVar = c.mainVar;
        fact.SkillImpacts[1].AddOn = c.impact;
        fact.SkillImpacts[1].AddOnVar = c.impactVar;
        EXPECT_EQ(ObserveStep(mob), c.seen);
        // The slot is used again by the next case, and Effect doesn't clear the old type, values
        // or impacts.
        fact.Reset();
    }
}

TEST_F(Mob, EachSpecialEffectReachesItsTarget) {
    using S = SkillSpecAddOnEnum;
    struct Case {
        S spec;
        SpecSeen seen;
    };
    const auto seen = [](auto set) {
        SpecSeen s;
        set(s);
        return s;
    };
    // A default SpecSeen means the effect left no trace. SpecVar1 is 2.5 in each case: most
    // targets show it as it is, while the attack velocity ends at 1 - 2.5 = -1.5.
    const Case cases[] = {
        {S::EMSPECA_MOVEVELO, seen([](SpecSeen& s) { s.skillMove = 2.5f; })},
        {S::EMSPECA_INVISIBLE, seen([](SpecSeen& s) { s.invisible = true; })},
        {S::EMSPECA_RECVISIBLE, seen([](SpecSeen& s) { s.recVisible = true; })},
        {S::EMSPECA_ATTACKVELO, seen([](SpecSeen& s) { s.attackVelocity = -1.5f; })},
        {S::EMSPECA_STUN, seen([](SpecSeen& s) {
             // A stun sets three things at once: the flag, and both the movement and the attack
             // velocity to 0.
             s.stun = true;
             s.stateMove = 0.0f;
             s.attackVelocity = 0.0f;
         })},
        {S::EMSPECA_CURSE, seen([](SpecSeen& s) {
             s.curse = true;
             s.curseDamage = 2.5f;
         })},
        {S::EMSPECA_CHANGE_ATTACK_RANGE, seen([](SpecSeen& s) { s.attackRange = 2.5f; })},
        {S::EMSPECA_PROHIBIT_POTION, seen([](SpecSeen& s) { s.potion = true; })},
        {S::EMSPECA_PROHIBIT_SKILL, seen([](SpecSeen& s) { s.skill = true; })},
        {S::EMSPECA_IGNORE_DAMAGE, seen([](SpecSeen& s) { s.ignore = true; })},
        // The character's pierce, range and delay kinds do nothing here.
        {S::EMSPECA_PIERCE, SpecSeen()},
        {S::EMSPECA_TARRANGE, SpecSeen()},
        {S::EMSPECA_SKILLDELAY, SpecSeen()},
        {S::EMSPECA_CHANGE_APPLY_RANGE, SpecSeen()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(ToString(c.spec));
        SkillFact& fact = Effect(6, 10.0f);
        fact.SkillSpecs[3].Spec = c.spec;
        fact.SkillSpecs[3].SpecVar1 = 2.5f;
        fact.SkillSpecs[3].SpecVar2 = 0.5f;
        mob.UpdateData(0.1f, true);
        // Copies the monster's full set of values rather than the one under test, so an effect
        // that also changes a second value is caught.
        SpecSeen s;
        s.pierce = mob.GETSUM_PIERCE();
        s.targetRange = mob.GETSUM_TARGETRANGE();
        s.skillMove = mob.SkillMove;
        s.attackVelocity = mob.AttackVelocity;
        s.stateDelay = mob.StateDelay;
        s.stateMove = mob.StateMove;
        s.curseDamage = mob.CurseDamage;
        s.attackRange = mob.SumSkillAttackRange;
        s.applyRange = mob.SumSkillApplyRange;
        s.invisible = mob.BInvisible;
        s.recVisible = mob.BRecVisible;
        s.stun = mob.BStateStun;
        s.curse = mob.BCurse;
        s.potion = mob.BProhibitPotion;
        s.skill = mob.BProhibitSkill;
        s.ignore = mob.BIgnoreDamage;
        EXPECT_EQ(s, c.seen);
        fact.Reset();
    }
}

TEST_F(Mob, UpdatePointFloorsCapsAndCarries) {
    struct Case {
        std::uint16_t now;
        float carry;
        std::uint16_t max;
        float amount;
        std::uint16_t floor;
        std::uint16_t nowAfter;
        float carryAfter;
    };
    // The amount joins the carry, whole points move to the value and the fraction stays. In the
    // second row 10 - 2.5 = 7.5 is cut to 7 with -0.5 carried. In the sixth the floor lifts 0 to 1
    // and the maximum of 0 takes it back. The last row must stop at 65535 instead of wrapping
    // round.
    const Case cases[] = {
        {10, 0.5f, 100, 1.25f, 0, 11, 0.75f},  // 1.75: one point, 0.75 carried
        {10, 0.0f, 100, -2.5f, 0, 7, -0.5f},   // int(7.5): the fraction keeps its sign
        {1, 0.0f, 100, -5.0f, 1, 1, 0.0f},     // never below the floor
        {0, 0.0f, 100, 0.0f, 1, 1, 0.0f},      // at 0 the floor raises it
        {95, 0.0f, 100, 10.5f, 0, 100, 0.5f},  // capped, the carry still kept
        {0, 0.0f, 0, 0.0f, 1, 0, 0.0f},        // the cap comes after the floor
        {65535, 0.0f, 65535, 9.0f, 0, 65535, 0.0f},
    };
    for (const Case& c : cases) {
        // UpdatePoint changes both the value and the carry in place, so it works on copies and the
        // const case stays intact for the messages.
        std::uint16_t now = c.now;
        float carry = c.carry;
        MobLogic::UpdatePoint(now, carry, c.max, c.amount, c.floor);
        EXPECT_EQ(now, c.nowAfter) << c.now << " + " << c.carry << " + " << c.amount;
        EXPECT_FLOAT_EQ(carry, c.carryAfter) << c.now << " + " << c.carry << " + " << c.amount;
    }
}

}  // namespace
