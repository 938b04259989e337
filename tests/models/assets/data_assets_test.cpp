/*
 * Checks how game data assets become the records and lookups used at run time. The conversion
 * tests fill an asset with telltale values, pass it through DataAssetConverter and compare the
 * result field by field, including fields that stay at their defaults. The scene tests build game
 * objects instead: a holder wakes, converts its asset once and publishes itself as the static
 * instance, then plays effects on request. These tests share engine state such as registered
 * templates, the tagged effect page and the time scale, so the order of setup, wake and stepping
 * matters within a test.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/game_object.h"
#include "engine/core/resources.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/math/mathf.h"
#include "engine/math/quaternion.h"
#include "engine/testing/log_capture.h"
#include "engine/testing/stepper.h"
#include "models/assets/crow_scrpt_table.h"
#include "models/assets/data_asset_converter.h"
#include "models/assets/default_charset.h"
#include "models/assets/effect_list.h"
#include "models/assets/experience_table.h"
#include "models/assets/mob_npc_database_object.h"

namespace {

using namespace ZOR::Mobile::GameModels;
using ZOR::Mobile::Enumerators::CharacterClassEnum;

// Builds a new asset on each call, so a test may edit its copy freely. The maximum level of 3 sets
// the rule the other helpers must respect: an experience table needs at least three entries or the
// conversion throws.
std::shared_ptr<DefaultCharsetObject> ConstantsAsset() {
    auto a = std::make_shared<DefaultCharsetObject>();
    a->schoolName00 = "North";
    a->startMap00 = SNativeID(2, 0);
    a->startGate00 = 255;
    a->maxLevel = 3;
    a->maxStatsP = 400;
    // The converter does not carry this field, nor itemDropScale and useGradeNum below. They get
    // values other than their defaults here so that an accidental copy would show up in the
    // record.
    a->maxItemHold = 50;
    a->itemDropScale = 2;
    a->maxItemAge = 60;
    a->lowSPDamage = 0.25f;
    a->lowSPHitDrop = 0.75f;
    a->levelStatsPoint = 5;
    a->useGradeNum = {1, 2, 3};
    // A decoy: the record takes its table from the ExperienceTable component, so a 9 in EXPTable
    // would mean the wrong source was read.
    a->expTable = {9, 9, 9};
    SPlayerKill row;
    row.Name = "Villain";
    row.PKPoint = 30;
    a->sPlayerKill = {row};
    CharsetObject archer;
    archer.emClass = CharacterClassEnum::ArcherFemale;
    archer.hair = 200;
    archer.startGate = 250;
    archer.money = 12.5;
    archer.CharConstant.WalkVelocity = 3.5f;
    archer.item = {SNativeID(1, 2)};
    archer.quest = {4};
    archer.startPos = {1, 2, 3};
    CharsetObject brawler;
    brawler.emClass = CharacterClassEnum::BrawlerMale;
    // The lists differ in length, two here, one in classInit2 and none in classInit1, so a list
    // sent to the wrong slot changes a size that the conversion test checks.
    a->classInit0 = {archer, brawler};
    a->classInit2 = {brawler};
    // Level-up and rebirth share one path, which lets a test register a single template and still
    // play the respawn effect.
    a->psLEVELUP_EFFECT = "Effects/LevelUp";
    a->psREBIRTH_EFFECT = "Effects/LevelUp";
    a->psTARGET_EFFECT = "Effects/Target";
    return a;
}

std::shared_ptr<ExperienceTableObject> ExpAsset(std::vector<std::int64_t> table) {
    auto e = std::make_shared<ExperienceTableObject>();
    e->expTable = std::move(table);
    return e;
}

class HolderTest : public ::testing::Test {
protected:
    // Drives the engine's frames. A destroyed object goes away during a step, so tests that expect
    // a removal call Step or StepSeconds before they look.
    engine::testing::Stepper stepper;

    // The holders' object as a scene would carry it: both set before they wake.
    DefaultCharset* MakeHolders(const char* name, std::vector<std::int64_t> exp = {1, 2, 3}) {
        auto* go = engine::GameObject::Create(name);
        // Keeps the components asleep while their pointers are filled in. The conversion runs on
        // wake and reads both the constants and the table, so waking earlier would find them
        // unset.
        go->SetActive(false);
        go->AddComponent<ExperienceTable>()->database = ExpAsset(std::move(exp));
        auto* holder = go->AddComponent<DefaultCharset>();
        holder->defaultCharset = ConstantsAsset();
        // The holder wakes inside this call. When it returns, defaultCharset2 is either built or,
        // if the conversion failed, left empty, and no step is needed to see which.
        go->SetActive(true);
        return holder;
    }
};

TEST_F(HolderTest, ConversionCopiesWhatTheRecordCarries) {
    auto* go = engine::GameObject::Create("Holders");
    auto* table = go->AddComponent<ExperienceTable>();
    table->database = ExpAsset({100, 200, 300, 400});
    const auto asset = ConstantsAsset();
    // The converter takes plain pointers, so a missing asset can be passed as null, and it returns
    // the record by value. The asset and the component stay owned by the test.
    const DefaultCharSet r = DataAssetConverter::ConvertToDefaultCharSet(asset.get(), table);
    EXPECT_EQ(r.SchoolName00, "North");
    EXPECT_EQ(r.StartMap00, SNativeID(2, 0));
    EXPECT_EQ(r.StartGate00, 255);
    EXPECT_EQ(r.MaxLevel, 3);
    EXPECT_EQ(r.MaxStatsP, 400);
    // The asset holds 50 here, 2 for the drop scale and three grade numbers. The record keeps its
    // own defaults for these three.
    EXPECT_EQ(r.MaxItemHold, 0);
    EXPECT_EQ(r.ItemDropScale, 0);
    EXPECT_TRUE(r.UseGradeNum.empty());
    EXPECT_EQ(r.MaxItemAge, 60);
    EXPECT_EQ(r.LowSPDamage, 0.25f);
    EXPECT_EQ(r.LowSPHitDrop, 0.75f);
    EXPECT_EQ(r.LevelStatsPoint, 5);
    ASSERT_EQ(r.SPlayerKill.size(), 1u);
    EXPECT_EQ(r.SPlayerKill[0].Name, "Villain");
    // Four entries pass although the maximum level is 3. A table longer than needed is accepted
    // and copied whole, not cut to the level.
    EXPECT_EQ(r.EXPTable, std::vector<std::int64_t>({100, 200, 300, 400}));
    // Changes the source after the conversion. The record still reads 100, which shows that it
    // owns a copy of the table and does not follow later edits to the asset.
    table->database->expTable[0] = 7;
    EXPECT_EQ(r.EXPTable[0], 100);

    ASSERT_EQ(r.ClassInit0.size(), 2u);
    // classInit1 was not filled, and an empty list converts to an empty list without an error.
    EXPECT_TRUE(r.ClassInit1.empty());
    ASSERT_EQ(r.ClassInit2.size(), 1u);
    const CharacterSetDatum& d = r.ClassInit0[0];
    EXPECT_EQ(d.EmClass, CharacterClassEnum::ArcherFemale);
    EXPECT_EQ(d.Hair, 200);
    EXPECT_EQ(d.StartGate, 250);
    EXPECT_EQ(d.Money, 12.5);
    EXPECT_EQ(d.CharConstant.WalkVelocity, 3.5f);
    EXPECT_EQ(d.Item, std::vector<SNativeID>({SNativeID(1, 2)}));
    EXPECT_EQ(d.Quest, std::vector<std::int32_t>({4}));
    EXPECT_EQ(r.ClassInit0[1].EmClass, CharacterClassEnum::BrawlerMale);
}

// Each field gets its own value, so a field copied into its neighbour shows.
TEST_F(HolderTest, ConversionSendsEveryNumberToItsNamesake) {
    using A = DefaultCharsetObject;
    using R = DefaultCharSet;
    // Pairs a float of the asset with its counterpart in the record through member pointers, so
    // two short loops can fill and check the whole table. A row with copied set to false expects
    // the record to stay at 0 although the asset has a value. A new float field needs one row
    // here.
    struct FloatCase {
        float A::*from;
        float R::*to;
        bool copied;
    } floats[] = {
        {&A::bodyRadius, &R::BodyRadius, true},
        {&A::mobTracing, &R::MobTracing, true},
        {&A::hPIncreasePer, &R::HPIncreasePer, true},
        {&A::mPIncreasePer, &R::MPIncreasePer, true},
        {&A::sPIncreasePer, &R::SPIncreasePer, true},
        {&A::hPIncrease, &R::HPIncrease, true},
        {&A::mPIncrease, &R::MPIncrease, true},
        {&A::sPIncrease, &R::SPIncrease, true},
        {&A::reactValidScale, &R::ReactValidScale, true},
        {&A::lowSeedDamage, &R::LowSeedDamage, true},
        {&A::damageDecRate, &R::DamageDecRate, true},
        {&A::damageGradeK, &R::DamageGradeK, true},
        {&A::lowSPDamage, &R::LowSPDamage, true},
        {&A::lowSPHitDrop, &R::LowSPHitDrop, true},
        {&A::pkPointDecreasePhy, &R::PkPointDecreasePhy, true},
        {&A::pkPointDecreaseMagic, &R::PkPointDecreaseMagic, true},
        {&A::recExpRate, &R::RecExpRate, true},
        {&A::expScale, &R::ExpScale, true},
        {&A::killExpRate, &R::KillExpRate, true},
        {&A::confrontSchoolExpScale, &R::ConfrontSchoolExpScale, true},
        {&A::resistG, &R::ResistG, true},
        {&A::resistPhysicG, &R::ResistPhysicG, true},
        {&A::crushBlowRange, &R::CrushBlowRange, true},
        {&A::moneyDropScale, &R::MoneyDropScale, false},
        {&A::itemDropScale, &R::ItemDropScale, false},
        {&A::itemDropLowerScale, &R::ItemDropLowerScale, false},
        {&A::moneyLuckRate, &R::MoneyLuckRate, false},
    };
    auto asset = ConstantsAsset();
    float next = 1.5f;
    // Hands out 1.5, 2.5, 3.5 and so on in table order, so mobTracing gets 2.5 and moneyLuckRate,
    // the 27th row, gets 27.5. Halves of this size are exact in a float, which allows comparison
    // without a tolerance. The loop also overwrites lowSPDamage and the other floats that
    // ConstantsAsset had set.
    for (const FloatCase& c : floats)
        (*asset).*c.from = next++;
    asset->startGate01 = 201;
    asset->startGate02 = 202;
    asset->startMap01 = SNativeID(5, 1);
    asset->startMap02 = SNativeID(5, 2);
    asset->schoolName01 = "East";
    asset->schoolName02 = "West";
    asset->partyToOtherSchool = true;
    asset->maxLevel = 3;
    // Above 32767, so passing through a signed 16-bit field would turn it negative. The attack
    // range below tests the same edge.
    asset->maxStatsP = 65000;
    asset->maxItemAge = 61;
    asset->maxAttackRangeShort = 65001;
    asset->maxMobTracking = 62;
    asset->criticalMax = -63;
    asset->criticalDamage = 64;
    asset->basicDisSP = -65;
    asset->levelStatsPoint = 66;
    asset->levelSkillPoint = 67;
    // Larger than 2147483647, the top of a signed 32-bit integer, so this value survives only if
    // the path stays unsigned or wider.
    asset->crushingBlowMax = 4000000000u;
    asset->crushingBlowDamage = 69;
    // From here to fGradeRate, partyToOtherSchool aside, the values are set but expected to be
    // absent from the record: zero, false or empty.
    asset->gradeMax = 70;
    asset->gradeMaxRegi = 71;
    asset->damageGrade = 72;
    asset->resistancFireGrade = 73;
    asset->enchantTerminateItem = true;
    asset->stateBlowLevelList = {1, 2};
    asset->fGradeRate = {0.5f};

    auto* go = engine::GameObject::Create("Holders");
    auto* table = go->AddComponent<ExperienceTable>();
    // Three entries for a maximum level of 3 is the shortest table the converter accepts.
    table->database = ExpAsset({1, 2, 3});
    const R r = DataAssetConverter::ConvertToDefaultCharSet(asset.get(), table);
    // The check must start from the same number and walk the same order as the fill, otherwise the
    // rows are compared with their neighbours' values.
    next = 1.5f;
    for (const FloatCase& c : floats) {
        // The message prints the number given to the asset, which identifies the row: 4.5 is the
        // fourth one, mPIncreasePer.
        EXPECT_EQ(r.*c.to, c.copied ? next : 0.0f) << "asset value " << next;
        ++next;
    }
    // Widening to 64 bits lets 4000000000 and -65 sit in one column without a sign or range
    // problem. Flags become 0 or 1, and lists are represented by their size.
    struct WholeCase {
        const char* name;
        std::int64_t got, want;
    } wholes[] = {
        {"StartGate01", r.StartGate01, 201},
        {"StartGate02", r.StartGate02, 202},
        {"MaxLevel", r.MaxLevel, 3},
        {"MaxStatsP", r.MaxStatsP, 65000},
        {"MaxItemAge", r.MaxItemAge, 61},
        {"MaxAttackRangeShort", r.MaxAttackRangeShort, 65001},
        {"MaxMobTracking", r.MaxMobTracking, 62},
        {"CriticalMax", r.CriticalMax, -63},
        {"CriticalDamage", r.CriticalDamage, 64},
        {"BasicDisSP", r.BasicDisSP, -65},
        {"LevelStatsPoint", r.LevelStatsPoint, 66},
        {"LevelSkillPoint", r.LevelSkillPoint, 67},
        {"CrushingBlowMax", r.CrushingBlowMax, 4000000000},
        {"CrushingBlowDamage", r.CrushingBlowDamage, 69},
        {"GradeMax", r.GradeMax, 0},
        {"GradeMaxRegi", r.GradeMaxRegi, 0},
        {"DamageGrade", r.DamageGrade, 0},
        {"ResistancFireGrade", r.ResistancFireGrade, 0},
        {"EnchantTerminateItem", r.EnchantTerminateItem, 0},
        {"StateBlowLevelList", static_cast<std::int64_t>(r.StateBlowLevelList.size()), 0},
        {"FGradeRate", static_cast<std::int64_t>(r.FGradeRate.size()), 0},
        {"PartyToOtherSchool", r.PartyToOtherSchool, 1},
        {"ClubToOtherSchool", r.ClubToOtherSchool, 0},
    };
    for (const WholeCase& c : wholes)
        EXPECT_EQ(c.got, c.want) << c.name;
    EXPECT_EQ(r.StartMap01, SNativeID(5, 1));
    EXPECT_EQ(r.StartMap02, SNativeID(5, 2));
    EXPECT_EQ(r.SchoolName01, "East");
    EXPECT_EQ(r.SchoolName02, "West");
}

// A failure is an exception, so the caller gets no half-filled record. The rows cover a missing
// constants asset, a missing component, a component without a database, and a table that is too
// short.
TEST_F(HolderTest, ConversionFailsWholeWithoutItsAssets) {
    auto* go = engine::GameObject::Create("Holders");
    auto* table = go->AddComponent<ExperienceTable>();
    const auto asset = ConstantsAsset();
    // A row carries both the component pointer to pass and the database to hang on the component.
    // This separates a null component from a component whose database is null, and both give the
    // same message.
    struct Case {
        const DefaultCharsetObject* constants;
        const ExperienceTable* exp;
        std::shared_ptr<ExperienceTableObject> table;
        const char* message;
    } cases[] = {
        {nullptr, table, ExpAsset({1, 2, 3}), "constants asset is missing"},
        {asset.get(), nullptr, nullptr, "experience table asset is missing"},
        {asset.get(), table, nullptr, "experience table asset is missing"},
        {asset.get(), table, ExpAsset({1, 2}), "holds 2 entries but the maximum level 3"},
    };
    for (const Case& c : cases) {
        // Set anew for each row, because the component is shared and would otherwise keep the
        // database of the row before.
        table->database = c.table;
        try {
            DataAssetConverter::ConvertToDefaultCharSet(c.constants, c.exp);
            // Reached only when nothing was thrown. An exception of another type is not caught
            // below and fails the test as well.
            ADD_FAILURE() << c.message;
        } catch (const std::invalid_argument& e) {
            // Looks for a part of the text, so the wording around it may change. The numbers in
            // the last row, 2 entries against level 3, must appear.
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
}

// Needs no fixture, since the conversion works on a plain definition passed by reference and
// touches no scene object. As with the constants, some fields that are set here are expected to
// stay at their defaults.
TEST(DataAssetConverter, CrowFromTheDefinition) {
    MobNpcObject m;
    m.data = {12, 3};
    m.Name = "Goblin";
    m.crowType = ZOR::Mobile::Enumerators::CrowType::CROWMOB;
    m.bossMob = true;
    m.genNotice = true;
    m.invisible = true;
    m.hpRecovery = 0.1f;
    m.level = 200;
    m.defense = 65535;
    m.bonusCp = 40000;
    m.walkSpeed = 9;
    m.dropoutTime = 7;
    // Two attacks with only the second one filled: the converted list must keep both its length
    // and its order for index 1 to read 33.
    m.crowAttack.resize(2);
    m.crowAttack[1].AttackRange = 33;
    m.skill = SNativeID(4, 5);
    m.skillLevel = 2;
    m.resistance.Fire = 9;
    m.genItem = std::make_shared<ZOR::Mobile::GameEntitiesDTM::GenItemObject>();
    const Crow c = DataAssetConverter::ConvertToCrow(m);
    EXPECT_EQ(c.Data, SNativeID(12, 3));
    EXPECT_EQ(c.ToString(), "Goblin (12/3)");
    EXPECT_EQ(c.CrowType, ZOR::Mobile::Enumerators::CrowType::CROWMOB);
    EXPECT_FALSE(c.BossMob);
    EXPECT_FALSE(c.GenNotice);
    EXPECT_TRUE(c.Invisible);
    // The definition stores a float and the crow a double. Widening 0.1f gives about 0.1000000015,
    // which is not the double 0.1, so the value must be widened as it is and not rounded back to a
    // decimal.
    EXPECT_EQ(c.HpRecovery, static_cast<double>(0.1f));
    EXPECT_NE(c.HpRecovery, 0.1);
    EXPECT_EQ(c.Level, 200);
    EXPECT_EQ(c.Defense, 65535);
    EXPECT_EQ(c.BonusCp, 40000);
    EXPECT_EQ(c.WalkSpeed, 9);
    EXPECT_EQ(c.DropoutTime, 7);
    ASSERT_EQ(c.CrowAttack.size(), 2u);
    EXPECT_EQ(c.CrowAttack[1].AttackRange, 33);
    EXPECT_EQ(c.Skill, SNativeID(4, 5));
    EXPECT_EQ(c.SkillLevel, 2);
    EXPECT_EQ(c.Resistance.Fire, 9);
    // The definition had a genItem, but the crow comes out without one. Code that needs the
    // generated item cannot get it from this record.
    EXPECT_FALSE(c.GenItem);
    EXPECT_FALSE(c.QGenItem);
    EXPECT_TRUE(c.CrowSale.empty());
}

TEST(DataAssetConverter, CrowNumbersGoToTheirNamesakes) {
    MobNpcObject m;
    m.hp = 101;
    m.mp = 102;
    m.sp = 103;
    m.hpRecovery = 0.5f;
    m.mpRecovery = 1.5f;
    m.spRecovery = 2.5f;
    m.avoidRate = 104;
    m.hitRate = 105;
    m.viewRange = 106;
    // The largest unsigned 16-bit value, which a signed field of that width would turn into -1.
    // moneyLuckMaxNum below uses 65534 so that the two cannot be mistaken for each other.
    m.genTime = 65535;
    m.bonusExp = 3.5f;
    m.bodyRadius = 4.5f;
    m.runSpeed = 107;
    m.moneyValue = 108;
    m.moneyRate = 109;
    m.moneyLuckRate = 110;
    m.moneyLuckMaxNum = 65534;
    m.run = true;
    m.afterDeathNobody = true;
    // noticeDefeat stays false while this one is true, so a mix-up between the two similar names
    // fails one of the checks.
    m.noticeDefeat2 = true;
    m.hideName = true;
    m.crowPattern.resize(3);
    const Crow c = DataAssetConverter::ConvertToCrow(m);
    // A double holds these integers and halves exactly, so one column serves them all. The
    // explicit double(...) is needed because brace initialisation rejects a narrowing conversion
    // from an integer variable.
    struct Case {
        const char* name;
        double got, want;
    } cases[] = {
        {"Hp", double(c.Hp), 101},
        {"Mp", double(c.Mp), 102},
        {"Sp", double(c.Sp), 103},
        {"HpRecovery", c.HpRecovery, 0.5},
        {"MpRecovery", c.MpRecovery, 1.5},
        {"SpRecovery", c.SpRecovery, 2.5},
        {"AvoidRate", double(c.AvoidRate), 104},
        {"HitRate", double(c.HitRate), 105},
        {"ViewRange", double(c.ViewRange), 106},
        {"GenTime", double(c.GenTime), 65535},
        {"BonusExp", c.BonusExp, 3.5},
        {"BodyRadius", double(c.BodyRadius), 4.5},
        {"RunSpeed", double(c.RunSpeed), 107},
        {"MoneyValue", double(c.MoneyValue), 108},
        {"MoneyRate", double(c.MoneyRate), 109},
        {"MoneyLuckRate", double(c.MoneyLuckRate), 110},
        {"MoneyLuckMaxNum", double(c.MoneyLuckMaxNum), 65534},
        {"WalkSpeed", double(c.WalkSpeed), 0},
        {"Run", double(c.Run), 1},
        {"AutoDropout", double(c.AutoDropout), 0},
        {"AfterDeathNobody", double(c.AfterDeathNobody), 1},
        {"NoticeDefeat", double(c.NoticeDefeat), 0},
        {"NoticeDefeat2", double(c.NoticeDefeat2), 1},
        {"HideName", double(c.HideName), 1},
        {"IgnoreShock", double(c.IgnoreShock), 0},
        {"CrowPattern", double(c.CrowPattern.size()), 3},
    };
    for (const Case& k : cases)
        EXPECT_EQ(k.got, k.want) << k.name;
}

// Waking a second holder must not replace the published instance or its record. The tables differ,
// so the surviving record shows which holder it came from.
TEST_F(HolderTest, FirstConstantsHolderStays) {
    auto* first = MakeHolders("First", {1, 2, 3});
    auto* second = MakeHolders("Second", {5, 5, 5});
    // Taken before the step, because the second object is removed during it and the raw pointer
    // must not be used afterwards. The Ref turns false once its object is gone.
    engine::Ref<engine::GameObject> secondObject(&second->gameObject());
    stepper.Step();
    EXPECT_EQ(DefaultCharset::instance.get(), first);
    EXPECT_EQ(first->defaultCharset2->EXPTable, std::vector<std::int64_t>({1, 2, 3}));
    EXPECT_FALSE(secondObject);
}

// No step is made here: the record and the instance are already in place when MakeHolders returns.
TEST_F(HolderTest, HolderBuildsTheRecordOnWake) {
    auto* holder = MakeHolders("Holders", {10, 20, 30});
    ASSERT_TRUE(holder->defaultCharset2);
    EXPECT_EQ(holder->defaultCharset2->EXPTable, std::vector<std::int64_t>({10, 20, 30}));
    EXPECT_EQ(DefaultCharset::instance.get(), holder);
}

TEST_F(HolderTest, ShortTableLeavesTheRecordUnbuiltWithALogLine) {
    // Must exist before the holder is made, since the line is logged while the holder wakes.
    engine::testing::LogCapture log;
    auto* broken = MakeHolders("Broken", {1});
    // The converter's exception does not leave the wake-up. The holder still becomes the instance
    // but has no record, so users of the instance must check defaultCharset2 before reading it.
    EXPECT_EQ(DefaultCharset::instance.get(), broken);
    EXPECT_FALSE(broken->defaultCharset2);
    EXPECT_TRUE(log.Contains("holds 1 entries but the maximum level 3"));
}

TEST_F(HolderTest, EffectsLiveFiveSecondsOfGameTime) {
    engine::Resources::RegisterTemplate("Effects/LevelUp",
                                        engine::ObjectTemplate("LevelUp", nullptr));
    auto* page = engine::GameObject::Create("Effects");
    // The page is found by this tag, not by its name or a pointer, and effects are added as its
    // children.
    page->SetTag("EffectListPage");
    auto* holder = MakeHolders("Holders");
    auto* actor = engine::GameObject::Create("Actor");
    // Moves the actor to the given point and plays the rebirth effect there, so both the actor and
    // the new child must end up at 1, 2, 3.
    holder->OnPlayerRespawn(1, 2, 3, &actor->transform());
    EXPECT_EQ(actor->transform().position(), engine::Vector3(1, 2, 3));
    ASSERT_EQ(page->childCount(), 1u);
    engine::GameObject* effect = page->GetChild(0);
    EXPECT_EQ(effect->transform().position(), engine::Vector3(1, 2, 3));
    engine::Ref<engine::GameObject> alive(effect);
    engine::Time::SetTimeScale(0);
    // Six seconds would outlast the five-second life, but at time scale 0 none of it counts as
    // game time.
    stepper.StepSeconds(6);
    EXPECT_TRUE(alive);  // a paused game time holds the effect
    engine::Time::SetTimeScale(1);
    // Game time lived is now 4.5 seconds, just short of the limit. The next second brings it to
    // 5.5 and the effect goes.
    stepper.StepSeconds(4.5);
    EXPECT_TRUE(alive);
    stepper.StepSeconds(1);
    EXPECT_FALSE(alive);
    holder->OnPlayerLevelUp(nullptr);  // no actor, no effect
    EXPECT_EQ(page->childCount(), 0u);
}

TEST_F(HolderTest, EachEventPlaysItsOwnEffectWithItsFixedRotation) {
    auto* page = engine::GameObject::Create("Effects");
    page->SetTag("EffectListPage");
    // Kept in world space: the page's own turn must not reach the effects.
    page->transform().SetEulerAngles({0, 30, 0});
    auto* holder = MakeHolders("Holders");
    // The holder has already woken, yet the paths set below are the ones played. The events read
    // them from the asset when they happen, not from a copy made on wake.
    DefaultCharsetObject& asset = *holder->defaultCharset;
    asset.psLEVELUP_EFFECT = "Effects/LevelUp";
    asset.psREBIRTH_EFFECT = "Effects/Rebirth";
    asset.psSKILL_LEARN_EFFECT = "Effects/Learn";
    asset.psMOB_GEM_EFFECT = "Effects/Gem";
    asset.psMOB_DIE_BLOOD = "Effects/Blood";
    for (const char* name : {"LevelUp", "Rebirth", "Learn", "Gem", "Blood"})
        engine::Resources::RegisterTemplate(std::string("Effects/") + name,
                                            engine::ObjectTemplate(name, nullptr));
    // The rotations as the asset stores them, in radians.
    constexpr float toDeg = engine::Mathf::Rad2Deg;
    // In degrees this is about -89.98 around x and -103.73 around z, while the blood effect below
    // uses -90 around x alone.
    const auto raised = engine::Quaternion::Euler(-1.5704473f * toDeg, 0, -1.8104824f * toDeg);
    const auto flat = engine::Quaternion::Euler(-1.5707964f * toDeg, 0, 0);
    using Play = void (*)(DefaultCharset&, engine::Transform*);
    // Plain function pointers are enough since the lambdas capture nothing. They give the five
    // events one shape, although OnPlayerRespawn also takes a position.
    struct Case {
        const char* templateName;
        Play play;
        engine::Quaternion rotation;
    } cases[] = {
        {"LevelUp", [](DefaultCharset& h, engine::Transform* t) { h.OnPlayerLevelUp(t); }, raised},
        {"Rebirth", [](DefaultCharset& h, engine::Transform* t) { h.OnPlayerRespawn(4, 5, 6, t); },
         raised},
        {"Learn", [](DefaultCharset& h, engine::Transform* t) { h.OnLearnSkill(t); }, raised},
        {"Gem", [](DefaultCharset& h, engine::Transform* t) { h.OnEnemyRespawn(t); }, raised},
        {"Blood", [](DefaultCharset& h, engine::Transform* t) { h.OnEnemyDeath(t); }, flat},
    };
    for (const Case& c : cases) {
        auto* actor = engine::GameObject::Create("Actor");
        actor->transform().SetPosition({7, 0, -2});
        // The actor is turned on purpose of the check: an effect that inherited this 45 degree
        // turn would miss its fixed rotation.
        actor->transform().SetEulerAngles({0, 45, 0});
        // No time passes between the rows, so earlier effects are still there, and the new one
        // sits at the index equal to the old count.
        const size_t before = page->childCount();
        c.play(*holder, &actor->transform());
        ASSERT_EQ(page->childCount(), before + 1) << c.templateName;
        const engine::GameObject* effect = page->GetChild(before);
        // Searching backwards from position 0 tests for a prefix, so a suffix added to the copy's
        // name does not matter.
        EXPECT_EQ(effect->name().rfind(c.templateName, 0), 0u) << effect->name();
        // Compared with the actor's present position because the respawn row moves it to 4, 5, 6.
        // The small tolerance absorbs rounding from converting through the turned page.
        EXPECT_LT(engine::Vector3::Distance(effect->transform().position(),
                                            actor->transform().position()),
                  1e-4f)
            << c.templateName;
        // A quaternion and its negative describe the same turn, so the angle between them is
        // compared and not the components.
        EXPECT_LT(engine::Quaternion::Angle(effect->transform().rotation(), c.rotation), 0.01f)
            << c.templateName;
    }
}

// The marker is made on the first target and moved afterwards, so a single object exists however
// often the target changes.
TEST_F(HolderTest, OneTargetMarkerFollowsTheTarget) {
    engine::Resources::RegisterTemplate("Effects/Target",
                                        engine::ObjectTemplate("Target", nullptr));
    auto* holder = MakeHolders("Holders");
    auto* a = engine::GameObject::Create("A");
    auto* b = engine::GameObject::Create("B");
    b->transform().SetPosition({5, 0, 5});
    holder->OnUnitPointer(&a->transform());
    engine::GameObject* marker = holder->targetMarker();
    ASSERT_NE(marker, nullptr);
    EXPECT_EQ(marker->parent(), a);
    holder->OnUnitPointer(&b->transform());
    EXPECT_EQ(holder->targetMarker(), marker);
    EXPECT_EQ(marker->parent(), b);
    // The old target has lost its child, which proves that the marker was moved and not copied. It
    // also takes the new target's position.
    EXPECT_EQ(a->childCount(), 0u);
    EXPECT_EQ(marker->transform().position(), engine::Vector3(5, 0, 5));
    // Clearing the target does not detach the marker; it stays with the last one.
    holder->OnUnitPointer(nullptr);
    EXPECT_EQ(marker->parent(), b);
}

TEST_F(HolderTest, CrowLookups) {
    auto db = std::make_shared<MobNpcDatabaseObject>();
    auto unset = std::make_shared<MobNpcObject>();
    auto first = std::make_shared<MobNpcObject>();
    first->data = {7, 1};
    first->Name = "first";
    auto second = std::make_shared<MobNpcObject>();
    second->data = {7, 1};
    second->Name = "second";
    // The list mixes a definition with default ids, a null entry that the search must step over,
    // and two with the same id, of which the earlier wins.
    db->mobNpcObject = {unset, nullptr, first, second};
    auto* table = engine::GameObject::Create("Tables")->AddComponent<CrowScrptTable>();
    table->database = db;
    // An unset id is 65535 in both halves. Cutting -1 to 16 bits would give 65535 and match that
    // entry, so the comparison has to use the full width of the arguments.
    EXPECT_EQ(table->GetMobNpcObject(-1, -1), nullptr);
    EXPECT_EQ(table->GetMobNpcObject(65535, 65535), unset.get());
    EXPECT_EQ(table->GetMobNpcObject(7, 1)->Name, "first");
    EXPECT_EQ(table->GetMobNpcObject(7, 2), nullptr);
    EXPECT_EQ(table->GetMobNpcObject(65543, 1), nullptr);  // 65543 does not wrap to 7

    // The kept list stays until it is found empty.
    db->mobNpcObject = {second};
    // The database was changed to hold just the second definition, but the lookup still answers
    // from the list it kept earlier.
    EXPECT_EQ(table->GetMobNpcObject(7, 1)->Name, "first");
    auto empty = std::make_shared<MobNpcDatabaseObject>();
    table->database = empty;
    // Asking once while the list is empty must not fix the answer: after the list is filled below,
    // the lookup finds the entry. The kept list belongs to the database, so giving the table
    // another database changes the result at once.
    EXPECT_TRUE(empty->GetMobNpcObjectList().empty());
    EXPECT_EQ(table->GetMobNpcObject(7, 1), nullptr);
    empty->mobNpcObject = {first};
    EXPECT_EQ(table->GetMobNpcObject(7, 1), first.get());
    // A table without a database answers null, the same as for an unknown id.
    table->database = nullptr;
    EXPECT_EQ(table->GetMobNpcObject(7, 1), nullptr);

    auto* later = engine::GameObject::Create("Later");
    // A later table follows the same rule as the constants holder: the first stays the instance
    // and the later object is gone after a step.
    engine::Ref<engine::GameObject> laterObject(later);
    later->AddComponent<CrowScrptTable>();
    stepper.Step();
    EXPECT_EQ(CrowScrptTable::instance.get(), table);
    EXPECT_FALSE(laterObject);

    // A default definition has two sale pages with nothing in them, and its id is 0xFFFF, which
    // CreateMobNpc passes on.
    const MobNpcObject fresh;
    EXPECT_EQ(fresh.crowSale.size(), 2u);
    EXPECT_TRUE(fresh.crowSale[0].npcInventory.empty());
    EXPECT_EQ(fresh.data.mainId, 0xFFFF);
    EXPECT_EQ(fresh.CreateMobNpc().subId, 0xFFFF);
}

TEST_F(HolderTest, EffectListPlacesCopiesUnderThePage) {
    engine::Resources::RegisterTemplate("Effects/Spark", engine::ObjectTemplate("Spark", nullptr));
    auto* list = engine::GameObject::Create("List")->AddComponent<EffectList>();
    auto* sphere = engine::GameObject::Create("Sphere");
    sphere->transform().SetPosition({3, 1, 2});
    list->effectObj = "Effects/Spark";
    EXPECT_EQ(list->AddEffect(sphere), nullptr);  // no page yet
    // Created after the failed call, and the next call finds it, so a missing page is not
    // remembered.
    auto* page = engine::GameObject::Create("Page");
    page->SetTag("EffectListPage");
    // The page is off the origin to tell world from local placement: using the sphere's position
    // as a local one would put the copy at 13, 1, 2.
    page->transform().SetPosition({10, 0, 0});
    engine::GameObject* copy = list->AddEffect(sphere);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->parent(), page);
    EXPECT_EQ(copy->transform().position(), engine::Vector3(3, 1, 2));
    // A path with no registered template gives null, as a missing page does, so callers must check
    // the result.
    list->effectObj = "Effects/None";
    EXPECT_EQ(list->AddEffect(sphere), nullptr);
}

}  // namespace
