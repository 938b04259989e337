/*
 * Builds an in-memory world for the rule tests: an engine whose lookups read plain containers, a
 * table of class constants and a level-10 character. Bind ties these together by giving the engine
 * fresh constants, resetting it and initializing it with a new character. Tests then register
 * definitions with AddItem and AddSkill, while Equip and Learn put ids on the bound character's
 * record. The engine's lookups resolve those ids again when asked for a definition. An item has to
 * be defined before it is equipped, or the equipped instance is linked to nothing.
 */
#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <utility>

#include "models/character/char_data.h"
#include "models/character/default_char_set.h"
#include "models/definitions/item_object.h"
#include "models/definitions/skill_base.h"
#include "models/rules/char_logic.h"

namespace rules_test {

using namespace ZOR::Mobile::GameModels;
using namespace ZOR::Mobile::Enumerators;
using ZOR::Mobile::GameEntitiesDTM::ItemObject;
using ZOR::Mobile::GameModels::DTM::CharData;
using ZOR::Mobile::GameModels::Item::ItemInfo;

// A character engine over in-memory tables, as the local player's controller supplies them.
class TestEngine : public CharLogic {
public:
    using CharLogic::RateValue;

    DefaultCharSet constants;
    // Keyed by main and sub id. A map never moves its nodes, so the pointers stored by Equip and
    // the references returned by AddItem stay valid while more items are added.
    std::map<std::pair<std::uint16_t, std::uint16_t>, ItemObject> items;
    // A deque, because emplace_back leaves references to existing elements valid. Tests keep the
    // reference from one AddSkill while adding the next; a vector could reallocate under it.
    std::deque<SkillBase> skills;

    const DefaultCharSet& GameLogicConst() const override { return constants; }

    // Works in two stages: the character's record gives the equipped instance, and its id goes to
    // the table lookup below. An empty slot, an invalid id and an id without a definition all give
    // null. A character has to be bound first, since the record is read through CharData.
    const ItemObject* GetItemData(SimpleSlotEnum slot) const override {
        const auto entry = CharData->GetEquippedItem(static_cast<std::size_t>(slot));
        if (!entry || !entry->Id.IsValidNativeID())
            return nullptr;
        return GetItemData(entry->Id);
    }
    const ItemObject* GetItemData(const SNativeID& id) const override {
        if (!id.IsValidNativeID())
            return nullptr;
        // Uses find because operator[] would not compile in a const method and would add a blank
        // item for each unknown id.
        const auto found = items.find({id.MainId, id.SubId});
        return found == items.end() ? nullptr : &found->second;
    }
    // Scans in the order of insertion, so the first skill added wins if two share an id.
    const SkillBase* GetSkillData(const SNativeID& id) const override {
        for (const SkillBase& skill : skills) {
            if (skill.data == id)
                return &skill;
        }
        return nullptr;
    }

    // Adding an id a second time returns the same object with its type, attack type and requiredSP
    // overwritten; other fields, such as damage, keep their earlier values. The reference lets a
    // test fill in the rest in the same statement.
    ItemObject& AddItem(SNativeID id, ItemTypeEnum type,
                        ItemAttackType attack = ItemAttackType::Nothing) {
        ItemObject& item = items[{id.MainId, id.SubId}];
        item.data.mainId = id.MainId;
        item.data.subId = id.SubId;
        item.type = type;
        item.attackType = attack;
        item.requiredSP = 0;
        return item;
    }
    // Registers the definition only. The character does not have the skill until Learn adds the
    // same id to the record.
    SkillBase& AddSkill(SNativeID id, SkillRoleEnum role = SkillRoleEnum::NORMAL) {
        SkillBase& skill = skills.emplace_back();
        skill.data = id;
        skill.skillRole = role;
        return skill;
    }
    // Puts an instance in a slot of the bound record and links its definition.
    ItemInfo& Equip(SimpleSlotEnum slot, SNativeID id, std::uint16_t turnNum = 1) {
        auto entry = std::make_shared<ItemInfo>(id);
        entry->TurnNum = turnNum;
        // Null if the id has no definition yet, and adding the item later does not repair this
        // link.
        entry->Item = GetItemData(id);
        // Replaces whatever the slot held; at() throws for an index beyond the record's slots. No
        // sum is recomputed here, so a test has to call SUM_ITEM or InitializeData before it reads
        // one.
        CharData->EquippedItemsData.at(static_cast<std::size_t>(slot)) = entry;
        return *entry;
    }
    // Appends without looking for an earlier entry, so learning an id twice leaves two records.
    // Levels count from 0, as the tests use them as indexes into a skill's per-level tables.
    void Learn(SNativeID id, std::uint16_t level) {
        CharSkill learned;
        learned.SNativeID = id;
        learned.Level = level;
        CharData->ExpSkills.push_back(learned);
    }
};

// Constants with one class template per playable class in school 0.
inline DefaultCharSet MakeConstants() {
    DefaultCharSet constants;
    constants.MaxLevel = 50;
    // Index 0 holds 1000 and index 49 holds 50000, so the table has as many entries as MaxLevel.
    for (std::int64_t level = 0; level < 50; ++level) {
        constants.EXPTable.push_back(1000 * (level + 1));
    }
    constants.LevelStatsPoint = 3;
    constants.LevelSkillPoint = 1;
    constants.HPIncreasePer = 0.02f;
    constants.MPIncreasePer = 0.01f;
    constants.SPIncreasePer = 0.05f;
    constants.HPIncrease = 2.0f;
    constants.MPIncrease = 1.0f;
    constants.SPIncrease = 3.0f;
    constants.MaxAttackRangeShort = 2;
    constants.BasicDisSP = 2;
    constants.BodyRadius = 0.5f;

    // The template comes in by value, so each block passes a copy of its local c, which is then
    // moved into the datum.
    const auto add = [&constants](CharacterClassEnum cls, PlayerConstant c) {
        CharacterSetDatum datum;
        datum.EmClass = cls;
        datum.CharConstant = std::move(c);
        constants.ClassInit0.push_back(datum);
    };
    {
        PlayerConstant c;
        c.WalkVelocity = 5.0f;
        c.RunVelocity = 10.0f;
        c.HP_Str = 3.0f, c.MP_Spi = 1.5f, c.SP_Sta = 2.0f;
        c.Hit_Dex = 1.2f, c.Avoid_Dex = 0.8f, c.Defense_Dex = 0.5f;
        c.PA_Pow = 1.5f, c.PA_Dex = 0.5f, c.SA_Pow = 0.5f, c.SA_Dex = 0.8f;
        c.MA_Dex = 0.2f, c.MA_Spi = 1.0f, c.MA_Int = 0.5f;
        c.Conv_AP = 1.0f, c.Conv_DP = 1.0f, c.Conv_PA = 1.0f, c.Conv_SA = 1.0f;
        c.Begin_AP = 5.0f, c.Begin_DP = 3.0f, c.Begin_PA = 4.0f, c.Begin_SA = 2.0f;
        c.LevelUp_AP = 1.5f, c.LevelUp_DP = 0.7f, c.LevelUp_PA = 1.1f, c.LevelUp_SA = 0.3f;
        c.Begin_Stats = CharStats(12, 10, 5, 8, 4, 9);
        c.LevelUp_Stats = CharFloatStats(1.5f, 1.2f, 0.5f, 0.8f, 0.3f, 1.1f);
        // Both animations share type and subtype and differ only in AnimDivNum, 2 and 3, which
        // tells apart which of them was picked. The other templates add none.
        AnimationInfo attack;
        attack.MainType = AnimationMainTypeEnum::AN_ATTACK;
        attack.SubType = AnimationSubTypeEnum::AN_SUB_GAUNT;
        attack.AnimDivNum = 2;
        c.Animations = {attack, attack};
        c.Animations[1].AnimDivNum = 3;
        add(CharacterClassEnum::BrawlerMale, c);
    }
    {
        // WalkVelocity is set only in the template above; from here on the templates keep the
        // default of PlayerConstant.
        PlayerConstant c;
        c.RunVelocity = 10.0f;
        c.HP_Str = 3.5f, c.MP_Spi = 1.2f, c.SP_Sta = 2.5f;
        c.Hit_Dex = 1.1f, c.Avoid_Dex = 0.9f, c.Defense_Dex = 0.6f;
        c.PA_Pow = 1.7f, c.PA_Dex = 0.4f, c.SA_Pow = 0.4f, c.SA_Dex = 0.7f;
        c.MA_Dex = 0.1f, c.MA_Spi = 0.9f, c.MA_Int = 0.4f;
        c.Conv_AP = 1.1f, c.Conv_DP = 1.2f, c.Conv_PA = 1.0f, c.Conv_SA = 0.9f;
        c.Begin_AP = 6.0f, c.Begin_DP = 4.0f, c.Begin_PA = 5.0f, c.Begin_SA = 2.0f;
        c.LevelUp_AP = 1.6f, c.LevelUp_DP = 0.9f, c.LevelUp_PA = 1.3f, c.LevelUp_SA = 0.2f;
        c.Begin_Stats = CharStats(14, 12, 4, 7, 3, 10);
        c.LevelUp_Stats = CharFloatStats(1.8f, 1.4f, 0.3f, 0.7f, 0.2f, 1.2f);
        add(CharacterClassEnum::SwordsmanFemale, c);
    }
    {
        PlayerConstant c;
        c.RunVelocity = 10.0f;
        c.HP_Str = 2.5f, c.MP_Spi = 1.4f, c.SP_Sta = 2.2f;
        c.Hit_Dex = 1.5f, c.Avoid_Dex = 1.1f, c.Defense_Dex = 0.4f;
        c.PA_Pow = 0.8f, c.PA_Dex = 0.6f, c.SA_Pow = 0.6f, c.SA_Dex = 1.6f;
        c.MA_Dex = 0.3f, c.MA_Spi = 0.8f, c.MA_Int = 0.6f;
        c.Conv_AP = 1.0f, c.Conv_DP = 0.9f, c.Conv_PA = 0.8f, c.Conv_SA = 1.3f;
        c.Begin_AP = 4.0f, c.Begin_DP = 3.0f, c.Begin_PA = 2.0f, c.Begin_SA = 5.0f;
        c.LevelUp_AP = 1.2f, c.LevelUp_DP = 0.6f, c.LevelUp_PA = 0.4f, c.LevelUp_SA = 1.4f;
        c.Begin_Stats = CharStats(8, 7, 6, 14, 5, 8);
        c.LevelUp_Stats = CharFloatStats(0.7f, 0.6f, 0.5f, 1.7f, 0.4f, 0.9f);
        add(CharacterClassEnum::ArcherFemale, c);
    }
    {
        // The Sums tests bind this template, while the character digest draws from the three
        // above. Changing a number in those three can therefore change the expected digest.
        PlayerConstant c;
        c.RunVelocity = 10.0f;
        c.HP_Str = 2.2f, c.MP_Spi = 2.6f, c.SP_Sta = 1.8f;
        c.Hit_Dex = 1.0f, c.Avoid_Dex = 1.0f, c.Defense_Dex = 0.3f;
        c.PA_Pow = 0.6f, c.PA_Dex = 0.3f, c.SA_Pow = 0.3f, c.SA_Dex = 0.5f;
        c.MA_Dex = 0.4f, c.MA_Spi = 1.8f, c.MA_Int = 1.7f;
        c.Conv_AP = 0.9f, c.Conv_DP = 0.8f, c.Conv_PA = 0.7f, c.Conv_SA = 0.7f;
        c.Begin_AP = 3.0f, c.Begin_DP = 2.0f, c.Begin_PA = 2.0f, c.Begin_SA = 2.0f;
        c.LevelUp_AP = 1.0f, c.LevelUp_DP = 0.5f, c.LevelUp_PA = 0.3f, c.LevelUp_SA = 0.3f;
        c.Begin_Stats = CharStats(6, 6, 14, 6, 12, 7);
        c.LevelUp_Stats = CharFloatStats(0.4f, 0.5f, 1.6f, 0.5f, 1.5f, 0.7f);
        add(CharacterClassEnum::ShamanMale, c);
    }
    return constants;
}

// A level-10 character of school 0 with its own stats (5, 3, 2, 4, 1, 6) and seven empty slots.
inline std::shared_ptr<CharData> MakeCharacter(CharacterClassEnum cls) {
    auto data = std::make_shared<CharData>();
    data->Class = cls;
    data->School = SchoolEnum::SacredGate;
    data->Level = 10;
    data->Experience = 500;
    data->ChaPower = 5;
    data->ChaStrong = 3;
    data->ChaSpirit = 2;
    data->ChaDex = 4;
    data->ChaIntel = 1;
    data->ChaStamina = 6;
    // The new entries are null pointers, which GetItemData takes as empty slots.
    data->EquippedItemsData.resize(7);
    data->InventoryItemsData.resize(24);
    return data;
}

// An engine with the class templates and a bare character bound; no items, no skills.
inline void Bind(TestEngine& engine, CharacterClassEnum cls) {
    // The constants go in first, so the class templates are there when Initialize runs. Items and
    // skills are not cleared here; they are empty because the tests bind a newly made engine.
    engine.constants = MakeConstants();
    engine.ResetData();
    engine.Initialize(MakeCharacter(cls));
}

}  // namespace rules_test
