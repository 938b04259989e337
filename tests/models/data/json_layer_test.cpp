/*
 * Tests the JSON layer from single members up to a whole item file. A type lists its members in
 * JsonProperties, and the serializer uses that list both to read and to write, matching keys,
 * checking ranges and naming the failing place by path. Reading into an existing object changes
 * only the members whose keys appear. Later tests cover error texts, which give a position but not
 * the content, and the file helper, which reports failure in its result instead of throwing.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <limits>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "models/data/item_root_json.h"
#include "models/data/json_serializer.h"
#include "models/helpers/file_helper.h"

namespace {

using ZOR::Mobile::Json::JsonError;
using ZOR::Mobile::Json::JsonSerializer;
using ZOR::Mobile::Json::Member;

// A minimal record used as a nested member, an optional member and the root of a file.
struct Inner {
    std::int32_t Value = 0;
    static auto JsonProperties() { return std::tuple{Member("Value", &Inner::Value)}; }
};

// Has one member for each width and kind under test. Text and List start with content, so a key
// that is absent can be told from one that is null or empty.
struct Sample {
    std::uint8_t Small = 0;
    std::int16_t Signed16 = 0;
    std::uint16_t Unsigned16 = 0;
    std::uint32_t Unsigned32 = 0;
    std::int64_t Signed64 = 0;
    float Single = 0.0f;
    double Double = 0.0;
    bool Flag = false;
    std::string Text = "keep";
    std::vector<std::uint16_t> List{7};
    std::optional<Inner> Maybe;
    Inner Nested;

    // The order of this tuple is the order in which the writer puts the keys, so moving a row
    // changes the serialized text.
    static auto JsonProperties() {
        return std::tuple{Member("Small", &Sample::Small),
                          Member("Signed16", &Sample::Signed16),
                          Member("Unsigned16", &Sample::Unsigned16),
                          Member("Unsigned32", &Sample::Unsigned32),
                          Member("Signed64", &Sample::Signed64),
                          Member("Single", &Sample::Single),
                          Member("Double", &Sample::Double),
                          Member("Flag", &Sample::Flag),
                          Member("Text", &Sample::Text),
                          Member("List", &Sample::List),
                          Member("Maybe", &Sample::Maybe),
                          Member("Nested", &Sample::Nested)};
    }
};

TEST(JsonLayerTest, NumbersThatDoNotFitTheirWidthFailTheWholeText) {
    struct Case {
        const char* text;
        const char* where;
    };
    // Most numbers lie one step outside their type, such as 256 for a maximum of 255 or -32769 for
    // a minimum of -32768. Others have the wrong kind: a fraction, a quoted number, or 1 for a
    // flag. The place is a path from the root $, and list positions count from 0, so 70000 is at
    // $.List[1].
    const Case cases[] = {
        {R"({"Small": 256})", "$.Small"},
        {R"({"Small": -1})", "$.Small"},
        {R"({"Signed16": 32768})", "$.Signed16"},
        {R"({"Signed16": -32769})", "$.Signed16"},
        {R"({"Unsigned16": 65536})", "$.Unsigned16"},
        {R"({"Unsigned32": 4294967296})", "$.Unsigned32"},
        {R"({"Signed64": 9223372036854775808})", "$.Signed64"},
        {R"({"Unsigned16": 1.5})", "$.Unsigned16"},
        {R"({"Unsigned16": "12"})", "$.Unsigned16"},
        {R"({"Single": 1e39})", "$.Single"},
        {R"({"Flag": 1})", "$.Flag"},
        {R"({"List": [1, 70000]})", "$.List[1]"},
        {R"({"Nested": {"Value": 2147483648}})", "$.Nested.Value"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        try {
            JsonSerializer::Deserialize<Sample>(c.text);
            ADD_FAILURE() << "no error";
        } catch (const JsonError& e) {
            // rfind with position 0 checks that the message begins with the path; the text after
            // it is free.
            EXPECT_EQ(std::string(e.what()).rfind(c.where, 0), 0u) << e.what();
        }
    }
}

TEST(JsonLayerTest, NumbersAtTheEdgesOfTheirWidthAreRead) {
    // These are the outermost values that must still be read. Unsigned16x is an unknown key that
    // merely starts like a known one: it is skipped, and Unsigned16 keeps 65535.
    const auto value = JsonSerializer::Deserialize<Sample>(
        R"({"Small": 255, "Signed16": -32768, "Unsigned16": 65535, "Unsigned32": 4294967295,
            "Signed64": -9223372036854775808, "Single": 3.4028234e38, "Double": 1e300,
            "Unsigned16x": 99})");
    EXPECT_EQ(value.Small, 255);
    EXPECT_EQ(value.Signed16, -32768);
    EXPECT_EQ(value.Unsigned16, 65535);
    EXPECT_EQ(value.Unsigned32, 4294967295u);
    EXPECT_EQ(value.Signed64, std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(value.Single, 3.4028234e38f);
    EXPECT_EQ(value.Double, 1e300);
}

TEST(JsonLayerTest, KeysMatchWithoutRegardToCaseAndExactMatchesWin) {
    // Differences in case are accepted at the root and inside the nested record, and the unknown
    // key with a list as its value is passed over.
    const auto value = JsonSerializer::Deserialize<Sample>(
        R"({"small": 1, "SIGNED16": -2, "nested": {"vALUE": 3}, "unknown": [1, 2]})");
    EXPECT_EQ(value.Small, 1);
    EXPECT_EQ(value.Signed16, -2);
    EXPECT_EQ(value.Nested.Value, 3);
}

TEST(JsonLayerTest, NullAbsentAndEmptyAreKeptApart) {
    // Absent: the member keeps its value.
    auto absent = JsonSerializer::Deserialize<Sample>("{}");
    EXPECT_EQ(absent.Text, "keep");
    EXPECT_EQ(absent.List, std::vector<std::uint16_t>{7});
    EXPECT_FALSE(absent.Maybe.has_value());

    // Null: an optional record is absent, a list and a text are empty.
    auto nulls =
        JsonSerializer::Deserialize<Sample>(R"({"Text": null, "List": null, "Maybe": null})");
    EXPECT_EQ(nulls.Text, "");
    EXPECT_TRUE(nulls.List.empty());
    EXPECT_FALSE(nulls.Maybe.has_value());

    // Empty: an empty record is present, an empty list replaces the entries.
    auto empty = JsonSerializer::Deserialize<Sample>(R"({"List": [], "Maybe": {}})");
    EXPECT_TRUE(empty.List.empty());
    ASSERT_TRUE(empty.Maybe.has_value());
    EXPECT_EQ(empty.Maybe->Value, 0);

    // A null number is no number.
    EXPECT_THROW(JsonSerializer::Deserialize<Sample>(R"({"Small": null})"), JsonError);
}

// Both calls fill the same object. The first drops the default 7 and the second drops 1 and 2,
// leaving only 3.
TEST(JsonLayerTest, ListsAreReplacedNotAppended) {
    Sample value;
    JsonSerializer::Populate(R"({"List": [1, 2]})", value);
    JsonSerializer::Populate(R"({"List": [3]})", value);
    EXPECT_EQ(value.List, std::vector<std::uint16_t>{3});
}

// The first text is broken JSON. The other two are valid JSON, but the root must be an object, so
// null and a list fail with the same exception type.
TEST(JsonLayerTest, MalformedTextAndNullRootFail) {
    EXPECT_THROW(JsonSerializer::Deserialize<Sample>("{"), JsonError);
    EXPECT_THROW(JsonSerializer::Deserialize<Sample>("null"), JsonError);
    EXPECT_THROW(JsonSerializer::Deserialize<Sample>("[]"), JsonError);
}

TEST(JsonLayerTest, WriterKeepsOrderAndNumberForms) {
    Sample value;
    value.Small = 3;
    value.Signed16 = -4;
    value.Single = 0.1f;
    value.Double = 2.0;
    value.List = {};
    // Passing false gives compact text on one line. The float is written in its short form, 0.1
    // and not the longer digits of its double value, 2.0 keeps its decimal point, and an unset
    // optional is written as null.
    EXPECT_EQ(JsonSerializer::Serialize(value, false),
              R"({"Small":3,"Signed16":-4,"Unsigned16":0,"Unsigned32":0,"Signed64":0,)"
              R"("Single":0.1,"Double":2.0,"Flag":false,"Text":"keep","List":[],"Maybe":null,)"
              R"("Nested":{"Value":0}})");
}

TEST(JsonLayerTest, WrittenTextReadsBackEqual) {
    Sample value;
    value.Single = 1e20f;
    value.Double = -0.000125;
    // Holds a non-ASCII letter, quotes and a line break, which must survive escaping and reading
    // back.
    value.Text = "Ä \"quoted\"\n";
    value.Maybe = Inner{-9};
    value.List = {1, 65535};
    const auto back = JsonSerializer::Deserialize<Sample>(JsonSerializer::Serialize(value));
    EXPECT_EQ(back.Single, value.Single);
    EXPECT_EQ(back.Double, value.Double);
    EXPECT_EQ(back.Text, value.Text);
    ASSERT_TRUE(back.Maybe.has_value());
    EXPECT_EQ(back.Maybe->Value, -9);
    EXPECT_EQ(back.List, value.List);
}

}  // namespace

namespace {

// A reply or data file may carry a secret: a parse failure names the place, never the text.
TEST(JsonErrors, ParseFailuresNameThePlaceButNotTheText) {
    struct Case {
        const char* text;
        const char* place;
    } cases[] = {
        {R"({"token": secretTokenValue})", "line 1, column 11"},
        {"{\n  \"a\": 1,\n  \"token\": \"secretTokenValue\" x}", "line 3, column 31"},
        {R"({"token": "secretTokenValue")", "line 1, column 29"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        try {
            JsonSerializer::Parse(c.text);
            ADD_FAILURE() << "parsed";
        } catch (const JsonError& e) {
            const std::string message = e.what();
            EXPECT_NE(message.find(c.place), std::string::npos) << message;
            // The search word is the start of the value in all three texts, so even a shortened
            // quote from the input would be noticed.
            EXPECT_EQ(message.find("secret"), std::string::npos) << message;
        }
    }
}

TEST(JsonErrors, FileReadsNameTheFile) {
    // The process id in the name keeps test runs at the same time from writing to the same file.
    const auto path = std::filesystem::temp_directory_path() /
                      ("zor_json_error_" + std::to_string(::getpid()) + ".json");
    // The stream is a temporary, destroyed at the end of this statement, so the file is flushed
    // and closed before it is read.
    std::ofstream(path) << R"({"Value": secretTokenValue})";
    const auto result = ZOR::Mobile::Helper::FileHelper::ReadJsonFile<Inner>(path);
    // Deleted before the checks, as the result already holds what they need.
    std::filesystem::remove(path);
    EXPECT_FALSE(result.Succcess);
    EXPECT_EQ(result.Message,
              "'" + path.string() + "': The text is not valid JSON at line 1, column 11.");
}

}  // namespace

namespace {

// The item data file as exported: the root's list of definitions, keys in any case.
TEST(ItemRootJson, ReadsEveryDefinitionOfTheList) {
    // Only GetItemObjectsList feeds the list; the similar ItemObjects key is passed over. Keys
    // differ in case, and extra ones such as IconSource do no harm. The level range with Min 2 and
    // Max 0 is read as it stands, since reading does not compare the two.
    const auto root = JsonSerializer::Deserialize<ZOR::Mobile::GameModels::Item::ItemRoot>(R"({
      "ItemObjects": [{"Name": "ignored"}],
      "GetItemObjectsList": [
        {"data": {"mainId": 3, "subId": 1, "ItemInfo": null}, "Name": "Oak Bow", "type": 2,
         "attackType": 5, "damage": {"Min": 4, "Max": 9}, "maxPile": 1, "twoHanded": true,
         "elements": {"Fire": 7}, "requiredLevel": {"Min": 2, "Max": 0}, "IconSource": "x"},
        {"Name": "Second"}
      ]})");
    ASSERT_EQ(root.GetItemObjectsList.size(), 2u);
    const auto& bow = root.GetItemObjectsList[0];
    EXPECT_EQ(bow.Data, ZOR::Mobile::GameModels::SNativeID(3, 1));
    EXPECT_EQ(bow.Name, "Oak Bow");
    EXPECT_EQ(static_cast<int>(bow.Type), 2);
    EXPECT_EQ(static_cast<int>(bow.AttackType), 5);
    EXPECT_EQ(bow.Damage, ZOR::Mobile::GameModels::PAData(4, 9));
    EXPECT_EQ(bow.MaxPile, 1);
    EXPECT_TRUE(bow.TwoHanded);
    EXPECT_EQ(bow.Elements.Fire, 7);
    EXPECT_EQ(bow.RequiredLevel.Min, 2);
    EXPECT_EQ(root.GetItemObjectsList[1].Name, "Second");

    // A negative damage does not fit its field, and one bad number deep in a list fails the whole
    // root.
    EXPECT_THROW(JsonSerializer::Deserialize<ZOR::Mobile::GameModels::Item::ItemRoot>(
                     R"({"GetItemObjectsList": [{"Damage": {"Min": -5}}]})"),
                 JsonError);
}

}  // namespace
