/*
 * Describes an NPC's talk as plain records filled from JSON. A NpctalkObject holds entries, an
 * entry holds pages, and a page holds its text, a condition and the answers to pick from, which
 * carry an action and a condition of their own. Each record's static JsonProperties pairs JSON
 * keys with member pointers, so a new field needs an entry there to become part of the format.
 * Records nest by value, so the declarations run from the innermost record to the outermost and
 * must keep that order.
 */
#pragma once

#include <cstdint>
#include <tuple>
#include <vector>

#include <string>
#include "engine/core/data_asset.h"
#include "models/data/json_property.h"
#include "models/data/shared_records_json.h"
#include "models/shared/class_requirement_flag.h"
#include "models/shared/s_native_id.h"

namespace items {

using ZOR::Mobile::GameModels::SNativeID;

// What picking an answer leads to, held in TalkAnswer::actionType. The numbers are written out, so
// an entry added at the end leaves the others as they are.
enum class TalkType : std::int32_t {
    Nothing = 0,
    NextPage = 1,
    Function = 2,
    StartQuest = 3,
    ProcessQuest = 4
};

// The function an answer names, numbered 0 to 21 without gaps. There is no entry for "none": zero
// is Open_Locker, which a default-built answer also holds, so the value says nothing by itself
// while actionType is Nothing.
enum class TalkBasicDesc : std::int32_t {
    Open_Locker = 0,
    Shop = 1,
    Heal = 2,
    Save_Position = 3,
    Reset_StatsorSkill = 4,
    Trade_Item = 5,
    Bus_Station = 6,
    Create_Club = 7,
    Upgrade_Club = 8,
    CD_Certify = 9,
    Change_Tax_Rate = 10,
    Use_Club_Locker = 11,
    Item_Rebuild = 12,
    Simple_Gamble = 13,
    EXP_Recovery = 14,
    Random_NPCTalk = 15,
    Item_Search = 16,
    Attendance_Function = 17,
    Item_Mix = 18,
    NPCShop = 19,
    NPCItemExchange = 20,
    Exit = 21
};

// How a value is compared with the number stored beside it. None is zero and the default, so an
// unfilled record carries the number 0 and no comparison.
enum class ConditionQuest : std::int32_t {
    None = 0,
    GreaterThan = 1,
    LessThan = 2,
    GreaterThanEqual = 3,
    LessThanEqual = 4,
    Equal = 5,
    ApproximatelyEqual = 6
};

// All_School is zero and the default, so a condition that names no school is not tied to one.
enum class QuestSchoolCondition : std::int32_t {
    All_School = 0,
    SacredGate = 1,
    MysticPeak = 2,
    Phoenix = 3
};

// The value is the hour itself, so Hour13 is 13 and a cast gives the number. The range ends at 23;
// there is no 24, so midnight at the end of a day is Hour00 too.
enum class QuestMilitaryTime : std::int32_t {
    Hour00 = 0,
    Hour01 = 1,
    Hour02 = 2,
    Hour03 = 3,
    Hour04 = 4,
    Hour05 = 5,
    Hour06 = 6,
    Hour07 = 7,
    Hour08 = 8,
    Hour09 = 9,
    Hour10 = 10,
    Hour11 = 11,
    Hour12 = 12,
    Hour13 = 13,
    Hour14 = 14,
    Hour15 = 15,
    Hour16 = 16,
    Hour17 = 17,
    Hour18 = 18,
    Hour19 = 19,
    Hour20 = 20,
    Hour21 = 21,
    Hour22 = 22,
    Hour23 = 23
};

// The talk records are editor data; the client reads the pages and answers and evaluates no
// condition, exchange, random talk or quest field.

// The eight class flags of a talk condition, as the item definitions hold them.
using ClassRequiremnet = ZOR::Mobile::GameModels::ClassRequirementFlag;

// The number alone has no direction: 10 with GreaterThanEqual and 10 with LessThan are opposite
// rules, so both fields have to be read together.
struct QuestLevel {
    std::int32_t level = 0;
    ConditionQuest condition = ConditionQuest::None;
    static auto JsonProperties() {
        using ZOR::Mobile::Json::Member;
        // The string is the JSON key and the pointer names the field that belongs to it. The
        // pointers have different types, which is why the entries form a tuple and not an array.
        return std::tuple{Member("level", &QuestLevel::level),
                          Member("condition", &QuestLevel::condition)};
    }
};

// Same shape as QuestLevel, but the number sits under its own key, "elemental", so the two records
// are not interchangeable in the data.
struct QuestElemental {
    std::int32_t elemental = 0;
    ConditionQuest condition = ConditionQuest::None;
    static auto JsonProperties() {
        using ZOR::Mobile::Json::Member;
        return std::tuple{Member("elemental", &QuestElemental::elemental),
                          Member("condition", &QuestElemental::condition)};
    }
};

struct QuestBrightPoints {
    std::int32_t brightPoints = 0;
    ConditionQuest condition = ConditionQuest::None;
    static auto JsonProperties() {
        using ZOR::Mobile::Json::Member;
        return std::tuple{Member("brightPoints", &QuestBrightPoints::brightPoints),
                          Member("condition", &QuestBrightPoints::condition)};
    }
};

// Both ends default to Hour00, so an unfilled record looks like a span from 0 to 0. Nothing orders
// the two: 22 to 4 can be stored, and code that reads it has to allow for the wrap past midnight.
struct QuestTimeMilitary {
    QuestMilitaryTime start = QuestMilitaryTime::Hour00;
    QuestMilitaryTime end = QuestMilitaryTime::Hour00;
    static auto JsonProperties() {
        using ZOR::Mobile::Json::Member;
        return std::tuple{Member("start", &QuestTimeMilitary::start),
                          Member("end", &QuestTimeMilitary::end)};
    }
};

struct QuestTime {
    // Tells a chosen span from the default one: while this is false, the 0 to 0 in startEnd
    // carries no meaning.
    bool useTime = false;
    QuestTimeMilitary startEnd;
    static auto JsonProperties() {
        using ZOR::Mobile::Json::Member;
        return std::tuple{Member("useTime", &QuestTime::useTime),
                          Member("startEnd", &QuestTime::startEnd)};
    }
};

struct QuestRequiredItem {
    SNativeID item;
    // Starts at 0, not 1, so the data has to give the count.
    std::int32_t itemNum = 0;
    static auto JsonProperties() {
        using ZOR::Mobile::Json::Member;
        return std::tuple{Member("item", &QuestRequiredItem::item),
                          Member("itemNum", &QuestRequiredItem::itemNum)};
    }
};

struct QuestRequiredSkill {
    SNativeID skill;
    std::int32_t skillLevel = 0;
    static auto JsonProperties() {
        using ZOR::Mobile::Json::Member;
        return std::tuple{Member("skill", &QuestRequiredSkill::skill),
                          Member("skillLevel", &QuestRequiredSkill::skillLevel)};
    }
};

// Holds a skill without a level, unlike QuestRequiredSkill, so it can name a skill but not a limit
// on its level.
struct QuestMustNotLearnedSkills {
    SNativeID skill;
    static auto JsonProperties() {
        // A single entry still goes into a tuple, so that this record returns the same kind of
        // list as the others.
        return std::tuple{ZOR::Mobile::Json::Member("skill", &QuestMustNotLearnedSkills::skill)};
    }
};

struct QuestRequiredCompletedQuests {
    // Starts at -1, while pQuestId in TalkCondition and TalkAnswer starts at 0xFFFF. A test for an
    // id that was not filled in has to use the default of the record at hand.
    std::int32_t questId = -1;
    static auto JsonProperties() {
        return std::tuple{
            ZOR::Mobile::Json::Member("questId", &QuestRequiredCompletedQuests::questId)};
    }
};

struct QuestMustNotRunningQuests {
    std::int32_t questId = -1;
    static auto JsonProperties() {
        return std::tuple{
            ZOR::Mobile::Json::Member("questId", &QuestMustNotRunningQuests::questId)};
    }
};

// Same fields and keys as QuestRequiredSkill. Being a type of its own keeps a condition's buff
// list and skill list from being mixed up in code.
struct QuestRequiredBuff {
    SNativeID skill;
    std::int32_t skillLevel = 0;
    static auto JsonProperties() {
        using ZOR::Mobile::Json::Member;
        return std::tuple{Member("skill", &QuestRequiredBuff::skill),
                          Member("skillLevel", &QuestRequiredBuff::skillLevel)};
    }
};

// The requirements attached to a page or to an answer. A default-built one has isEnable off and
// empty lists, so isEnable has to be looked at before the rest.
struct TalkCondition {
    bool isEnable = false;
    // The JSON key is spelled exactly like this field. Renaming the field alone is harmless to the
    // data, but changing the string in JsonProperties changes the format.
    ClassRequiremnet classRequiremnet;
    QuestSchoolCondition school = QuestSchoolCondition::All_School;
    QuestLevel level;
    QuestElemental elemental;
    QuestBrightPoints brightPoints;
    QuestTime time;
    // A double holds whole amounts exactly up to 2^53, far above the 2147483647 that an int32
    // could hold.
    double minimumMoney = 0;
    std::int32_t minimumPartyMembers = 0;
    std::vector<QuestRequiredItem> requiredItem;
    std::vector<QuestRequiredSkill> requiredSkill;
    std::vector<QuestMustNotLearnedSkills> mustNotLearnedSkills;
    std::vector<QuestRequiredCompletedQuests> requiredCompletedQuests;
    std::vector<QuestMustNotRunningQuests> mustNotRunningQuests;
    std::vector<QuestRequiredBuff> requiredBuff;
    // In this 32-bit field 0xFFFF is 65535, so it does not compare equal to -1.
    std::int32_t pQuestId = 0xFFFF;
    std::int32_t questStep = 0;
    static auto JsonProperties() {
        using R = TalkCondition;
        using ZOR::Mobile::Json::Member;
        return std::tuple{Member("isEnable", &R::isEnable),
                          Member("classRequiremnet", &R::classRequiremnet),
                          Member("school", &R::school),
                          Member("level", &R::level),
                          Member("elemental", &R::elemental),
                          Member("brightPoints", &R::brightPoints),
                          Member("time", &R::time),
                          Member("minimumMoney", &R::minimumMoney),
                          Member("minimumPartyMembers", &R::minimumPartyMembers),
                          Member("requiredItem", &R::requiredItem),
                          Member("requiredSkill", &R::requiredSkill),
                          Member("mustNotLearnedSkills", &R::mustNotLearnedSkills),
                          Member("requiredCompletedQuests", &R::requiredCompletedQuests),
                          Member("mustNotRunningQuests", &R::mustNotRunningQuests),
                          Member("requiredBuff", &R::requiredBuff),
                          Member("pQuestId", &R::pQuestId),
                          Member("questStep", &R::questStep)};
    }
};

// Ten separate fields, because the data has one key for each slot, reqItem1 to reqItem5 and
// resItem1 to resItem5. Code that walks the slots has to name each one.
struct TalkTradeItem {
    SNativeID reqItem1, reqItem2, reqItem3, reqItem4, reqItem5;
    SNativeID resItem1, resItem2, resItem3, resItem4, resItem5;
    static auto JsonProperties() {
        using R = TalkTradeItem;
        using ZOR::Mobile::Json::Member;
        return std::tuple{Member("reqItem1", &R::reqItem1), Member("reqItem2", &R::reqItem2),
                          Member("reqItem3", &R::reqItem3), Member("reqItem4", &R::reqItem4),
                          Member("reqItem5", &R::reqItem5), Member("resItem1", &R::resItem1),
                          Member("resItem2", &R::resItem2), Member("resItem3", &R::resItem3),
                          Member("resItem4", &R::resItem4), Member("resItem5", &R::resItem5)};
    }
};

struct TalkRandomTalk {
    std::vector<std::int32_t> talk;
    std::int32_t randomTime = 0;
    static auto JsonProperties() {
        using ZOR::Mobile::Json::Member;
        return std::tuple{Member("talk", &TalkRandomTalk::talk),
                          Member("randomTime", &TalkRandomTalk::randomTime)};
    }
};

// One choice on a page. No field is optional, so an answer carries a trade, a random talk and
// quest ids even when its actionType makes no use of them; look at actionType first.
struct TalkAnswer {
    std::int32_t id = 0;
    std::string answer;
    TalkType actionType = TalkType::Nothing;
    std::int32_t actionData = 0;
    TalkBasicDesc function = TalkBasicDesc::Open_Locker;
    TalkTradeItem tradeItem;
    TalkRandomTalk randomTalk;
    // The spelling differs from the next field: this one ends in "ID", pQuestId in "Id", and the
    // JSON keys differ in the same way.
    std::int32_t sQuestID = 0xFFFF;
    std::int32_t pQuestId = 0xFFFF;
    std::int32_t questStep = 0;
    TalkCondition talkCondition;
    static auto JsonProperties() {
        using R = TalkAnswer;
        using ZOR::Mobile::Json::Member;
        return std::tuple{Member("id", &R::id),
                          Member("answer", &R::answer),
                          Member("actionType", &R::actionType),
                          Member("actionData", &R::actionData),
                          Member("function", &R::function),
                          Member("tradeItem", &R::tradeItem),
                          Member("randomTalk", &R::randomTalk),
                          Member("sQuestID", &R::sQuestID),
                          Member("pQuestId", &R::pQuestId),
                          Member("questStep", &R::questStep),
                          Member("talkCondition", &R::talkCondition)};
    }
};

struct TalkConversation {
    std::int32_t id = 0;
    std::string conversation;
    TalkCondition condition;
    // May be empty; the page then has a text and nothing to pick.
    std::vector<TalkAnswer> answer;
    static auto JsonProperties() {
        using R = TalkConversation;
        using ZOR::Mobile::Json::Member;
        return std::tuple{Member("id", &R::id), Member("conversation", &R::conversation),
                          Member("condition", &R::condition), Member("answer", &R::answer)};
    }
};

struct BasicConversation {
    // Only the first page is read.
    std::vector<TalkConversation> basicConversation;
    static auto JsonProperties() {
        return std::tuple{
            ZOR::Mobile::Json::Member("basicConversation", &BasicConversation::basicConversation)};
    }
};

// An NPC's talk: its pages, the first being where the talk starts. Read from the text at the
// NPC definition's talk path.
class NpctalkObject : public engine::DataAsset {
public:
    // The text of the start page is basic[0].basicConversation[0].conversation. Both vectors start
    // empty, so check each one before indexing.
    std::vector<BasicConversation> basic;
    static auto JsonProperties() {
        return std::tuple{ZOR::Mobile::Json::Member("basic", &NpctalkObject::basic)};
    }
};

}  // namespace items
