/*
 * Drives the own character's item, skill, gesture, map-move and set-up paths straight through the
 * player controller and reads the results from recording doubles. A test fills the item or skill
 * table, sets gauges or state flags on the player, makes one call, and then compares the requests
 * caught by the sink, the feedback lines on the HUD and the calls logged by the link doubles. The
 * tables, the player and those doubles are shared within a test, so a test with several steps
 * clears or resets them in between. Table entries must be in place before the first lookup.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "frontend/data/character_select_data_so.h"
#include "models/definitions/item_scpt_table.h"
#include "models/definitions/skill_scrpt_table.h"
#include "protocol/messages/responses/broadcast_responses.h"
#include "tests/client/world/player/player_fixture.h"

namespace {

using ActionEnums = ZOR::Mobile::Enumerators::ActionEnums;
using CrowType = ZOR::Mobile::Enumerators::CrowType;
using ZOR::Mobile::Enumerators::ItemConsumableTypeEnum;
using ZOR::Mobile::GameEntitiesDTM::ItemObject;
using ZOR::Mobile::GameEntitiesDTM::SkillObject;
using ZOR::Mobile::GameModels::SNativeID;
using PC = world::PlayerController;
using Strings = std::vector<std::string>;

// The own character with item and skill tables.
class PlayerItemsSkills : public fixtures::Player {
protected:
    // Both tables get an empty database before MakePlayer, so the player is built with the
    // components already registered. Each test then adds its own entries to the lists.
    PlayerItemsSkills() {
        items = services->AddComponent<ZOR::Mobile::GameEntitiesDTM::ItemScptTable>();
        items->database = std::make_shared<ZOR::Mobile::GameEntitiesDTM::ItemDatabaseObject>();
        skills = services->AddComponent<ZOR::Mobile::GameEntitiesDTM::SkillScrptTable>();
        skills->database = std::make_shared<ZOR::Mobile::GameEntitiesDTM::SkillDatabaseObject>();
        MakePlayer();
    }
    // A potion of the type in the item table and in inventory slot 5.
    items::InventorySlot Potion(ItemConsumableTypeEnum type, int subId) {
        // All potions share main id 20 and differ by sub id, which must be unique within a test or
        // two entries would answer to one key. Each is mapped to inventory slot 5, hence the 5 in
        // the expected request. The volume of 30 is what a missing gauge gains: 50 becomes 80.
        auto item = std::make_shared<ItemObject>();
        item->data.mainId = 20;
        item->data.subId = subId;
        item->type = ZOR::Mobile::Enumerators::ItemTypeEnum::Potion;
        item->consumableType = type;
        item->volume = 30;
        items->database->ItemObjects.push_back(item);
        itemLink->inventory[{20, subId}] = 5;
        items::InventorySlot slot;
        slot.item.mainId = 20;
        slot.item.subId = subId;
        return slot;
    }
    // Only level 2 gets a lifetime, 12.5, so the lasting-effect test has to send level 2. The
    // returned reference outlives this call because the database list shares ownership of the
    // object, and callers use it to adjust sides, targets or classes afterwards.
    SkillObject& Skill(std::uint16_t mainId, std::uint16_t subId) {
        auto skill = std::make_shared<SkillObject>();
        skill->data = {mainId, subId};
        skill->animationKey = "Skill" + std::to_string(mainId);
        skill->skillApplySettings.basicType =
            ZOR::Mobile::Enumerators::SkillEMTypesEnum::EMFOR_VARHP;
        skill->skillApplySettings.dataLevel[2].life = 12.5f;
        skills->database->skillObjectList.push_back(skill);
        return *skill;
    }
    // Sets the current values against a maximum of 100 each, so 100 means full and a potion of 30
    // shows its whole effect on anything up to 70.
    void Gauges(std::uint16_t hp, std::uint16_t mp, std::uint16_t sp) {
        player->CharData->SHP = {hp, 100};
        player->CharData->SMP = {mp, 100};
        player->CharData->SSP = {sp, 100};
    }

    ZOR::Mobile::GameEntitiesDTM::ItemScptTable* items = nullptr;
    ZOR::Mobile::GameEntitiesDTM::SkillScrptTable* skills = nullptr;
};

// One row of the potion test: the state before the use, then what must come of it. An empty
// feedback string means that no line may be shown, and the After values are the gauges read
// straight after the call.
struct PotionCase {
    const char* name;
    ItemConsumableTypeEnum type;
    std::uint16_t hp, mp, sp;
    bool prohibited, blockHp, blow;
    bool sent;
    std::string feedback;
    std::uint16_t hpAfter, mpAfter, spAfter;
};

// The rows also fix the order of the checks. A row with both the prohibition and the blocking map
// expects the prohibition line, so that check comes first; a full character on a blocking map
// still gets the map line, so the map is checked before fullness. Fullness itself refuses without
// a word.
TEST_F(PlayerItemsSkills, PotionsRefuseByProhibitionMapAndFullnessAndRaiseTheGaugesAtOnce) {
    using C = ItemConsumableTypeEnum;
    const std::string prohibitLine = "Can't use potions on skill effect.|DISABLE";
    const std::string mapLine = "Can't use potions with hp recovery on this map.|DISABLE";
    // For a potion of several gauges one that is not full is enough. In the mp and sp row mp stays
    // at its cap of 100 while sp goes from 60 to 90, and the request is sent. Recall and teleport
    // go through even while potions are prohibited, whereas the cp potion is refused. A cure needs
    // a blow to remove, and the hp cure with full hp and no blow has nothing to do.
    const std::vector<PotionCase> cases = {
        {"hp", C::ITEM_DRUG_HP, 50, 50, 50, false, false, false, true, "", 80, 50, 50},
        {"hp full", C::ITEM_DRUG_HP, 100, 50, 50, false, false, false, false, "", 100, 50, 50},
        {"hp on a blocking map, even full", C::ITEM_DRUG_HP, 100, 50, 50, false, true, false, false,
         mapLine, 100, 50, 50},
        {"hp prohibited", C::ITEM_DRUG_HP, 50, 50, 50, true, true, false, false, prohibitLine, 50,
         50, 50},
        {"mp on a blocking map", C::ITEM_DRUG_MP, 50, 50, 50, false, true, false, true, "", 50, 80,
         50},
        {"mp and sp, sp missing", C::ITEM_DRUG_MP_SP, 50, 100, 60, false, false, false, true, "",
         50, 100, 90},
        {"all three full", C::ITEM_DRUG_HP_MP_SP, 100, 100, 100, false, false, false, false, "",
         100, 100, 100},
        {"cure without a blow", C::ITEM_DRUG_CURE, 50, 50, 50, false, false, false, false, "", 50,
         50, 50},
        {"cure with a blow", C::ITEM_DRUG_CURE, 50, 50, 50, false, false, true, true, "", 50, 50,
         50},
        {"hp cure, hp full, no blow", C::ITEM_DRUG_HP_CURE, 100, 50, 50, false, false, false, false,
         "", 100, 50, 50},
        {"recall while prohibited", C::ITEM_DRUG_CALL_SCHOOL, 100, 100, 100, true, true, false,
         true, "", 100, 100, 100},
        {"teleport", C::ITEM_DRUG_CALL_TELEPORT, 100, 100, 100, true, false, false, true, "", 100,
         100, 100},
        {"cp prohibited", C::ITEM_DRUG_CP, 100, 100, 100, true, false, false, false, prohibitLine,
         100, 100, 100},
        {"none", C::ITEM_DRUG_NONE, 50, 50, 50, false, false, false, false, "", 50, 50, 50},
    };
    // The item table keeps the list it first read, so every potion goes in before the first use.
    std::vector<items::InventorySlot> slots;
    // The sub id is the number of slots made so far, so the ids run from 0 and slots[i] belongs to
    // cases[i].
    for (const auto& c : cases)
        slots.push_back(Potion(c.type, static_cast<int>(slots.size())));
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const PotionCase& c = cases[i];
        SCOPED_TRACE(c.name);
        const items::InventorySlot& slot = slots[i];
        // One player serves all rows, so the gauges, the three flags and both recordings are set
        // anew each time; otherwise a raised gauge or an old request would leak into the next row.
        Gauges(c.hp, c.mp, c.sp);
        player->IsProhibitPotion = c.prohibited;
        player->StateBlow = c.blow;
        handler->currentMap->blockHpPotion = c.blockHp;
        sink.Clear();
        hud->feedback.clear();
        // The return value is false whether or not a request went out, so it says nothing about
        // success. The sink, the feedback and the gauges tell the rows apart.
        EXPECT_FALSE(player->RequireInventoryDrug(slot));
        EXPECT_EQ(sink.Actions(), c.sent ? Strings{"PlayerRequireInvenDrugRequest 5"} : Strings{});
        EXPECT_EQ(hud->feedback, c.feedback.empty() ? Strings{} : Strings{c.feedback});
        // No step is run between the call and these reads: the gauges rise locally with the
        // request, without waiting for an answer.
        EXPECT_EQ(player->GETHP(), c.hpAfter);
        EXPECT_EQ(player->GETMP(), c.mpAfter);
        EXPECT_EQ(player->GETSP(), c.spAfter);
    }
    // Not in the inventory, or not a potion: nothing.
    sink.Clear();
    // The gauges are low so that fullness cannot be what stops the request; the item 99/1 is
    // simply in neither the table nor the inventory.
    Gauges(10, 10, 10);
    items::InventorySlot missing;
    missing.item.mainId = 99;
    missing.item.subId = 1;
    player->RequireInventoryDrug(missing);
    EXPECT_TRUE(sink.sent.empty());
}

// ReSetSTATE clears the given state bit. The first gesture therefore starts out of peace mode
// while idle, and the state request must go out ahead of the gesture request.
TEST_F(PlayerItemsSkills, GesturesPlayInPeaceModeOnlyAndSwitchToItWhenTypedWhileIdle) {
    player->ReSetSTATE(PC::EM_ACT_PEACEMODE);
    EXPECT_TRUE(player->RequireGesture(2, true));
    EXPECT_EQ(player->Action, ActionEnums::GLAT_TALK);
    EXPECT_EQ(sink.Actions(),
              (Strings{"PlayerActStateRequest 5", "PlayerRequireGestureRequest 2"}));

    // While moving and out of peace mode: refused.
    sink.Clear();
    // The gesture above switched peace mode back on, so it has to be cleared again before the
    // moving case.
    player->ReSetSTATE(PC::EM_ACT_PEACEMODE);
    player->Action = ActionEnums::GLAT_MOVE;
    EXPECT_FALSE(player->RequireGesture(1, true));
    EXPECT_TRUE(sink.sent.empty());

    // An emote outside the list, and a vehicle.
    player->SetState(PC::EM_ACT_PEACEMODE);
    // Peace mode is on again here, so the number 9 alone is the reason for the refusal.
    EXPECT_FALSE(player->RequireGesture(9, true));
    player->IsVehicle = true;
    // In a vehicle the call reports true yet sends nothing and leaves the action at the move set
    // earlier. A caller can't take true as proof that a gesture was played.
    EXPECT_TRUE(player->RequireGesture(1, true));
    EXPECT_TRUE(sink.sent.empty());
    EXPECT_EQ(player->Action, ActionEnums::GLAT_MOVE);
}

// TurnAction takes no skill or target arguments: it reads ActiveSkill and the prepared target list
// from the player, so both must be filled before the action is turned.
TEST_F(PlayerItemsSkills, ASkillSendsItsTargetsAndCallsTheEffectsForAllEntries) {
    Skill(1, 0);
    player->ReSetSTATE(PC::EM_ACT_PEACEMODE);
    AddCrow(11, {3, 0, 0});
    AddCrow(12, {4, 0, 0});
    player->ActiveSkill = {1, 0};
    // TargetNum gives the number of entries in use and has to match the entries filled below it.
    player->skillTargets_.TargetNum = 3;
    player->skillTargets_.TargetInfoIDs[0] = {CrowType::CROWMOB, 11, 5.0f, {3, 0, 0}, {}};
    player->skillTargets_.TargetInfoIDs[1] = {CrowType::CROWMOB, 12, 5.0f, {4, 0, 0}, {}};
    player->skillTargets_.TargetInfoIDs[2] = {CrowType::CROWPC, 1, 5.0f, {}, {}};
    player->skillTargets_.vTargetPosition = {3, 0, 3};
    player->TurnAction(ActionEnums::GLAT_SKILL);
    ASSERT_EQ(sink.skills.size(), 1u);
    const auto& request = sink.skills[0];
    EXPECT_EQ(request.SkillID, (SNativeID{1, 0}));
    EXPECT_EQ(request.TargetNum, 3);
    ASSERT_TRUE(request.TargetIDS.has_value());
    ASSERT_EQ(request.TargetIDS->size(), 3u);
    // Only the identity of a target travels. The second entry was filled with range 5 and position
    // (4, 0, 0), but both arrive as zero; the aimed position is sent once for the whole request.
    EXPECT_EQ((*request.TargetIDS)[1].Id, 12);
    EXPECT_EQ((*request.TargetIDS)[1].Range, 0);
    EXPECT_EQ((*request.TargetIDS)[1].Position, (engine::Vector3{}));
    EXPECT_EQ(request.TargetPosition, (engine::Vector3{3, 0, 3}));
    // The trigger name is the animation key from the skill table, which Skill built from main id
    // 1.
    EXPECT_EQ(player->AnimTriggerName, "Skill1");
    EXPECT_FALSE(player->isAttackable);
    // The three filled entries call the effect with a target and the remaining 21 call it without
    // one, so the list is walked to its end, 24 calls in all, rather than stopping at TargetNum.
    EXPECT_EQ(skillLink->effectsWithTarget, 3);
    EXPECT_EQ(skillLink->effectsWithoutTarget, 21);
    EXPECT_EQ(skillLink->calls, (Strings{"Effect on caster"}));

    // The watcher ends the skill with its cancel.
    sink.Clear();
    // With no further input, 1.1 seconds are enough for the skill to end. The cancel is the one
    // action sent in that time, and attacking becomes possible again.
    stepper.StepSeconds(1.1);
    EXPECT_EQ(sink.Actions(), (Strings{"PlayerSkillCancelRequest"}));
    EXPECT_EQ(player->Action, ActionEnums::GLAT_IDLE);
    EXPECT_TRUE(player->isAttackable);
}

// Hiding effects is a display choice: the request must still reach the server, while neither kind
// of effect call is made.
TEST_F(PlayerItemsSkills, HiddenSkillEffectsStillSendTheSkill) {
    Skill(1, 0);
    player->ReSetSTATE(PC::EM_ACT_PEACEMODE);
    hudLink->hideSkillEffects = true;
    player->ActiveSkill = {1, 0};
    player->TurnAction(ActionEnums::GLAT_SKILL);
    EXPECT_EQ(sink.skills.size(), 1u);
    EXPECT_EQ(skillLink->effectsWithTarget + skillLink->effectsWithoutTarget, 0);
    // A skill with no definition sends nothing.
    sink.Clear();
    // The first cast changed the action, so it is put back to idle to let the second TurnAction
    // start from the same state.
    player->Action = ActionEnums::GLAT_IDLE;
    player->ActiveSkill = {7, 7};
    player->TurnAction(ActionEnums::GLAT_SKILL);
    EXPECT_TRUE(sink.skills.empty());
}

// A hold broadcast names the skill, its level and the slot of SkillFact to fill. The handler looks
// the skill up, decides whether it concerns this character and stores it with a lifetime taken
// from the level's data.
TEST_F(PlayerItemsSkills, LastingEffectsAreStoredByClassRangeAndExpireWhenTheirTimeIsUp) {
    SkillObject& selfBuff = Skill(5, 1);  // a swordsman's buff on the caster alone
    selfBuff.skillTarget = ZOR::Mobile::Enumerators::SkillTargetEnum::TAR_SELF;
    selfBuff.skillSide = ZOR::Mobile::Enumerators::SkillSideEnum::OUR;
    SkillObject& enemyCurse = Skill(6, 2);
    enemyCurse.skillSide = ZOR::Mobile::Enumerators::SkillSideEnum::ENEMY;
    Skill(16, 0);  // shared by every class
    using Hold = ZOR::Mobile::Server::Shared::Models::Responses::PlayerSkillHoldBroadcastResponse;
    // Level 2 is the one that Skill gives a lifetime, and each message names the same caster,
    // monster 44. The tests vary only the skill and the slot, with a separate slot for each so
    // that one result cannot overwrite another.
    auto hold = [](std::uint16_t mainId, std::uint16_t subId, std::uint16_t slot) {
        Hold m;
        m.SkillID = {mainId, subId};
        m.Level = 2;
        m.SelectSlot = slot;
        m.CasterCrow = CrowType::CROWMOB;
        m.CasterId = 44;
        return m;
    };
    Hold own = hold(5, 1, 0);
    player->ProcessPlayerSkillHoldBroadcastResponseMessage(&own);  // a brawler: ignored
    EXPECT_FALSE(player->SkillFact[0].SNativeID.IsValidNativeID());
    // The curse comes from the enemy side, so it is stored although a self buff of another class
    // was dropped just before.
    Hold curse = hold(6, 2, 1);
    player->ProcessPlayerSkillHoldBroadcastResponseMessage(&curse);
    EXPECT_EQ(player->SkillFact[1].SNativeID, (SNativeID{6, 2}));
    EXPECT_FLOAT_EQ(player->SkillFact[1].Age, 12.5f);
    EXPECT_EQ(player->SkillFact[1].CasterID, 44u);
    Hold shared = hold(16, 0, 2);
    player->ProcessPlayerSkillHoldBroadcastResponseMessage(&shared);
    EXPECT_TRUE(player->SkillFact[2].SNativeID.IsValidNativeID());
    // The ignored buff adds no icon, so the list holds just the two stored effects, in order of
    // arrival, each with its 12.5 of life.
    EXPECT_EQ(skillLink->calls, (Strings{"BuffIcon 6/2 12.500000", "BuffIcon 16/0 12.500000"}));

    // Slots and levels out of range are refused.
    EXPECT_FALSE(player->ReceiveSkillFact({16, 0}, 2, 14, CrowType::CROWMOB, 1, 0));
    // In these three calls one argument is bad at a time: slot 14, then level 9, then skill 99/0,
    // which has no table entry. The other values are acceptable, so each refusal has a single
    // cause.
    EXPECT_FALSE(player->ReceiveSkillFact({16, 0}, 9, 3, CrowType::CROWMOB, 1, 0));
    EXPECT_FALSE(player->ReceiveSkillFact({99, 0}, 2, 3, CrowType::CROWMOB, 1, 0));

    // Expiry on the first step with no time left.
    player->SkillFact[1].Age = 0.0f;
    player->StateBlows[0].blow = ZOR::Mobile::Enumerators::StateBlowEnum::EMBLOW_STUN;
    player->StateBlows[0].age = -1.0f;
    player->UpdateSkillEffect();
    EXPECT_FALSE(player->SkillFact[1].SNativeID.IsValidNativeID());
    EXPECT_TRUE(player->SkillFact[2].SNativeID.IsValidNativeID());
    EXPECT_EQ(player->StateBlows[0].blow, ZOR::Mobile::Enumerators::StateBlowEnum::EMBLOW_NONE);
}

// The select record is the store that outlives a map change. MoveToMap must write the character
// data, the equipment, the map and the position into it, or the next scene would start from old
// values.
TEST_F(PlayerItemsSkills, AMapMoveSavesTheCharacterFirst) {
    handler->characterSelect = record;
    player->CharData->Money = 1234;
    player->MoveToMap(7, {1, 2, 3});
    stepper.StepFrames(4);
    // This compares pointers, so the record refers to the data the player itself uses, with the
    // new money in it.
    EXPECT_EQ(record->m_charData, player->CharData);
    ASSERT_NE(record->m_charEquipped, nullptr);
    EXPECT_EQ(record->m_lastMap, 7);
    EXPECT_EQ(record->m_position, (engine::Vector3{1, 2, 3}));

    // A rebirth passes through the same saving, with its own position (4, 5, 6) and map 9
    // replacing the 7 and (1, 2, 3) stored above.
    player->RebirthResponseMessage(1, 2, 3, {4, 5, 6}, {9, 0});
    stepper.StepFrames(4);
    EXPECT_EQ(record->m_position, (engine::Vector3{4, 5, 6}));
    EXPECT_EQ(record->m_lastMap, 9);  // kept in step with the map the rebirth loads
}

// The family follows from the attack type, and for swords and blades also from the two flags. Big
// counts only together with two-handed: a sword that is big but held in one hand is still
// ONESWORD.
TEST_F(PlayerItemsSkills, TheRightHandWeaponPicksTheAnimationFamily) {
    using A = ZOR::Mobile::Enumerators::ItemAttackType;
    using W = world::WeaponAnimation;
    struct Case {
        A type;
        bool two, big;
        W family;
    };
    const std::vector<Case> cases = {
        {A::Sword, true, true, W::BIGSWORD},  {A::Sword, true, false, W::TWOSWORD},
        {A::Sword, false, true, W::ONESWORD}, {A::Blade, true, true, W::BIGBLADE},
        {A::Blade, true, false, W::TWOBLADE}, {A::Blade, false, false, W::ONEBLADE},
        {A::Dagger, false, false, W::DAGGER}, {A::Spear, false, false, W::SPEAR},
        {A::Stick, false, false, W::STICK},   {A::Gaunt, false, false, W::GAUNT},
        {A::Bow, false, false, W::BOW},
    };
    std::vector<std::shared_ptr<ZOR::Mobile::GameModels::Item::ItemInfo>> weapons;
    // A first loop enters all weapons before a second one looks any up. The id 30/i links the
    // equipped ItemInfo to its table entry, from which the type and flags are read.
    for (std::size_t i = 0; i < cases.size(); ++i) {
        auto item = std::make_shared<ItemObject>();
        item->data.mainId = 30;
        item->data.subId = static_cast<std::int32_t>(i);
        item->attackType = cases[i].type;
        item->twoHanded = cases[i].two;
        item->bigHanded = cases[i].big;
        items->database->ItemObjects.push_back(item);
        auto info = std::make_shared<ZOR::Mobile::GameModels::Item::ItemInfo>();
        info->Id = {30, static_cast<std::uint16_t>(i)};
        weapons.push_back(info);
    }
    itemLink->haveWeapon = true;
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(i);
        // Clearing the family first keeps the result of the previous row from passing for this
        // one.
        strings->subType = W::NONE;
        // Index 1 of the equipped items is the right hand, the place the check reads.
        player->CharData->EquippedItemsData[1] = weapons[i];
        player->CheckAnimationSub();
        EXPECT_EQ(strings->subType, cases[i].family);
    }
    // Without a weapon the family is none.
    itemLink->haveWeapon = false;
    player->CheckAnimationSub();
    EXPECT_EQ(strings->subType, W::NONE);
}

TEST_F(PlayerItemsSkills, SetUpListsTheClassSkillsUnlearntAndAFaultyRecordLeavesTheBodyIdle) {
    using ZOR::Mobile::Enumerators::CharacterClassEnum;
    // Classes combine as bits. The third skill carries the brawler's and the swordsman's, so a
    // brawler gets it along with the first, while the shaman's skill is left out.
    Skill(1, 0).skillLearnSettings.Class = CharacterClassEnum::BrawlerMale;
    Skill(2, 0).skillLearnSettings.Class = CharacterClassEnum::ShamanFemale;
    Skill(3, 0).skillLearnSettings.Class =
        static_cast<CharacterClassEnum>(static_cast<int>(CharacterClassEnum::BrawlerMale) |
                                        static_cast<int>(CharacterClassEnum::SwordsmanMale));
    auto data = Record();
    data->Money = 77;
    // InitializeData fills the record it is given: the matching skills are added at level 0, in
    // table order, and the money is passed on to the item link.
    player->InitializeData(data);
    ASSERT_EQ(data->ExpSkills.size(), 2u);
    EXPECT_EQ(data->ExpSkills[0].SNativeID, (SNativeID{1, 0}));
    EXPECT_EQ(data->ExpSkills[1].SNativeID, (SNativeID{3, 0}));
    EXPECT_EQ(data->ExpSkills[1].Level, 0);
    EXPECT_EQ(itemLink->money, 77);
    EXPECT_EQ(player->ActState, PC::EM_ACT_RUN | PC::EM_ACT_PEACEMODE);

    // A class the constants do not know: logged, and the body never asks to be placed.
    auto unknown = Record();
    unknown->Class = CharacterClassEnum::ArcherMale;
    // The flag is cleared by hand so that the earlier successful set-up cannot stand in for this
    // failed one.
    player->IsInitialized = false;
    player->InitializeData(unknown);
    EXPECT_TRUE(log.Contains("The own character could not be set up"));
    // Asking to wait and running 15 frames gives the body the chance to send a placement request;
    // without a completed set-up it must stay silent.
    player->DoActWait();
    stepper.StepFrames(15);
    EXPECT_TRUE(sink.sent.empty());
}

}  // namespace
