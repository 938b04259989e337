// Randomized steps of both rule engines over every kind of effect, impact, special effect and
// state blow, folded into one digest per engine. The digests were taken from the engines before
// their per-step walk was restructured for speed; any change of a result, of the order effects
// act in, or of which slots a step visits changes them.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <memory>
#include <random>

#include "models/definitions/crow.h"
#include "models/rules/mob_logic.h"
#include "tests/models/rules/rules_fixture.h"

namespace rules_test {
namespace {

// FNV-1a over the values it is given.
class Digest {
public:
    // Takes the eight bytes lowest first, whatever the byte order of the machine. Each round works
    // on the hash so far, so the order of the Add calls counts as much as the values. The
    // multiplication wraps at 64 bits, which is well defined for unsigned numbers.
    void Add(std::uint64_t value) {
        for (int byte = 0; byte < 8; ++byte) {
            hash_ ^= (value >> (byte * 8)) & 0xFF;
            hash_ *= 0x100000001B3ull;
        }
    }
    // Hashes the bit pattern, so a result has to match to the last bit. Even 0.0f and -0.0f, which
    // compare equal, give different digests.
    void Add(float value) { Add(static_cast<std::uint64_t>(std::bit_cast<std::uint32_t>(value))); }
    void Add(bool value) { Add(static_cast<std::uint64_t>(value)); }
    // Goes through the unsigned 32-bit type to avoid sign extension: -1 enters as 0xFFFFFFFF
    // followed by four zero bytes.
    void Add(std::int32_t value) {
        Add(static_cast<std::uint64_t>(static_cast<std::uint32_t>(value)));
    }
    void Add(std::uint32_t value) { Add(static_cast<std::uint64_t>(value)); }
    void Add(std::uint16_t value) { Add(static_cast<std::uint64_t>(value)); }
    void Add(const SNativeID& id) {
        Add(id.MainId);
        Add(id.SubId);
    }
    void Add(const Resistance& r) {
        for (std::uint8_t part : {r.Electric, r.Fire, r.Ice, r.Poison, r.Wind})
            Add(static_cast<std::uint64_t>(part));
    }
    void Add(const DamageSpec& d) {
        for (float part :
             {d.psyDamageReduce, d.psyDamageReflection, d.psyDamageReflectionRate,
              d.magicDamageReduce, d.magicDamageReflection, d.magicDamageReflectionRate})
            Add(part);
    }
    void Add(const DefenseSkill& d) {
        Add(d.skillID);
        Add(d.level);
        Add(d.fRate);
        Add(d.isActive);
    }
    void Add(const PAData& p) {
        Add(p.Min);
        Add(p.Max);
    }
    // Empty slots are hashed too, so an effect that lands in another slot changes the digest. Only
    // the id and age of a fact go in; its impacts and specs show through the sums hashed before.
    template <typename Slots>
    void AddSlots(const Slots& facts, const std::vector<StateBlow>& blows) {
        for (std::size_t i = 0; i < facts.size(); ++i) {
            // Read through const access, so hashing cannot count as a write. A container such as
            // SkillFactSlots would mark each slot written to, and the test would then alter what
            // it measures.
            const SkillFact& fact = static_cast<const Slots&>(facts)[i];
            Add(fact.SNativeID);
            Add(fact.Age);
        }
        for (const StateBlow& blow : blows) {
            Add(static_cast<std::uint64_t>(blow.blow));
            Add(blow.age);
        }
    }
    std::uint64_t value() const { return hash_; }

private:
    std::uint64_t hash_ = 0xCBF29CE484222325ull;
};

// Takes remainders of raw mt19937 output instead of using the standard distributions. The standard
// fixes the engine's sequence but leaves the distributions' algorithms to each library, and the
// expected digests need the same draws everywhere.
class Random {
public:
    explicit Random(std::uint32_t seed) : engine_(seed) {}
    // Gives 0 to n - 1; n must not be 0.
    std::uint32_t Below(std::uint32_t n) { return engine_() % n; }
    bool Chance(std::uint32_t percent) { return Below(100) < percent; }
    // Multiples of 1/8 and odd fractions alike, negative ones too.
    float Value(float range) {
        // Maps a draw of 0 to 20000 onto -1 to 1: 0 gives -1, 10000 gives 0 and 20000 gives 1.
        const float unit = static_cast<float>(engine_() % 20001) / 10000.0f - 1.0f;
        // About 30 times in 100 the value is cut toward zero to a multiple of 1/8, which a float
        // holds exactly. With unit 0.3 and range 2, 4.8 is cut to 4 and the result is 0.5 instead
        // of 0.6.
        return Chance(30) ? static_cast<float>(static_cast<int>(unit * range * 8.0f)) / 8.0f
                          : unit * range;
    }

private:
    std::mt19937 engine_;
};

// The number of draws varies, since an impact or spec left at none skips the draw of its kind.
// Adding, removing or reordering a draw shifts all later ones and so changes the expected digests.
SkillFact RandomFact(Random& random) {
    SkillFact fact;
    // One draw after the other: the order of a call's arguments is the compiler's.
    const auto mainId = static_cast<std::uint16_t>(random.Below(50));
    const auto subId = static_cast<std::uint16_t>(random.Below(10));
    fact.SNativeID = SNativeID(mainId, subId);
    // Value gives -1.5 to 1.5, so the age lies between -1 and 2 and can start out negative.
    fact.Age = random.Value(1.5f) + 0.5f;
    fact.EmType = static_cast<SkillEMTypesEnum>(random.Below(32));
    fact.MVar = random.Value(30.0f);
    for (SkillFactImpacts& impact : fact.SkillImpacts) {
        impact.AddOn = random.Chance(50) ? SkillImpactAddOnEnum::EMIMPACTA_NONE
                                         : static_cast<SkillImpactAddOnEnum>(random.Below(24));
        // Resistance additions range up to 300 either way, more than a byte can hold; the other
        // kinds stay within 8.
        impact.AddOnVar =
            random.Value(impact.AddOn == SkillImpactAddOnEnum::EMIMPACTA_RESIST ? 300.0f : 8.0f);
    }
    for (SkillFactSpecs& spec : fact.SkillSpecs) {
        spec.Spec = random.Chance(50) ? SkillSpecAddOnEnum::EMSPECA_NULL
                                      : static_cast<SkillSpecAddOnEnum>(random.Below(61));
        spec.SpecFlag = random.Below(5);
        spec.SpecVar1 = random.Value(2.0f);
        spec.SpecVar2 = random.Value(2.0f);
        spec.SNativeID = SNativeID(static_cast<std::uint16_t>(random.Below(9)), 1);
    }
    return fact;
}

StateBlow RandomBlow(Random& random) {
    StateBlow blow;
    blow.blow = static_cast<StateBlowEnum>(random.Below(9));
    // Lies between -0.7 and 1.3, so some blows start with a negative age too.
    blow.age = random.Value(1.0f) + 0.3f;
    blow.stateVar1 = random.Value(1.0f);
    blow.stateVar2 = random.Value(40.0f);
    return blow;
}

// Between steps the world writes new effects and blows into slots and ends others.
template <typename Engine>
void ChangeSlots(Engine& engine, Random& random) {
    // Makes zero to three changes, and two of them may hit the same slot, where the later one
    // stands.
    const auto changes = random.Below(4);
    for (std::uint32_t i = 0; i < changes; ++i) {
        const auto slot = random.Below(static_cast<std::uint32_t>(engine.SkillFact.size()));
        // Half of the changes write a new effect, a quarter end one, and a quarter write or end a
        // blow.
        switch (random.Below(4)) {
            case 0:
            case 1:
                engine.SkillFact[slot] = RandomFact(random);
                break;
            case 2:
                // Ends the effect through the engine's own call, so whatever that call does
                // besides is covered by the digest as well.
                engine.DISABLESKEFF(static_cast<std::int32_t>(slot));
                break;
            default: {
                const auto blow =
                    random.Below(static_cast<std::uint32_t>(engine.StateBlows.size()));
                if (random.Chance(50))
                    engine.StateBlows[blow] = RandomBlow(random);
                else
                    engine.DISABLEBLOW(static_cast<std::int32_t>(blow));
                break;
            }
        }
    }
}

// The order of these calls is part of the expected number. Adding, dropping or moving a field
// changes the digest even if the engine behaves as before.
void AddMob(Digest& digest, const MobLogic& mob) {
    digest.Add(mob.SumHit);
    digest.Add(mob.SumAvoid);
    digest.Add(mob.SumDefense);
    digest.Add(mob.DXDamage);
    digest.Add(mob.SumPierce);
    digest.Add(mob.SumTargetRange);
    digest.Add(mob.SumSkillAttackRange);
    digest.Add(mob.SumSkillApplyRange);
    digest.Add(mob.SumResistance);
    digest.Add(mob.AttackVelocity);
    digest.Add(mob.SkillMove);
    digest.Add(mob.StateMove);
    digest.Add(mob.StateDamage);
    digest.Add(mob.StateDelay);
    digest.Add(mob.DamageRate);
    digest.Add(mob.DefenseRate);
    digest.Add(mob.DamageSpec);
    digest.Add(mob.DefenseSkill);
    digest.Add(mob.HoldBlow);
    digest.Add(mob.CurseDamage);
    for (bool flag : {mob.BRecVisible, mob.BInvisible, mob.BStateStun, mob.BStatePant,
                      mob.BIgnoreDamage, mob.BCurse, mob.BProhibitSkill, mob.BProhibitPotion})
        digest.Add(flag);
    digest.Add(mob.NowHP);
    digest.Add(mob.NowMP);
    digest.Add(mob.NowSP);
    digest.Add(mob.IncreaseHP);
    digest.Add(mob.IncreaseMP);
    digest.Add(mob.IncreaseSP);
    digest.AddSlots(mob.SkillFact, mob.StateBlows);
}

// The same rule holds here: the list of fields and its order are fixed by the expected digest.
void AddCharacter(Digest& digest, const TestEngine& engine) {
    digest.Add(engine.SumHit);
    digest.Add(engine.SumAvoid);
    digest.Add(engine.DefenseSkill);
    digest.Add(engine.DamageSkill);
    digest.Add(engine.DamagePhysics);
    digest.Add(engine.SumPierce);
    digest.Add(engine.SumTargetRange);
    digest.Add(engine.SumSkillAttackRange);
    digest.Add(engine.SumSkillApplyRange);
    digest.Add(engine.SumResistanceSkill);
    digest.Add(engine.SumPA);
    digest.Add(engine.SumSA);
    digest.Add(engine.SumMA);
    digest.Add(engine.AttackVelocity);
    digest.Add(engine.SkillMove);
    digest.Add(engine.SkillDelay);
    digest.Add(engine.StateMove);
    digest.Add(engine.StateDamage);
    digest.Add(engine.StateDelay);
    digest.Add(engine.DamageRate);
    digest.Add(engine.DefenseRate);
    digest.Add(engine.DamageSpec);
    digest.Add(engine.SDefenseSkill);
    digest.Add(engine.HoldBlow);
    digest.Add(engine.CurseDamage);
    digest.Add(engine.HPRate);
    digest.Add(engine.MPRate);
    digest.Add(engine.SPRate);
    digest.Add(engine.SummonTime);
    digest.Add(engine.SumAttackRange);
    for (bool flag : {engine.StateBlow, engine.IsStatePant, engine.IsStateStun, engine.IsInvisible,
                      engine.IsRecInvisible, engine.IsIgnoreDamage, engine.IsCurse,
                      engine.IsProhibitSkill, engine.IsProhibitPotion})
        digest.Add(flag);
    // A character's HP, MP and SP are read from its bound record, whereas a mob keeps them in the
    // engine itself.
    digest.Add(engine.CharData->SHP);
    digest.Add(engine.CharData->SMP);
    digest.Add(engine.CharData->SSP);
    digest.Add(engine.IncreaseHP);
    digest.Add(engine.IncreaseMP);
    digest.Add(engine.IncreaseSP);
    digest.Add(engine.IncreaseRateMP);
    digest.AddSlots(engine.SkillFact, engine.StateBlows);
}

// 300 cases of five steps make 1500 hashed states for each engine.
constexpr int kCases = 300;
constexpr int kSteps = 5;

TEST(StepDigest, MonsterStepsGiveTheResultsTheyAlwaysGave) {
    Random random(20261229);
    Digest digest;
    for (int c = 0; c < kCases; ++c) {
        auto crow = std::make_shared<Crow>();
        // Adding 1 keeps Hp between 1 and 60000. It is the bound for drawing NowHP further down,
        // and a remainder by zero is undefined.
        crow->Hp = static_cast<std::uint16_t>(random.Below(60000) + 1);
        crow->Mp = static_cast<std::uint16_t>(random.Below(3000));
        crow->Sp = static_cast<std::uint16_t>(random.Below(3000));
        crow->Defense = static_cast<std::int32_t>(random.Below(200));
        crow->HitRate = static_cast<std::int32_t>(random.Below(200));
        crow->AvoidRate = static_cast<std::int32_t>(random.Below(200));
        // Only the first part is drawn. The fixed ones include 0 and 250, close to both ends of a
        // byte, so resistance effects can press against either limit.
        crow->Resistance = Resistance(static_cast<std::uint8_t>(random.Below(256)), 20, 250, 0, 3);
        crow->Invisible = random.Chance(10);
        crow->DetectInvisible = random.Chance(10);
        MobLogic mob;
        // The definition has to be in place before the two calls that set up the mob from it.
        mob.CrowData = crow;
        mob.InstantiateData();
        mob.InitializeData();
        // Set after the initialization, which therefore cannot overwrite it. The mob starts below
        // full HP, possibly at 0.
        mob.NowHP = static_cast<std::uint16_t>(random.Below(crow->Hp));
        // The right side of an assignment is evaluated first since C++17, so the fact is drawn
        // before its slot number. Moving the slot into a variable ahead of it would swap the draws
        // and change the digest.
        for (std::uint32_t i = random.Below(6); i > 0; --i)
            mob.SkillFact[random.Below(14)] = RandomFact(random);
        for (std::uint32_t i = random.Below(4); i > 0; --i)
            mob.StateBlows[random.Below(4)] = RandomBlow(random);
        // Drawn once, so all five steps of a case run with the same setting.
        const bool client = random.Chance(50);
        for (int step = 0; step < kSteps; ++step) {
            // The time step lies between 0.05 and 0.45, so it is always positive.
            mob.UpdateData(0.05f + random.Value(0.2f) + 0.2f, client);
            AddMob(digest, mob);
            // Comes after the hashing, so its changes show in the next step. After the fifth step
            // they are not hashed, but their draws still move the random sequence on for the next
            // case.
            ChangeSlots(mob, random);
        }
    }
    // One number covers the whole run, so a mismatch does not say which case differs. To find it,
    // print digest.value() after each case in a working and a changed build and look for the first
    // difference.
    EXPECT_EQ(digest.value(), 11928914309106562567u);
}

TEST(StepDigest, CharacterStepsGiveTheResultsTheyAlwaysGave) {
    Random random(1229);
    Digest digest;
    const CharacterClassEnum classes[] = {CharacterClassEnum::BrawlerMale,
                                          CharacterClassEnum::SwordsmanFemale,
                                          CharacterClassEnum::ArcherFemale};
    for (int c = 0; c < kCases; ++c) {
        TestEngine engine;
        Bind(engine, classes[random.Below(3)]);
        // Both weapons are defined in each case; the switch below equips one of them or leaves the
        // hand empty.
        engine.AddItem(SNativeID(2, 2), ItemTypeEnum::Sword, ItemAttackType::Sword).damage =
            PAData(12, 18);
        engine.AddItem(SNativeID(3, 3), ItemTypeEnum::Bow, ItemAttackType::Bow).damage =
            PAData(7, 30);
        switch (random.Below(3)) {
            case 0:
                engine.Equip(SimpleSlotEnum::RightHand, SNativeID(2, 2));
                break;
            case 1:
                engine.Equip(SimpleSlotEnum::RightHand, SNativeID(3, 3));
                break;
            default:
                break;
        }
        // Has to follow Equip, because the sums take in a weapon only when they are recomputed.
        engine.InitializeData(true, false, 1.0f, false);
        // The added 1 makes the maximum itself a possible draw and keeps the bound above 0.
        engine.CharData->SHP.Min = static_cast<std::uint16_t>(random.Below(engine.GETMAXHP() + 1u));
        for (std::uint32_t i = random.Below(6); i > 0; --i)
            engine.SkillFact[random.Below(14)] = RandomFact(random);
        for (std::uint32_t i = random.Below(4); i > 0; --i)
            engine.StateBlows[random.Below(4)] = RandomBlow(random);
        const bool client = random.Chance(50);
        for (int step = 0; step < kSteps; ++step) {
            engine.UpdateData(0.05f + random.Value(0.2f) + 0.2f, 1.0f, client);
            AddCharacter(digest, engine);
            ChangeSlots(engine, random);
        }
    }
    EXPECT_EQ(digest.value(), 5621103376370652314u);
}

}  // namespace
}  // namespace rules_test
