/*
 * Plain value records describe a quest as edited data. QuestObject is the root: it holds the list
 * of QuestStep, the QuestReward, the QuestProgress and the start conditions, and these nest the
 * smaller records by value. None of the records has methods, so a reader judges what is set by
 * comparing fields with their defaults, which are -1 or 0xFFFF in some places and 0, false or
 * empty in others. Quest is the record the log's slots hold too, and its questId is the link
 * between a slot and a definition.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/data_asset.h"
#include "engine/math/vector.h"
#include "models/shared/s_native_id.h"

namespace ui {

// The quest definitions the editor produces. No game message carries quests, so nothing in
// the client evaluates their conditions, steps or rewards.

using ZOR::Mobile::GameModels::SNativeID;

// A quest reference in the log; an empty slot holds questId -1.
struct Quest {
    // QuestSlot::IsEmpty tests for a value below 0, so 0 is a usable id and every negative one
    // reads as empty.
    std::int32_t questId = -1;
    std::int32_t isComplete = 0;
};

// Tells which event a QuestProgressPoint stands for; a point left alone has NoEvent. The numbers
// are written out, so a new entry in the middle can't shift the values of the others.
enum class ProgressType : std::int32_t {
    NoEvent = 0,
    CharDeath = 1,
    MoveToStartPoint = 2,
    MoveToSpecifiedPlace = 3,
};

// Places and kinds of quest share this one range: 23 to 27 are kinds, and places go on at 28. A
// range test therefore can't separate the two. The value 0 is a real area, so a definition with no
// area chosen reads as SG_MP_PH_Campus.
enum class QuestArea : std::int32_t {
    SG_MP_PH_Campus = 0,
    SG_MP_PH_GateHole = 1,
    Dormitory = 2,
    Tutorial = 3,
    Root_Hole = 4,
    HeadB_Area = 5,
    PhoenixHole = 6,
    PhoenixCampus = 7,
    TradingHole = 8,
    Trading4Passage = 9,
    SacredGateHole = 10,
    SG_Campus = 11,
    Prison = 12,
    Saint_Research_Complex = 13,
    Complex_Basement = 14,
    PracticingYard = 15,
    Middle_Hole = 16,
    WharfPassage = 17,
    MarketPlace = 18,
    MysticPeakHole = 19,
    MP_Campus = 20,
    LeonineCampus1F = 21,
    LeonineCampus = 22,
    Map_Entry_Quest = 23,
    Event_Quest = 24,
    Regional_Quest = 25,
    Level_Achieving_Quest = 26,
    Disabled_Quest = 27,
    Saint_Power_Plant = 28,
    Lost_City_Chaos_Island = 29,
};

// The school a quest is for; shared with the NPC talk conditions.
enum class QuestSchoolCondition : std::int32_t {
    // This is the default in AutoStartCondition, so an untouched condition names no single school.
    All_School = 0,
    SacredGate = 1,
    MysticPeak = 2,
    Phoenix = 3,
};

// QuestDefendNPC is an alias of this type, so a field added here appears in both roles of a
// QuestStep, and overloads can't tell them apart.
struct TalkToNPC {
    std::string description;
    SNativeID crow;
};
using QuestDefendNPC = TalkToNPC;

struct KillMob {
    std::string description;
    SNativeID id;
    // The start value of -1 keeps an unset count apart from a count of 0.
    std::int32_t numberOfMobs = -1;
};

struct QuestReachMap {
    std::string description;
    SNativeID map;
    engine::Vector2 position{};
    std::int32_t radius = 0;
};

struct QuestDefendMap {
    std::string description;
    SNativeID map;
    engine::Vector2 position{};
    std::int32_t radius = 0;
    std::int32_t time_minutes = 0;
};

// Position and gate start at -1, so a target at 0 can be told from one that was never set.
struct MoveToMap {
    SNativeID id;
    engine::Vector2 posXY{-1, -1};
    std::int32_t gate = -1;
};

struct DefendMap {
    std::string description;
    SNativeID id;
    engine::Vector2 posXY{-1, -1};
    std::int32_t gate = -1;
};

// One record serves both the items a step gives and, as RewardItem, the items in QuestReward.
struct GainItemByQuest {
    SNativeID item;
    std::int32_t attack = 0, defense = 0, resistanceElec = 0, resistanceFire = 0, resistanceIce = 0,
                 resistancePoison = 0, resistanceSpirit = 0;
    std::int32_t turnNum = 1;
};
using RewardItem = GainItemByQuest;

struct RemoveItemByQuest {
    SNativeID item;
};

struct QuestItem {
    SNativeID item;
    std::int32_t genNumber = 1;
    std::int32_t genPercent = 10;
    std::vector<SNativeID> genItem;
};

struct MobGenerateQuestItem {
    std::string description;
    std::vector<QuestItem> mobs;
};

// The kinds of objective stand side by side with no tag that picks one, so a step can carry
// several at once. A reader has to check each member against its own default.
struct QuestStep {
    std::string title;
    std::string description;
    TalkToNPC talkToNpc;
    KillMob killMob;
    QuestReachMap reachMap;
    QuestDefendNPC defendNpc;
    // The type is unsigned, so the unset mark is its largest value, 65535; a test for a negative
    // level would never be true.
    std::uint16_t reachLevel = 0xFFFF;
    MoveToMap moveMap;
    QuestDefendMap defendMap;
    std::vector<GainItemByQuest> gainItemByQuest;
    std::vector<RemoveItemByQuest> removeItemByQuest;
    MobGenerateQuestItem mobGenerateQuestItem;
};

struct RewardSkill {
    SNativeID skill;
};

struct QuestReward {
    std::int32_t experienceReward = 0, goldReward = 0, skillPointsReward = 0, statsPointsReward = 0,
                 brightPointsReward = 0, lifePointsReward = 0, pkReward = 0;
    // Unlike the amounts above, which start at 0, this starts at -1, the same value an empty Quest
    // has as its id.
    std::int32_t questReward = -1;
    std::vector<RewardItem> rewardItem;
    std::vector<RewardSkill> rewardSkill;
};

struct FailType {
    bool timeOver = false;
    bool die = false;
    bool leave = false;
};

// The gate starts at 0 here but at -1 in MoveToMap, so one test for an unset gate doesn't fit both
// records.
struct QuestProgressPoint {
    ProgressType type = ProgressType::NoEvent;
    SNativeID mapId;
    engine::Vector2 pos{};
    std::int32_t gateId = 0;
};

struct QuestProgress {
    bool useProgress = false;
    FailType failType;
    QuestProgressPoint progressStart, progressEnd, progressFail;
};

struct PreCondition {
    double money = 0;
    std::int32_t partyMemberNum = 0;
};

struct PracticeCondition {
    std::int32_t timeLimit = 0;
    std::int32_t partyMemberNum = 0;
    bool isFailureWhenDead = false;
};

struct QuestConditionMap {
    SNativeID map;
    engine::Vector2 pos{};
    std::int32_t radius = 0;
};

// There is one flag for each pair of four classes and two sexes, eight in all, and each starts
// false, so classes have to be ticked one by one.
struct AutoStartCondition {
    bool brawlerM = false, swordsmanM = false, archerM = false, shamanM = false, brawlerF = false,
         swordsmanF = false, archerF = false, shamanF = false;
    std::int32_t requiredLevel = 0;
    QuestSchoolCondition school = QuestSchoolCondition::All_School;
    SNativeID item;
    SNativeID skill;
    QuestConditionMap map;
};

// One quest definition.
class QuestObject : public engine::DataAsset {
public:
    // Starts with the -1 of an empty slot, so a definition needs an id of 0 or more before a slot
    // can refer to it.
    Quest data;
    QuestArea questArea = QuestArea::SG_MP_PH_Campus;
    std::string questTitle;
    std::string questDescription;
    bool isRepeatable = false, isCanRetry = false, isCanGiveUp = false, isParty = false,
         isPartyQuest = false, isOnlyProgress = false;
    PracticeCondition practiceCondition;
    PreCondition preCondition;
    AutoStartCondition autoStartCondition;
    QuestReward reward;
    QuestProgress questProgress;
    std::vector<QuestStep> questStep;
};

}  // namespace ui
