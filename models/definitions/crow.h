/*
 * Holds one definition as plain data, together with the list that ties its fields to JSON keys.
 * JsonProperties makes Crow a DescribedRecord, so JsonSerializer can take it without a separate
 * specialisation. The nested SNativeID and Resistance values get their descriptions from
 * shared_records_json.h. The struct enforces no rules between its fields; that is left to the code
 * that fills or uses it.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <vector>
#include "models/data/json_property.h"
#include "models/definitions/crow_attack.h"
#include "models/definitions/crow_pattern.h"
#include "models/definitions/crow_sale.h"
#include "models/definitions/s_gen_item.h"
#include "models/definitions/sqt_gen_item.h"
#include "models/enums/character_enums.h"
#include "models/enums/combat_enums.h"
#include "models/enums/crow_enums.h"
#include "models/shared/resistance.h"
#include "models/shared/s_native_id.h"

namespace ZOR::Mobile::GameModels {

// One monster or NPC definition, shared with the server.
struct Crow {
    SNativeID Data;
    std::string Name;
    Enumerators::TribeEnum CrowTribe = Enumerators::TribeEnum::Human;
    // The default is neither of the two kinds named beside it, so a new Crow read from JSON
    // without this key counts as neither NPC nor monster.
    Enumerators::CrowType CrowType =
        Enumerators::CrowType::CROWPC;  // CROWNPC for NPCs, CROWMOB for monsters
    Enumerators::BrightEnum CrowBright = Enumerators::BrightEnum::LightGood;
    // PetType, SummonType and NpcType are not optional and hold a value in every record, so a
    // value here does not show that the record is a pet.
    Enumerators::PetType PetType = Enumerators::PetType::TypeASiberianHusky;
    Enumerators::SummonType SummonType = Enumerators::SummonType::SummonTypeA;
    Enumerators::NpcType NpcType = Enumerators::NpcType::NormalNPC;
    // The flags all start as false, so the JSON needs to name only those that are on.
    bool OverlapAttack = false;
    bool ShortReactionTarget = false;
    bool CdCertify = false;
    bool Invisible = false;
    bool DetectInvisible = false;
    bool Obstacle = false;
    bool HoldPosition = false;
    bool HoldDirection = false;
    bool GenNotice = false;
    bool BossMob = false;
    bool BusStation = false;
    bool IgnoreShock = false;
    bool HideName = false;
    bool NoticeRespawn = false;
    bool NoticeRespawn2 = false;
    bool NoticeDefeat = false;
    bool NoticeDefeat2 = false;
    // The unsigned 16-bit range ends at 65535, and storing a negative result wraps: 10 minus 15
    // stored back gives 65531. Calculate in a wider signed type and clamp before storing.
    std::uint16_t Hp = 0;
    std::uint16_t Mp = 0;
    std::uint16_t Sp = 0;
    double HpRecovery = 0.0;
    double MpRecovery = 0.0;
    double SpRecovery = 0.0;
    std::uint16_t Level = 0;
    // Signed, unlike Hp and Level, so this field and the rates below can hold negative values.
    std::int32_t Defense = 0;
    std::int32_t AvoidRate = 0;
    std::int32_t HitRate = 0;
    std::int32_t ViewRange = 0;
    std::int32_t GenTime = 0;
    double BonusExp = 0.0;
    std::int32_t BonusCp = 0;
    // The one float among these fields; the other fractional values are double.
    float BodyRadius = 0.0f;
    std::int32_t WalkSpeed = 0;
    bool Run = false;
    std::int32_t RunSpeed = 0;
    bool AutoDropout = false;
    std::int32_t DropoutTime = 0;
    bool AfterDeathNobody = false;
    // An empty optional is not the same as a present SGenItem with default contents, so test for
    // presence before use.
    std::optional<SGenItem> GenItem;     // absent when the monster drops no items
    std::optional<SQTGenItem> QGenItem;  // absent when it drops no question items
    // The member shares its type's name, so the type is written with its namespace; unqualified,
    // the name would change meaning within the class, which compilers may reject. CrowAttack,
    // CrowPattern and CrowSale follow the same rule.
    GameModels::Resistance Resistance;
    std::int32_t MoneyValue = 0;
    std::int32_t MoneyRate = 0;
    std::int32_t MoneyLuckRate = 0;
    std::int32_t MoneyLuckMaxNum = 0;
    std::vector<GameModels::CrowAttack> CrowAttack;
    std::vector<GameModels::CrowPattern> CrowPattern;
    SNativeID Skill;
    // Holds at most 255. Streams treat std::uint8_t as a character, so convert it before printing,
    // or level 65 shows as A.
    std::uint8_t SkillLevel = 0;
    std::vector<GameModels::CrowSale> CrowSale;  // NPC sale lists (shop tabs)

    // Name, " (", the identifier's text form and ")".
    std::string ToString() const;

    // Needs one entry per field, in writing order. A field added without an entry still compiles,
    // but is neither read nor written and keeps its default. Member has to be brought in by name
    // because this struct lives outside the Json namespace.
    static auto JsonProperties() {
        using R = Crow;
        using Json::Member;
        return std::tuple{Member("Data", &R::Data),
                          Member("Name", &R::Name),
                          Member("CrowTribe", &R::CrowTribe),
                          Member("CrowType", &R::CrowType),
                          Member("CrowBright", &R::CrowBright),
                          Member("PetType", &R::PetType),
                          Member("SummonType", &R::SummonType),
                          Member("NpcType", &R::NpcType),
                          Member("OverlapAttack", &R::OverlapAttack),
                          Member("ShortReactionTarget", &R::ShortReactionTarget),
                          Member("CdCertify", &R::CdCertify),
                          Member("Invisible", &R::Invisible),
                          Member("DetectInvisible", &R::DetectInvisible),
                          Member("Obstacle", &R::Obstacle),
                          Member("HoldPosition", &R::HoldPosition),
                          Member("HoldDirection", &R::HoldDirection),
                          Member("GenNotice", &R::GenNotice),
                          Member("BossMob", &R::BossMob),
                          Member("BusStation", &R::BusStation),
                          Member("IgnoreShock", &R::IgnoreShock),
                          Member("HideName", &R::HideName),
                          Member("NoticeRespawn", &R::NoticeRespawn),
                          Member("NoticeRespawn2", &R::NoticeRespawn2),
                          Member("NoticeDefeat", &R::NoticeDefeat),
                          Member("NoticeDefeat2", &R::NoticeDefeat2),
                          Member("Hp", &R::Hp),
                          Member("Mp", &R::Mp),
                          Member("Sp", &R::Sp),
                          Member("HpRecovery", &R::HpRecovery),
                          Member("MpRecovery", &R::MpRecovery),
                          Member("SpRecovery", &R::SpRecovery),
                          Member("Level", &R::Level),
                          Member("Defense", &R::Defense),
                          Member("AvoidRate", &R::AvoidRate),
                          Member("HitRate", &R::HitRate),
                          Member("ViewRange", &R::ViewRange),
                          Member("GenTime", &R::GenTime),
                          Member("BonusExp", &R::BonusExp),
                          Member("BonusCp", &R::BonusCp),
                          Member("BodyRadius", &R::BodyRadius),
                          Member("WalkSpeed", &R::WalkSpeed),
                          Member("Run", &R::Run),
                          Member("RunSpeed", &R::RunSpeed),
                          Member("AutoDropout", &R::AutoDropout),
                          Member("DropoutTime", &R::DropoutTime),
                          Member("AfterDeathNobody", &R::AfterDeathNobody),
                          Member("GenItem", &R::GenItem),
                          Member("QGenItem", &R::QGenItem),
                          Member("Resistance", &R::Resistance),
                          Member("MoneyValue", &R::MoneyValue),
                          Member("MoneyRate", &R::MoneyRate),
                          Member("MoneyLuckRate", &R::MoneyLuckRate),
                          Member("MoneyLuckMaxNum", &R::MoneyLuckMaxNum),
                          Member("CrowAttack", &R::CrowAttack),
                          Member("CrowPattern", &R::CrowPattern),
                          Member("Skill", &R::Skill),
                          Member("SkillLevel", &R::SkillLevel),
                          Member("CrowSale", &R::CrowSale)};
    }
};

}  // namespace ZOR::Mobile::GameModels
