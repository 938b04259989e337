/*
 * Writes records to JSON, reads them back and writes them again, expecting the same text both
 * times. One test sweeps many record types through a shared helper, with nested lists and optional
 * parts filled in so that their contents are covered too. The other two pin down the difference
 * between a missing value and a zero or empty one.
 */
#include <gtest/gtest.h>

#include <string>

#include "models/character/char_info_save_request.h"
#include "models/character/default_char_set.h"
#include "models/character/exp_rate_table_model.h"
#include "models/character/exp_table_model.h"
#include "models/character/user_save_data_request.h"
#include "models/character/user_save_game_time_request.h"
#include "models/character/user_verify_request.h"
#include "models/character/user_verify_response.h"
#include "models/data/json_serializer.h"
#include "models/data/shared_records_json.h"
#include "models/definitions/bin_object.h"
#include "models/definitions/crow_root.h"
#include "models/definitions/gen_item_object.h"
#include "models/definitions/item_object.h"
#include "models/definitions/q_gen_item_object.h"
#include "models/definitions/skill_base_dummy.h"
#include "models/definitions/skill_root.h"

namespace {

using namespace ZOR::Mobile;
using Json::JsonSerializer;

// Every described record reads back exactly what it writes.
template <typename T>
void ExpectRoundTrip(const T& value) {
    // The two texts are compared, not the two values, so a record needs no equality operator. A
    // field that the writer leaves out altogether is therefore not noticed here.
    const std::string text = JsonSerializer::Serialize(value);
    const T back = JsonSerializer::Deserialize<T>(text);
    EXPECT_EQ(JsonSerializer::Serialize(back), text);
}

TEST(RecordRoundTripTest, EveryRecordReadsBackWhatItWrites) {
    GameModels::Crow crow;
    // The lists and optionals are given elements because an empty one would never exercise the
    // record type nested inside it.
    crow.GenItem.emplace();
    crow.GenItem->genNum.resize(2);
    crow.QGenItem.emplace();
    crow.CrowAttack.resize(1);
    crow.CrowPattern.resize(1);
    crow.CrowSale.resize(1);
    crow.CrowSale[0].npcInventory.resize(1);
    GameModels::CrowRoot crows;
    // The second crow is left at its defaults, so records without optional parts are covered next
    // to a filled one.
    crows.GetMobNpcObjectList = {crow, GameModels::Crow()};
    ExpectRoundTrip(crows);

    GameModels::DefaultCharSet constants;
    constants.ClassInit0.resize(1);
    constants.ClassInit0[0].PutOnItems.resize(1);
    constants.ClassInit0[0].Inventory.resize(1);
    constants.ClassInit0[0].CharConstant.Animations.resize(1);
    constants.SPlayerKill.resize(1);
    constants.SPlayerKill[0].Color = {1, 2, 3, 4};
    ExpectRoundTrip(constants);
    // 9000000000 does not fit in 32 bits, so a narrower experience type would change the text.
    ExpectRoundTrip(GameModels::EXPTableModel{{0, 1, 9000000000}});
    ExpectRoundTrip(GameModels::EXPRateTableModel{{0.5f, 1.25f}});
    ExpectRoundTrip(GameModels::SkillRoot{{GameModels::SkillBase()}});
    ExpectRoundTrip(GameModels::SkillBaseDummy());

    GameModels::DTM::UserVerifyResponse verify;
    verify.UserData.ServerNum = 3;
    // The null entry has to come back as null. Dropping it would shorten the list and move later
    // items to other slots.
    verify.UserData.StorageItemsData = {std::make_shared<GameModels::Item::ItemInfo>(), nullptr};
    verify.CharData.EquippedItemsData = {std::make_shared<GameModels::Item::ItemInfo>()};
    ExpectRoundTrip(verify);
    ExpectRoundTrip(GameModels::DTM::UserVerifyRequest{"u", "secret", "c"});
    ExpectRoundTrip(GameModels::DTM::CharInfoSaveRequest());
    ExpectRoundTrip(GameModels::DTM::UserSaveDataRequest());
    ExpectRoundTrip(GameModels::DTM::UserSaveGameTimeRequest{"u", 77});

    ExpectRoundTrip(GameEntitiesDTM::ItemObject());
    ExpectRoundTrip(GameEntitiesDTM::GenItemObject());
    ExpectRoundTrip(GameEntitiesDTM::QGenItemObject());
    ExpectRoundTrip(GameEntitiesDTM::BINObject{{"!"}, {"bad"}});
}

TEST(RecordRoundTripTest, OptionalServerNumbersKeepNullApartFromZero) {
    const auto absent = JsonSerializer::Deserialize<GameModels::DTM::UserData>(
        R"({"ServerGroupNum": null, "ServerNum": 0})");
    // An explicit null gives no value, while 0 gives a value that happens to be zero. The login
    // date has no key in this text and keeps its default, the first day of year 1.
    EXPECT_FALSE(absent.ServerGroupNum.has_value());
    ASSERT_TRUE(absent.ServerNum.has_value());
    EXPECT_EQ(*absent.ServerNum, 0);
    EXPECT_EQ(Json::FormatDateTime(absent.LastLoginDate), "0001-01-01T00:00:00Z");
    // 256 is one more than 8 bits can hold; it must fail and not wrap round to 0.
    EXPECT_THROW(JsonSerializer::Deserialize<GameModels::DTM::UserData>(R"({"ServerNum": 256})"),
                 Json::JsonError);
}

TEST(RecordRoundTripTest, AnAbsentOptionListStaysApartFromAnEmptyOne) {
    GameModels::Item::ItemInfo info;
    info.OptionTypesValues.reset();
    const std::string absent = JsonSerializer::Serialize(info);
    // The absent list is written as a null under its key and not left out. The search text
    // includes the space after the colon, so it also depends on the writer's spacing.
    EXPECT_NE(absent.find(R"("OptionTypesValues": null)"), std::string::npos) << absent;
    EXPECT_FALSE(JsonSerializer::Deserialize<GameModels::Item::ItemInfo>(absent).OptionTypesValues);

    // Now the list exists but has no elements, and reading it back must not turn it into an absent
    // one.
    info.OptionTypesValues.emplace();
    const auto empty =
        JsonSerializer::Deserialize<GameModels::Item::ItemInfo>(JsonSerializer::Serialize(info));
    ASSERT_TRUE(empty.OptionTypesValues.has_value());
    EXPECT_TRUE(empty.OptionTypesValues->empty());
}

}  // namespace
