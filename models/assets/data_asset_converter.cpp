/*
 * Turns the editor's data assets into the records the game rules work on, field by field.
 * ConvertToDefaultCharSet checks its inputs, copies the constants and the experience table, and
 * has AddCharSet append the class templates of each of the three lists. ConvertToCrow does the
 * same job for a single monster or NPC definition. The assets are only read, and the results are
 * returned by value.
 */
#include "models/assets/data_asset_converter.h"

#include <stdexcept>
#include <string>

#include "models/assets/experience_table.h"

namespace ZOR::Mobile::GameModels {

DefaultCharSet DataAssetConverter::ConvertToDefaultCharSet(
    const DefaultCharsetObject* defaultCharset, const ExperienceTable* expTable) {
    // Both inputs are checked before anything is copied, so a failure throws and no half-filled
    // record gets out.
    if (!defaultCharset)
        throw std::invalid_argument(
            "ConvertToDefaultCharSet() error! The constants asset is missing.");
    // The table is tested before its database because the second test dereferences the first.
    if (!expTable || !expTable->database)
        throw std::invalid_argument(
            "ConvertToDefaultCharSet() error! The experience table asset is missing.");
    const DefaultCharsetObject& a = *defaultCharset;
    // A reference, not a copy: the table must stay alive and unchanged until its entries are
    // copied below.
    const auto& exp = expTable->database->expTable;
    // The rule engine reads an entry for every level below the cap.
    if (exp.size() < a.maxLevel) {
        // With maxLevel 100, a table of 99 entries throws and one of 100 passes. Extra entries are
        // allowed.
        throw std::invalid_argument("ConvertToDefaultCharSet() error! The experience table holds " +
                                    std::to_string(exp.size()) + " entries but the maximum level " +
                                    std::to_string(a.maxLevel) + " needs " +
                                    std::to_string(a.maxLevel) + ".");
    }

    DefaultCharSet r;
    // The names differ mostly in the case of the first letter, as in hPIncreasePer and
    // HPIncreasePer. Nothing links the two sides automatically: a constant without a line here
    // keeps the default of the new record and gives no error.
    r.SchoolName00 = a.schoolName00;
    r.StartMap00 = a.startMap00;
    r.StartGate00 = a.startGate00;
    r.SchoolName01 = a.schoolName01;
    r.StartMap01 = a.startMap01;
    r.StartGate01 = a.startGate01;
    r.SchoolName02 = a.schoolName02;
    r.StartMap02 = a.startMap02;
    r.StartGate02 = a.startGate02;
    r.PartyToOtherSchool = a.partyToOtherSchool;
    r.ClubToOtherSchool = a.clubToOtherSchool;
    r.MaxLevel = a.maxLevel;
    r.MaxStatsP = a.maxStatsP;
    r.MaxItemAge = a.maxItemAge;
    r.BodyRadius = a.bodyRadius;
    r.MobTracing = a.mobTracing;
    r.HPIncreasePer = a.hPIncreasePer;
    r.MPIncreasePer = a.mPIncreasePer;
    r.SPIncreasePer = a.sPIncreasePer;
    r.HPIncrease = a.hPIncrease;
    r.MPIncrease = a.mPIncrease;
    r.SPIncrease = a.sPIncrease;
    r.ReactValidScale = a.reactValidScale;
    r.MaxAttackRangeShort = a.maxAttackRangeShort;
    r.MaxMobTracking = a.maxMobTracking;
    r.CriticalMax = a.criticalMax;
    r.CriticalDamage = a.criticalDamage;
    r.LowSeedDamage = a.lowSeedDamage;
    r.DamageDecRate = a.damageDecRate;
    r.DamageGradeK = a.damageGradeK;
    r.LowSPDamage = a.lowSPDamage;
    r.LowSPHitDrop = a.lowSPHitDrop;
    r.BasicDisSP = a.basicDisSP;
    r.PkPointDecreasePhy = a.pkPointDecreasePhy;
    r.PkPointDecreaseMagic = a.pkPointDecreaseMagic;
    r.RecExpRate = a.recExpRate;
    r.ExpScale = a.expScale;
    r.KillExpRate = a.killExpRate;
    r.ConfrontSchoolExpScale = a.confrontSchoolExpScale;
    r.LevelStatsPoint = a.levelStatsPoint;
    r.LevelSkillPoint = a.levelSkillPoint;
    r.ResistG = a.resistG;
    r.ResistPhysicG = a.resistPhysicG;
    r.CrushingBlowMax = a.crushingBlowMax;
    r.CrushingBlowDamage = a.crushingBlowDamage;
    r.CrushBlowRange = a.crushBlowRange;
    r.SPlayerKill = a.sPlayerKill;

    // AddCharSet only appends, so the lists are emptied first; any entries a default record brings
    // would otherwise stand before those of the asset.
    r.ClassInit0.clear();
    r.ClassInit1.clear();
    r.ClassInit2.clear();
    // Replaces the whole table and copies every entry, including those past the maximum level.
    r.EXPTable.assign(exp.begin(), exp.end());
    // Each source list goes to the target with the same number; crossing two would compile, since
    // all share one type.
    AddCharSet(a.classInit0, r.ClassInit0);
    AddCharSet(a.classInit1, r.ClassInit1);
    AddCharSet(a.classInit2, r.ClassInit2);
    return r;
}

// Keeps the order of the templates, so the entry at index 2 of the asset list lands at index 2 of
// a list that was empty before.
void DataAssetConverter::AddCharSet(const std::vector<CharsetObject>& charsetObject,
                                    std::vector<CharacterSetDatum>& charDatumList) {
    for (const CharsetObject& t : charsetObject) {
        // Declared inside the loop so that each template starts from default values and nothing
        // carries over from the one before.
        CharacterSetDatum d;
        d.Tribe = t.tribe;
        d.EmClass = t.emClass;
        d.School = t.school;
        d.Hair = t.hair;
        d.Face = t.face;
        d.Bright = t.bright;
        d.Level = t.level;
        d.Guild = t.guild;
        d.Money = t.money;
        d.StatsPoint = t.statsPoint;
        d.SkillPoint = t.skillPoint;
        d.CharConstant = t.CharConstant;
        d.Experience = t.experience;
        d.Hp = t.hp;
        d.Mp = t.mp;
        d.Sp = t.sp;
        d.Pk = t.pk;
        d.StartMapId = t.startMapId;
        d.StartGate = t.startGate;
        d.Item = t.item;
        d.Quest = t.quest;
        d.PutOnItems = t.putOnItems;
        d.Inventory = t.inventory;
        // The record is complete here and not used again, so its lists are moved instead of copied
        // a second time.
        charDatumList.push_back(std::move(d));
    }
}

// Takes a reference and so has no null check; CrowScrptTable::Find can return null, so test its
// result before passing it on.
Crow DataAssetConverter::ConvertToCrow(const MobNpcObject& m) {
    Crow c;
    // The two separate numbers of the asset become one identifier, main number first; swapping
    // them would name a different definition.
    c.Data = SNativeID(m.data.mainId, m.data.subId);
    c.Name = m.Name;
    c.CrowTribe = m.crowTribe;
    c.CrowType = m.crowType;
    c.CrowBright = m.crowBright;
    c.PetType = m.petType;
    c.SummonType = m.summonType;
    c.NpcType = m.npcType;
    c.OverlapAttack = m.overlapAttack;
    c.ShortReactionTarget = m.shortReactionTarget;
    c.CdCertify = m.cdCertify;
    c.Invisible = m.invisible;
    c.DetectInvisible = m.detectInvisible;
    c.Obstacle = m.obstacle;
    c.HoldPosition = m.holdPosition;
    c.HoldDirection = m.holdDirection;
    c.IgnoreShock = m.ignoreShock;
    c.HideName = m.hideName;
    c.NoticeRespawn = m.noticeRespawn;
    c.NoticeRespawn2 = m.noticeRespawn2;
    c.NoticeDefeat = m.noticeDefeat;
    c.NoticeDefeat2 = m.noticeDefeat2;
    c.Hp = m.hp;
    c.Mp = m.mp;
    c.Sp = m.sp;
    c.HpRecovery = m.hpRecovery;
    c.MpRecovery = m.mpRecovery;
    c.SpRecovery = m.spRecovery;
    c.Level = m.level;
    c.Defense = m.defense;
    c.AvoidRate = m.avoidRate;
    c.HitRate = m.hitRate;
    c.ViewRange = m.viewRange;
    c.GenTime = m.genTime;
    c.BonusExp = m.bonusExp;
    c.BonusCp = m.bonusCp;
    c.BodyRadius = m.bodyRadius;
    c.WalkSpeed = m.walkSpeed;
    c.RunSpeed = m.runSpeed;
    c.Run = m.run;
    c.AutoDropout = m.autoDropout;
    c.AfterDeathNobody = m.afterDeathNobody;
    c.DropoutTime = m.dropoutTime;
    c.Resistance = m.resistance;
    c.MoneyValue = m.moneyValue;
    c.MoneyRate = m.moneyRate;
    c.MoneyLuckRate = m.moneyLuckRate;
    c.MoneyLuckMaxNum = m.moneyLuckMaxNum;
    // From here on the attack, pattern and skill data are handed over as they are, with no range
    // check or conversion in this function.
    c.CrowAttack = m.crowAttack;
    c.CrowPattern = m.crowPattern;
    c.Skill = m.skill;
    c.SkillLevel = m.skillLevel;
    return c;
}

}  // namespace ZOR::Mobile::GameModels
