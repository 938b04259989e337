/*
 * Exercises the lookups by id, slot, class, school and level, then the scene components that hold
 * the definition tables. Most lookups are checked both for a hit and for a miss, because the ways
 * of reporting a miss differ: some return null or zero, others throw std::invalid_argument with a
 * fixed text, and the character template lookup also logs. The component tests run a stepped
 * engine, where scene loads and destruction are checked after a step, and they compare the static
 * instance pointer with the copies created.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scene_manager.h"
#include "engine/testing/stepper.h"
#include "models/character/default_char_set.h"
#include "models/definitions/item_database_object.h"
#include "models/definitions/item_scpt_table.h"
#include "models/definitions/q_box_function.h"
#include "models/definitions/skill_scrpt_table.h"
#include "models/helpers/character_helper.h"
#include "models/helpers/game_helper.h"
#include "models/helpers/item_helper.h"

namespace {

using namespace ZOR::Mobile;
using Enumerators::CharacterClassEnum;
using Enumerators::CharacterIndexEnum;
using GameEntitiesDTM::ItemDatabaseObject;
using GameEntitiesDTM::ItemObject;
using GameEntitiesDTM::ItemScptTable;
using GameEntitiesDTM::QBoxFunction;
using GameEntitiesDTM::SkillDatabaseObject;
using GameEntitiesDTM::SkillObject;
using GameEntitiesDTM::SkillScrptTable;
using Helper::GameHelper;

// Builds a definition with only an id and a name. The name tells apart entries that share an id.
std::shared_ptr<ItemObject> MakeItem(int mainId, int subId, const std::string& name) {
    auto item = std::make_shared<ItemObject>();
    item->data.mainId = mainId;
    item->data.subId = subId;
    item->Name = name;
    return item;
}

std::shared_ptr<SkillObject> MakeSkill(std::uint16_t mainId, std::uint16_t subId,
                                       const std::string& name) {
    auto skill = std::make_shared<SkillObject>();
    skill->data = {mainId, subId};
    skill->Name = name;
    return skill;
}

TEST(ItemScptTableTest, FirstMatchWinsAndMissesGiveNone) {
    ItemScptTable table;
    // A table with no database answers null and does not fail.
    EXPECT_EQ(table.GetItemObject(3, 1), nullptr);  // no database
    table.database = std::make_shared<ItemDatabaseObject>();
    // The order matters. The unset entry comes first, so a search for 65535/65535 would find it if
    // the empty id were not refused. The two 3/1 entries show which one wins, and the null at the
    // end is there for misses such as 1/3, which match nothing before it.
    table.database->ItemObjects = {MakeItem(65535, 65535, "unset"), MakeItem(3, 1, "first"),
                                   MakeItem(3, 1, "second"), nullptr};
    ASSERT_NE(table.GetItemObject(3, 1), nullptr);
    EXPECT_EQ(table.GetItemObject(3, 1)->Name, "first");
    EXPECT_EQ(table.GetItemObject(1, 3), nullptr);
    // The empty identifier is an empty slot, never a definition whose id was never set.
    EXPECT_EQ(table.GetItemObject(65535, 65535), nullptr);
}

TEST(ItemScptTableTest, ListIsBuiltOnceUnlessFoundEmpty) {
    ItemDatabaseObject database;
    // This call sees no definitions. Its empty result must not count as a finished list, or the
    // item added next would stay hidden.
    EXPECT_TRUE(database.GetItemObjectsList().empty());
    database.ItemObjects = {MakeItem(1, 1, "a")};
    EXPECT_EQ(database.GetItemObjectsList().size(), 1u);  // empty cache rebuilt
    // The list now holds one entry and is kept, so a definition pushed later is not seen. Fill
    // ItemObjects before the first read that finds something.
    database.ItemObjects.push_back(MakeItem(2, 2, "b"));
    EXPECT_EQ(database.GetItemObjectsList().size(), 1u);  // built list kept
}

TEST(SkillScrptTableTest, FirstMatchWinsAndMissesGiveNone) {
    SkillScrptTable table;
    table.database = std::make_shared<SkillDatabaseObject>();
    // Asked while the list is still empty. The same table finds 2/5 once the list is filled, so
    // this miss must not be remembered.
    EXPECT_EQ(table.GetSkillObject(2, 5), nullptr);
    table.database->skillObjectList = {MakeSkill(65535, 65535, "unset"), MakeSkill(2, 5, "first"),
                                       MakeSkill(2, 5, "second")};
    ASSERT_NE(table.GetSkillObject(2, 5), nullptr);
    EXPECT_EQ(table.GetSkillObject(2, 5)->Name, "first");
    EXPECT_EQ(table.GetSkillObject(65535, 65535), nullptr);
    EXPECT_EQ(table.GetSkillObject(5, 2), nullptr);

    const auto skill = MakeSkill(4, 2, "x")->CreateItem();
    EXPECT_TRUE(skill.IsValidSkill());
    EXPECT_TRUE(skill.IsEqual({4, 2}));
    EXPECT_TRUE(skill.IsNotEqual({4, 3}));
    // A default-constructed skill has no valid id, so it can stand for an empty slot.
    EXPECT_FALSE(GameEntitiesDTM::Skill().IsValidSkill());
}

TEST(ItemDatabaseObjectTest, CatalogueKeyIsMadeOnceFromTheFirstId) {
    ItemDatabaseObject::Item entry;
    entry.Id = {7};
    // The key is the id's digits followed by a 0, so 7 gives "70" and 12 gives "120"; with no ids
    // it is "00". The first call stores the key, which is why changing Id to 12 afterwards still
    // gives "70". Set Id before anything asks for the key.
    EXPECT_EQ(entry.GetKey(), "70");
    entry.Id = {12};
    EXPECT_EQ(entry.GetKey(), "70");
    ItemDatabaseObject::Item twelve;
    twelve.Id = {12};
    EXPECT_EQ(twelve.GetKey(), "120");
    ItemDatabaseObject::Item none;
    EXPECT_EQ(none.GetKey(), "00");
}

TEST(ItemHelperTest, SimpleSlotsMapToPositionsAndSlots) {
    using Enumerators::ItemSlotEnum;
    using Enumerators::SimpleSlotEnum;
    using Enumerators::WearPositionEnum;
    using Helper::ItemHelper;
    EXPECT_EQ(ItemHelper::GetWearPositionBySimpleSlot(SimpleSlotEnum::LeftHand),
              WearPositionEnum::Handheld);
    EXPECT_EQ(ItemHelper::GetItemSlotBySimpleSlot(SimpleSlotEnum::Hand), ItemSlotEnum::Hand);
    EXPECT_EQ(ItemHelper::GetItemSlotBySimpleSlot(SimpleSlotEnum::RightHand),
              ItemSlotEnum::RightHand);
    // 7 is the first value past the seven simple slots, which run from 0 to 6.
    for (int bad : {7, 200}) {
        try {
            ItemHelper::GetWearPositionBySimpleSlot(static_cast<SimpleSlotEnum>(bad));
            // Reached only if the call returns without throwing. The explicit try block is there
            // so that the message can be compared as well as the exception type.
            ADD_FAILURE();
        } catch (const std::invalid_argument& e) {
            EXPECT_STREQ(e.what(), "Invalid simple slot enum index value!");
        }
        EXPECT_THROW(ItemHelper::GetItemSlotBySimpleSlot(static_cast<SimpleSlotEnum>(bad)),
                     std::invalid_argument);
    }
    EXPECT_EQ(ItemHelper::GetWearPosition(ItemSlotEnum::LeftFinger), WearPositionEnum::Ring);
    // Unlike the simple slot lookups, an unknown item slot does not throw here. 12 still maps to a
    // position, and 13 yields Nothing.
    EXPECT_EQ(ItemHelper::GetWearPosition(static_cast<ItemSlotEnum>(13)),
              WearPositionEnum::Nothing);
    EXPECT_EQ(ItemHelper::GetWearPosition(static_cast<ItemSlotEnum>(12)),
              WearPositionEnum::Handheld);
}

TEST(ItemHelperTest, EquipmentRequirementsFollowTheClassFamily) {
    using Enumerators::ItemAttackType;
    using Enumerators::ItemTypeEnum;
    const auto archer =
        Helper::ItemHelper::GetEquipmentSlotRequirement(CharacterClassEnum::ArcherMale);
    ASSERT_EQ(archer.size(), 7u);
    // The result is indexed by simple slot: 1 is the right hand with its attack types, 2 is the
    // left hand with its item type. The other five slots take any wearable item and no attack
    // type.
    EXPECT_EQ(archer[2].AllowedItems, std::vector<ItemTypeEnum>{ItemTypeEnum::Arrow});
    EXPECT_EQ(archer[1].ItemAttackTypes,
              (std::vector<ItemAttackType>{ItemAttackType::Bow, ItemAttackType::Dagger,
                                           ItemAttackType::Stick}));
    for (int slot : {0, 3, 4, 5, 6}) {
        EXPECT_EQ(archer[slot].AllowedItems, std::vector<ItemTypeEnum>{ItemTypeEnum::WearableItem});
        EXPECT_EQ(archer[slot].ItemAttackTypes,
                  std::vector<ItemAttackType>{ItemAttackType::Nothing});
    }
    // Brawler covers both genders of its family, so it is refused although each single brawler
    // class has requirements.
    for (auto bad :
         {CharacterClassEnum::ExtremeMale, CharacterClassEnum::None, CharacterClassEnum::Brawler}) {
        EXPECT_THROW(Helper::ItemHelper::GetEquipmentSlotRequirement(bad), std::invalid_argument);
    }
}

// Runs the call and returns the text of its std::invalid_argument. A call that does not throw
// gives "no failure", so the mismatch shows up in the table below, while any other exception type
// escapes and fails the test.
template <typename Fn>
std::string FailureOf(Fn fn) {
    try {
        fn();
    } catch (const std::invalid_argument& e) {
        return e.what();
    }
    return "no failure";
}

TEST(GameHelperTest, MappingsAndTheirTexts) {
    using Enumerators::GenderEnum;
    using Enumerators::SchoolEnum;
    EXPECT_EQ(GameHelper::GetSchooNameValueByIndex(1), "Mystic Peak");
    EXPECT_EQ(GameHelper::GetSchoolNameBySchoolEnum(SchoolEnum::Phoenix), "Phoenix");
    EXPECT_EQ(GameHelper::GetSchoolEnumValueByIndex(0), SchoolEnum::SacredGate);
    EXPECT_EQ(GameHelper::GetGenderEnumValue(CharacterClassEnum::ArcherMale), GenderEnum::Male);
    // Character indexes are separate numbers from the class values: index 7 is female, and index 9
    // is the male shaman, whose class value is 512.
    EXPECT_EQ(GameHelper::GetGenderEnumValue(static_cast<CharacterIndexEnum>(7)),
              GenderEnum::Female);
    EXPECT_EQ(GameHelper::GetCharacterClassEnumValue(static_cast<CharacterIndexEnum>(9)),
              CharacterClassEnum::ShamanMale);
    EXPECT_EQ(GameHelper::GetCharacterClassNameWithGender(CharacterClassEnum::ArcherFemale),
              "Archer Female");
    EXPECT_EQ(GameHelper::GetCharacterClassName(CharacterClassEnum::SwordsmanFemale), "Swordsman");

    struct Case {
        std::string expected;
        std::string actual;
    };
    // Each row pairs the expected text with the one thrown. An unknown character index gives a
    // different text depending on the lookup: the gender lookup complains about the gender, the
    // class lookup about the index.
    const Case cases[] = {
        {"Invalid school index value!", FailureOf([] { GameHelper::GetSchooNameValueByIndex(3); })},
        {"Invalid school index value!",
         FailureOf([] { GameHelper::GetSchoolEnumValueByIndex(-1); })},
        {"Invalid school enum value!",
         FailureOf([] { GameHelper::GetSchoolIndexByEnumValue(SchoolEnum::Size); })},
        {"Invalid gender enum value!",
         FailureOf([] { GameHelper::GetGenderEnumValue(CharacterClassEnum::ExtremeMale); })},
        {"Invalid gender enum value!",
         FailureOf([] { GameHelper::GetGenderEnumValue(static_cast<CharacterIndexEnum>(4)); })},
        {"Invalid character index enum value!", FailureOf([] {
             GameHelper::GetCharacterClassEnumValue(static_cast<CharacterIndexEnum>(5));
         })},
        {"Invalid character class enum value!",
         FailureOf([] { GameHelper::GetCharacterClassName(CharacterClassEnum::Archer); })},
        {"Invalid character class enum value!",
         FailureOf([] { GameHelper::GetCharacterIndexEnumValue(CharacterClassEnum::None); })},
        {"Invalid character class enum value!", FailureOf([] {
             GameHelper::GetCharacterClassNameWithGender(CharacterClassEnum::ExtremeFemale);
         })},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.actual, c.expected);
}

TEST(CharacterHelperTest, FindsTheFirstTemplateOfTheSchoolAndLogsMisses) {
    GameModels::DefaultCharSet constants;
    // Both templates have the same class and differ only in Hair, so Hair tells which one was
    // returned. Only ClassInit2 is filled, which leaves school 0 without templates.
    constants.ClassInit2.resize(2);
    constants.ClassInit2[0].EmClass = CharacterClassEnum::BrawlerMale;
    constants.ClassInit2[0].Hair = 1;
    constants.ClassInit2[1].EmClass = CharacterClassEnum::BrawlerMale;
    constants.ClassInit2[1].Hair = 2;

    std::vector<std::string> lines;
    // The sink captures lines by reference, so the previous sink has to be put back before this
    // test ends, or later log calls would write to a destroyed vector.
    auto previous = engine::Log::SetSink(
        [&](engine::LogLevel, std::string_view text) { lines.emplace_back(text); });
    const auto* found = Helper::CharacterHelper::GetCharacterSetData(
        &constants, 2, CharacterClassEnum::BrawlerMale);
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->Hair, 1);
    EXPECT_TRUE(lines.empty());
    // Three misses follow: a school index with no list, a school whose list is empty, and a null
    // constants pointer. Each returns null, and together they must log exactly three lines.
    EXPECT_EQ(Helper::CharacterHelper::GetCharacterSetData(&constants, 3,
                                                           CharacterClassEnum::BrawlerMale),
              nullptr);
    EXPECT_EQ(Helper::CharacterHelper::GetCharacterSetData(&constants, 0,
                                                           CharacterClassEnum::BrawlerMale),
              nullptr);
    EXPECT_EQ(
        Helper::CharacterHelper::GetCharacterSetData(nullptr, 0, CharacterClassEnum::BrawlerMale),
        nullptr);
    engine::Log::SetSink(previous);
    EXPECT_EQ(lines.size(), 3u);

    // A copied class constant block is the copy's own.
    GameModels::PlayerConstant copy = found->CharConstant;
    copy.WalkVelocity = 9.0f;
    EXPECT_EQ(found->CharConstant.WalkVelocity, 0.0f);
}

TEST(DefaultCharSetTest, ExperienceNeededStopsAtTheLevelCap) {
    GameModels::DefaultCharSet constants;
    constants.MaxLevel = 5;
    constants.EXPTable = {100, 200, 300, 400, 500, 600};
    // The level indexes the table directly, so level 4 reads the fifth entry, 500. Level 5 equals
    // MaxLevel and gives 0 although the table holds 600 there, and a negative level gives 0 too.
    EXPECT_EQ(constants.GetNeedExp(4), 500);
    EXPECT_EQ(constants.GetNeedExp(5), 0);
    EXPECT_EQ(constants.GetNeedExp(-1), 0);
    constants.MaxLevel = 10;  // a table shorter than the cap
    // Level 8 is below the cap of 10 but past the six entries, so the table size has to be checked
    // as well as the cap.
    EXPECT_EQ(constants.GetNeedExp(8), 0);
}

}  // namespace

namespace {

// Both definition tables are persistent: the first copy stays across map loads, a later copy
// destroys its object.
template <typename Table>
void ExpectPersistentFirstCopy() {
    // The stepper has to exist before the scenes are loaded, because it drives the frames in which
    // a requested load takes place.
    engine::testing::Stepper stepper;
    engine::SceneManager::Register("MapA", [](engine::Scene) {});
    engine::SceneManager::Register("MapB", [](engine::Scene) {});
    engine::SceneManager::LoadScene("MapA");
    stepper.Step();
    auto* first = engine::GameObject::Create("Tables")->template AddComponent<Table>();
    // Checked without a step in between, so the component must publish itself while it is being
    // added.
    EXPECT_EQ(Table::instance.get(), first);

    engine::SceneManager::LoadScene("MapB");
    stepper.Step();
    // Confirms that the map really changed. Without this, the next check could pass simply because
    // nothing had been unloaded.
    ASSERT_EQ(engine::SceneManager::GetActiveScene().name(), "MapB");
    EXPECT_EQ(Table::instance.get(), first);

    auto* later = engine::GameObject::Create("Later");
    // The reference is taken before the second table is added. It turns false once the object is
    // destroyed, whereas the raw pointer would dangle.
    const engine::Ref<engine::GameObject> laterObject(later);
    later->template AddComponent<Table>();
    stepper.Step();
    EXPECT_FALSE(laterObject);
    EXPECT_EQ(Table::instance.get(), first);

    // A second load, after the duplicate has gone, shows that removing the duplicate did not
    // disturb the first copy or its persistence.
    engine::SceneManager::LoadScene("MapA");
    stepper.Step();
    EXPECT_EQ(Table::instance.get(), first);
}

TEST(DefinitionTables, ItemTableIsPersistentAndKeepsTheFirstCopy) {
    ExpectPersistentFirstCopy<ItemScptTable>();
}

TEST(DefinitionTables, SkillTableIsPersistentAndKeepsTheFirstCopy) {
    ExpectPersistentFirstCopy<SkillScrptTable>();
}

}  // namespace

namespace {

// On wake the indicator publishes itself and finds its holder by the "QBoxUI" tag; a later
// copy takes over as the instance.
TEST(QBoxFunctionTest, WakesAsInstanceAndFindsItsHolder) {
    engine::testing::Stepper stepper;
    auto* holder = engine::GameObject::Create("QBox Holder");
    // The tag must be set before the component is added, since the holder is looked up during that
    // call and checked below without a step.
    holder->SetTag("QBoxUI");
    auto* box = engine::GameObject::Create("QBox")->AddComponent<QBoxFunction>();
    EXPECT_EQ(QBoxFunction::instance.get(), box);
    EXPECT_EQ(box->qBoxImg.get(), holder);

    // The opposite of the definition tables: the newest copy replaces the instance, and the older
    // one is not what instance points to any more.
    auto* later = engine::GameObject::Create("QBox 2")->AddComponent<QBoxFunction>();
    EXPECT_EQ(QBoxFunction::instance.get(), later);
    // Destruction is checked after a step. The indicator's reference must then read as empty and
    // not point at a dead object.
    engine::Object::Destroy(holder);
    stepper.Step();
    EXPECT_FALSE(box->qBoxImg);
}

}  // namespace
