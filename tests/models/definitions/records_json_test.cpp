/*
 * Reads sample JSON into character, monster, skill and constants records and checks the values
 * that need conversion, defaults or a range check. Keys are matched without regard to case,
 * unknown keys are skipped, and a value that does not fit its field fails the whole read. The
 * writer is checked as well, once against a stored file and otherwise by reading its output back.
 * The samples contain decoy values on purpose, so changing one can make a check meaningless.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "models/character/char_data.h"
#include "models/character/default_char_set.h"
#include "models/data/json_serializer.h"
#include "models/definitions/crow_root.h"
#include "models/definitions/skill_root.h"

namespace {

using namespace ZOR::Mobile;
using GameModels::DTM::CharData;
using Json::JsonError;
using Json::JsonSerializer;

// The "data" part of a character-list reply of the account web API, keys as the server writes
// them (lower camel case) with a few in other cases.
constexpr const char* kCharacterReply = R"({
  "characterRemain": 2,
  "userId": "u-17",
  "characters": [
    {
      "id": "c-1", "userId": "u-17", "NAME": "Karin", "tribe": 0, "class": 4, "school": 1,
      "gender": 0, "hairType": 2, "hairColorType": 1, "faceType": 3, "hp": 120, "mp": 80,
      "sp": 60, "level": 12, "experience": 4500, "money": 1234567890123, "statsPoints": 3,
      "skillPoints": 7, "brightPoints": -5, "startMap": 2, "starGate": 1,
      "expSkills": [{"sNativeID": {"mainId": 8, "subId": 1}, "level": 2}],
      "equippedItemsData": [
        {"id": {"mainId": 1, "subId": 0}, "turnNum": 1, "bornDateTime": "2024-05-01T09:30:00"},
        {"id": {"mainId": 3, "subId": 7}, "turnNum": 1, "damage": 4,
         "optionTypes1": 1, "optionTypesValues": [250, 0, 0, 0],
         "bornDateTime": "2024-05-01T09:30:00.5+02:00"},
        null
      ],
      "inventoryItemsData": [],
      "saveMap": 2, "savePosX": 10.5, "savePosY": 0, "savePosZ": -3.25,
      "returnMap": 1, "returnPosX": 1, "returnPosY": 2, "returnPosZ": 3,
      "SHP": {"Min": 99, "Max": 99},
      "chaPower": 5, "chaDex": 9, "chaIntel": 4, "chaStrong": 6, "chaSpirit": 3, "chaStamina": 8,
      "pa": 11, "unknownKey": {"nested": true}
    }
  ]
})";

// The envelope around the character list, declared here for the test. JsonProperties pairs each
// key with the member it fills, and the keys differ in case from those in the sample, as with
// "characterRemain" and CharacterRemain.
struct CharactersSelection {
    std::int32_t CharacterRemain = 0;
    std::string UserId;
    std::vector<CharData> Characters;
    static auto JsonProperties() {
        using R = CharactersSelection;
        return std::tuple{Json::Member("CharacterRemain", &R::CharacterRemain),
                          Json::Member("UserId", &R::UserId),
                          Json::Member("Characters", &R::Characters)};
    }
};

TEST(CharDataJsonTest, ReadsACharacterListReply) {
    const auto reply = JsonSerializer::Deserialize<CharactersSelection>(kCharacterReply);
    EXPECT_EQ(reply.CharacterRemain, 2);
    ASSERT_EQ(reply.Characters.size(), 1u);
    const CharData& c = reply.Characters[0];
    EXPECT_EQ(c.Id, "c-1");
    EXPECT_EQ(c.Name, "Karin");
    EXPECT_EQ(c.Class, Enumerators::CharacterClassEnum::ArcherFemale);
    EXPECT_EQ(c.School, Enumerators::SchoolEnum::MysticPeak);
    EXPECT_EQ(c.Level, 12);
    // Too large for 32 bits, so the amount has to be read as a 64-bit number.
    EXPECT_EQ(c.Money, 1234567890123);
    EXPECT_EQ(c.BrightPoints, -5);
    EXPECT_EQ(c.StarGate, 1);
    EXPECT_FLOAT_EQ(c.SavePosZ, -3.25f);
    EXPECT_EQ(c.ChaDex, 9);
    EXPECT_EQ(c.PA(), 11);
    ASSERT_EQ(c.ExpSkills.size(), 1u);
    EXPECT_EQ(c.ExpSkills[0].SNativeID, GameModels::SNativeID(8, 1));
    EXPECT_EQ(c.ExpSkills[0].Level, 2);
    // The live gauges never come from JSON.
    EXPECT_EQ(c.SHP, GameModels::PAData());
    // Slot 1 is the right hand; a list shorter than the seven slots is kept as it is.
    ASSERT_EQ(c.EquippedItemsData.size(), 3u);
    // Index 1 picks the second entry of the equipment list, the item with id 3/7.
    const auto rightHand = c.GetEquippedItem(1);
    ASSERT_NE(rightHand, nullptr);
    EXPECT_EQ(rightHand->Id, GameModels::SNativeID(3, 7));
    // The option's stored value is 250 and is returned as 2.5, so it is kept in hundredths.
    EXPECT_FLOAT_EQ(rightHand->GetOptionValue(Enumerators::ItemRandomOptionsEnums::Damage), 2.5f);
    // Slot 2 holds an explicit null and slot 6 lies past the three entries. Both must give null,
    // so callers need not check the length of the list first.
    EXPECT_EQ(c.GetEquippedItem(2), nullptr);
    EXPECT_EQ(c.GetEquippedItem(6), nullptr);
    EXPECT_EQ(c.GetInventoryItem(0), nullptr);
    // 09:30:00.5 at +02:00 is 07:30:00.5 UTC.
    EXPECT_EQ(Json::FormatDateTime(rightHand->BornDateTime), "2024-05-01T07:30:00.5Z");
    // The index is the position of the class value's single bit: class 4 is 2 to the power 2,
    // which gives index 2, and class 512 gives index 9.
    EXPECT_EQ(c.GETCHARINDEX(), static_cast<Enumerators::CharacterIndexEnum>(2));
}

// Reading accepts a class number without checking that it is a playable class, so the failure
// comes only when the index is asked for. 16 is a single bit but an Extreme class, and 1000 is no
// single class at all.
TEST(CharDataJsonTest, UnknownClassIsReadButHasNoIndex) {
    const auto c = JsonSerializer::Deserialize<CharData>(R"({"Class": 16, "Level": 3})");
    EXPECT_EQ(c.Class, Enumerators::CharacterClassEnum::ExtremeMale);
    EXPECT_THROW(c.GETCHARINDEX(), std::invalid_argument);
    const auto odd = JsonSerializer::Deserialize<CharData>(R"({"class": 1000})");
    EXPECT_THROW(odd.GETCHARINDEX(), std::invalid_argument);
    EXPECT_EQ(JsonSerializer::Deserialize<CharData>(R"({"class": 512})").GETCHARINDEX(),
              static_cast<Enumerators::CharacterIndexEnum>(9));
}

TEST(CharDataJsonTest, OutOfRangeValuesFailTheReply) {
    // 65536 is one past 16 bits and 256 one past 8 bits. 40000 is above 32767, the signed 16-bit
    // limit, whereas the class 1000 used earlier is still read. The last two rows put the bad
    // value inside a list item, which must fail the whole record and not just drop the item.
    const char* cases[] = {R"({"Level": 65536})", R"({"StarGate": 256})", R"({"Class": 40000})",
                           R"({"InventoryItemsData": [{"TurnNum": -1}]})",
                           R"({"EquippedItemsData": [{"BornDateTime": "yesterday"}]})"};
    for (const char* text : cases) {
        SCOPED_TRACE(text);
        EXPECT_THROW(JsonSerializer::Deserialize<CharData>(text), JsonError);
    }
}

// Some values here must not reach the result: the "mobNpcObject" list, and the fRateLow numbers
// 9.0 and 7.0. They are non-zero so that reading them by mistake would show.
constexpr const char* kCrowFile = R"({
  "mobNpcObject": [{"Name": "ignored"}],
  "GetMobNpcObjectList": [
    {
      "data": {"mainId": 12, "subId": 3}, "Name": "Goblin", "crowType": 2, "invisible": true,
      "hp": 900, "hpRecovery": 1.5, "bonusExp": 12.25, "skillTarget": 1,
      "genItem": {"genRate": 0.5, "genNum": [{"num": 2, "fRateLow": 9.0, "fRateHigh": 0.25}],
                  "itemSpec": [{"specId": -1, "fRateLow": 7.0, "fRateHigh": 1.0}]},
      "qGenItem": null,
      "crowAttack": [{"IsUse": true, "AttackRange": 15, "Damage": {"Min": 3, "Max": 9},
                      "SkillId": {"MainId": 65535, "SubId": 65535}}],
      "crowSale": [{"saleType": "Weapons",
                    "npcInventory": [{"itemId": {"MainId": 3, "SubId": 7}, "quantity": 1,
                                      "npcItemGrade": {"weapon": 2, "armor": 0}}]}],
      "resistance": {"Electric": 1, "Fire": 2, "Ice": 3, "Poison": 4, "Wind": 5}
    },
    {"data": {"mainId": 12, "subId": 4}, "Name": "Merchant", "crowType": 1}
  ]
})";

TEST(CrowJsonTest, ReadsTheListTheServerReads) {
    const auto root = JsonSerializer::Deserialize<GameModels::CrowRoot>(kCrowFile);
    ASSERT_EQ(root.GetMobNpcObjectList.size(), 2u);
    const auto& goblin = root.GetMobNpcObjectList[0];
    EXPECT_EQ(goblin.ToString(), "Goblin (12/3)");
    EXPECT_EQ(goblin.Hp, 900);
    EXPECT_TRUE(goblin.Invisible);
    EXPECT_EQ(goblin.HpRecovery, 1.5);
    ASSERT_TRUE(goblin.GenItem.has_value());
    ASSERT_EQ(goblin.GenItem->genNum.size(), 1u);
    // The sample gives 9.0 for this field, so 0 shows that the key is ignored, while fRateHigh
    // beside it is read.
    EXPECT_EQ(goblin.GenItem->genNum[0].fRateLow, 0.0f);
    EXPECT_EQ(goblin.GenItem->genNum[0].fRateHigh, 0.25f);
    ASSERT_EQ(goblin.GenItem->itemSpec.size(), 1u);
    // The sample has no key for isSpecId, yet it must be true for this entry, whose specId is -1.
    EXPECT_TRUE(goblin.GenItem->itemSpec[0].isSpecId);
    EXPECT_EQ(goblin.GenItem->itemSpec[0].fRateLow, 0.0f);
    // Here the key is present with a null. The merchant below has no such key at all, and both
    // must leave the optional empty.
    EXPECT_FALSE(goblin.QGenItem.has_value());
    ASSERT_EQ(goblin.CrowAttack.size(), 1u);
    EXPECT_EQ(goblin.CrowAttack[0].Damage, GameModels::PAData(3, 9));
    // 65535/65535 is the id for no skill, so this attack has none.
    EXPECT_FALSE(goblin.CrowAttack[0].SkillId.IsValidNativeID());
    ASSERT_EQ(goblin.CrowSale.size(), 1u);
    EXPECT_EQ(goblin.CrowSale[0].npcInventory[0].itemId, GameModels::SNativeID(3, 7));
    EXPECT_EQ(goblin.Resistance.Wind, 5);

    const auto& merchant = root.GetMobNpcObjectList[1];
    EXPECT_EQ(merchant.CrowType, Enumerators::CrowType::CROWNPC);
    EXPECT_FALSE(merchant.GenItem.has_value());  // no "genItem" key
    EXPECT_FALSE(merchant.QGenItem.has_value());

    EXPECT_TRUE(JsonSerializer::Deserialize<GameModels::CrowRoot>(R"({"GetMobNpcObjectList": []})")
                    .GetMobNpcObjectList.empty());
    GameModels::Crow unnamed;
    unnamed.Name = "Goblin";
    // An id that was never set prints as 65535/65535, which makes such a record easy to spot in
    // text output.
    EXPECT_EQ(unnamed.ToString(), "Goblin (65535/65535)");
}

// Returns the file's exact bytes; binary mode prevents line endings from being translated.
// ZOR_SOURCE_DIR must be defined by the build. A file that cannot be opened gives an empty string,
// so the caller sees a text mismatch and not an error about the file.
std::string ReadGolden(const char* name) {
    std::ifstream in(std::string(ZOR_SOURCE_DIR) + "/tests/models/definitions/data/" + name,
                     std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(CrowJsonTest, WriterOutputMatchesTheGoldenFile) {
    GameModels::CrowAttack attack;
    attack.IsUse = true;
    attack.RangeType = Enumerators::RangeType::LongRange;
    attack.AttackRange = 40;
    attack.Damage = {3, 9};
    attack.Delay = 1.5f;
    attack.SkillId = {4, 2};
    attack.AnimationInfo.AnimationName = "Attack01";
    attack.AnimationInfo.AnimDivNum = 2;
    attack.AnimationInfo.AnimDivFrame = {10, 20};
    const std::string text = JsonSerializer::Serialize(attack);
    // The whole text is compared, so key order, spacing and number format all count. Any change to
    // the writer or to the record's fields needs the stored file to be updated too.
    EXPECT_EQ(text, ReadGolden("crow_attack.json"));
    const auto back = JsonSerializer::Deserialize<GameModels::CrowAttack>(text);
    EXPECT_EQ(JsonSerializer::Serialize(back), text);
}

TEST(ConstantsJsonTest, SkillAndConstantsFilesRoundTrip) {
    GameModels::SkillRoot skills;
    skills.GetSkillObjectsList.resize(1);
    skills.GetSkillObjectsList[0].data = {2, 5};
    // Set to a non-empty text so that the search below proves the writer leaves the field out. It
    // would find the word anywhere in the output, nested records included.
    skills.GetSkillObjectsList[0].description = "not written";
    skills.GetSkillObjectsList[0].skillApplySettings.dataLevel[3].useSP = 12;
    const std::string text = JsonSerializer::Serialize(skills);
    EXPECT_EQ(text.find("description"), std::string::npos);
    const auto back = JsonSerializer::Deserialize<GameModels::SkillRoot>(text);
    ASSERT_EQ(back.GetSkillObjectsList.size(), 1u);
    EXPECT_EQ(back.GetSkillObjectsList[0].data, GameModels::SNativeID(2, 5));
    // dataLevel was indexed above without a resize, so a new skill already holds its levels.
    // Reading has to replace them, because appending to them would give more than 9.
    EXPECT_EQ(back.GetSkillObjectsList[0].skillApplySettings.dataLevel.size(), 9u);
    EXPECT_EQ(back.GetSkillObjectsList[0].skillApplySettings.dataLevel[3].useSP, 12);

    GameModels::DefaultCharSet constants;
    constants.MaxLevel = 5;
    constants.EXPTable = {0, 10, 20, 30, 40};
    constants.ClassInit1.resize(1);
    constants.ClassInit1[0].EmClass = Enumerators::CharacterClassEnum::ShamanMale;
    // 7.5 has an exact binary form, so the value read back can be compared for strict equality.
    constants.ClassInit1[0].CharConstant.RunVelocity = 7.5f;
    const auto read = JsonSerializer::Deserialize<GameModels::DefaultCharSet>(
        JsonSerializer::Serialize(constants));
    EXPECT_EQ(read.EXPTable, constants.EXPTable);
    ASSERT_EQ(read.ClassInit1.size(), 1u);
    EXPECT_EQ(read.ClassInit1[0].CharConstant.RunVelocity, 7.5f);
}

}  // namespace
