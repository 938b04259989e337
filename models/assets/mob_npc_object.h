/*
 * Holds one monster or NPC definition as plain public fields, with a single table that ties each
 * field to its JSON key. The fields check nothing and no setter guards them, so value ranges come
 * from the field types alone. MobNpcDatabaseObject keeps these definitions in a list of shared
 * pointers, so a change made through one pointer is seen by every holder of the same definition.
 * CreateMobNpc hands out the identifier by value, and JsonProperties describes the layout without
 * needing an instance.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/data_asset.h"
#include "models/assets/crow_sale_object.h"
#include "models/assets/crow_skill_target.h"
#include "models/assets/mob_npc.h"
#include "models/data/json_property.h"
#include "models/definitions/crow_attack.h"
#include "models/definitions/crow_pattern.h"
#include "models/definitions/gen_item_object.h"
#include "models/definitions/q_gen_item_object.h"
#include "models/enums/character_enums.h"
#include "models/enums/combat_enums.h"
#include "models/enums/crow_enums.h"
#include "models/shared/resistance.h"
#include "models/shared/s_native_id.h"

namespace ZOR::Mobile::GameModels {

// One monster or NPC definition as set in the editor. The icon, look and talk assets are
// resource paths and never go into the data files.
class MobNpcObject : public engine::DataAsset {
public:
    // Stays at the empty pair (0xFFFF, 0xFFFF) until an identifier is assigned. CreateMobNpc
    // returns a copy of this record, so changing the returned value leaves the definition as it
    // was.
    MobNpc data;
    std::string Name;
    std::string IconSource;
    // The enum fields from here to npcType have explicit starting values because an enum member
    // without one would hold an indeterminate value. petType, summonType and npcType hold a value
    // whatever crowType says, so a value in one of them does not by itself show which kind of
    // definition this is.
    Enumerators::TribeEnum crowTribe = Enumerators::TribeEnum::Human;
    Enumerators::CrowType crowType = Enumerators::CrowType::CROWPC;
    Enumerators::BrightEnum crowBright = Enumerators::BrightEnum::LightGood;
    Enumerators::PetType petType = Enumerators::PetType::TypeASiberianHusky;
    Enumerators::SummonType summonType = Enumerators::SummonType::SummonTypeA;
    Enumerators::NpcType npcType = Enumerators::NpcType::NormalNPC;
    // Each flag from here to noticeDefeat2 starts false, so a new definition has none of them
    // switched on.
    bool overlapAttack = false;
    bool shortReactionTarget = false;
    bool cdCertify = false;
    bool invisible = false;
    bool detectInvisible = false;
    bool obstacle = false;
    bool holdPosition = false;
    bool holdDirection = false;
    bool genNotice = false;
    bool bossMob = false;
    bool busStation = false;
    bool ignoreShock = false;
    bool hideName = false;
    bool noticeRespawn = false;
    bool noticeRespawn2 = false;
    bool noticeDefeat = false;
    bool noticeDefeat2 = false;
    // The 16-bit fields hold 0 to 65535, and a larger integer wraps when it is converted: 70000
    // would be stored as 4464. Check the range before assigning from a wider type.
    std::uint16_t hp = 0;
    std::uint16_t mp = 0;
    std::uint16_t sp = 0;
    // The recovery values are floats, unlike the whole-number hp, mp and sp above, so adding one
    // to a gauge and storing the result back in an integer drops the fraction.
    float hpRecovery = 0;
    float mpRecovery = 0;
    float spRecovery = 0;
    // Eight bits wide, so the highest level is 255 and 300 would be stored as 44. CharData keeps
    // its Level in 16 bits, so a level moved from there to here can lose its upper part.
    std::uint8_t level = 0;
    std::uint16_t defense = 0;
    std::uint16_t avoidRate = 0;
    std::uint16_t hitRate = 0;
    std::uint16_t viewRange = 0;
    std::uint16_t genTime = 0;
    float bonusExp = 0;
    std::uint16_t bonusCp = 0;
    std::string skinFile;
    std::string talkFile;
    // A new definition starts with two default-built entries, not with an empty list. Indexes 0
    // and 1 are therefore valid at once, while push_back on a new definition adds a third entry
    // and does not fill the first. Nothing here holds the size at two later, so check it before
    // indexing a list that has been replaced.
    std::vector<CrowSaleObject> crowSale = std::vector<CrowSaleObject>(2);
    float bodyRadius = 0;
    std::uint16_t walkSpeed = 0;
    // The switch and runSpeed are independent fields: runSpeed can be set while run is false, and
    // setting run leaves runSpeed at 0 until it is given a value.
    bool run = false;
    std::uint16_t runSpeed = 0;
    // As with run and runSpeed, the flag and dropoutTime are stored separately and neither one
    // changes the other.
    bool autoDropout = false;
    std::uint16_t dropoutTime = 0;
    bool afterDeathNobody = false;
    // Both item pointers are null in a new definition, so test them before use. Copying such a
    // pointer shares the object behind it and does not duplicate it.
    std::shared_ptr<GameEntitiesDTM::GenItemObject> genItem;
    std::shared_ptr<GameEntitiesDTM::QGenItemObject> qGenItem;
    std::uint16_t moneyValue = 0;
    std::uint16_t moneyRate = 0;
    std::uint16_t moneyLuckRate = 0;
    std::uint16_t moneyLuckMaxNum = 0;
    // Attacks and patterns are held by value and start empty. Adding entries may move the existing
    // ones in memory, so do not keep a pointer or reference to an entry across a push_back.
    std::vector<CrowAttack> crowAttack;
    std::vector<CrowPattern> crowPattern;
    SNativeID skill;
    // Kept apart from the skill identifier, so assigning a new skill leaves the old level in
    // place; set both together.
    std::uint8_t skillLevel = 0;
    CrowSkillTarget skillTarget = CrowSkillTarget::SkillTargetOur;
    GameModels::Resistance resistance;

    // A new identifier record holding this definition's identifier.
    MobNpc CreateMobNpc() const { return data; }

    // The return type is deduced, so the body has to stay visible in the header to code that calls
    // it. Being static, it can be called on the type before any definition exists.
    static auto JsonProperties() {
        using Json::Member;
        // Each entry pairs a key string with a pointer to a member. The compiler checks the
        // pointer but not the string, so renaming a field forces a change on one side only, and
        // the key must stay as it is for existing data to keep matching. A field added to the
        // class is not part of this table until it gets an entry here.
        return std::tuple{Member("data", &MobNpcObject::data),
                          Member("Name", &MobNpcObject::Name),
                          Member("IconSource", &MobNpcObject::IconSource),
                          Member("crowTribe", &MobNpcObject::crowTribe),
                          Member("crowType", &MobNpcObject::crowType),
                          Member("crowBright", &MobNpcObject::crowBright),
                          Member("petType", &MobNpcObject::petType),
                          Member("summonType", &MobNpcObject::summonType),
                          Member("npcType", &MobNpcObject::npcType),
                          Member("overlapAttack", &MobNpcObject::overlapAttack),
                          Member("shortReactionTarget", &MobNpcObject::shortReactionTarget),
                          Member("cdCertify", &MobNpcObject::cdCertify),
                          Member("invisible", &MobNpcObject::invisible),
                          Member("detectInvisible", &MobNpcObject::detectInvisible),
                          Member("obstacle", &MobNpcObject::obstacle),
                          Member("holdPosition", &MobNpcObject::holdPosition),
                          Member("holdDirection", &MobNpcObject::holdDirection),
                          Member("genNotice", &MobNpcObject::genNotice),
                          Member("bossMob", &MobNpcObject::bossMob),
                          Member("busStation", &MobNpcObject::busStation),
                          Member("ignoreShock", &MobNpcObject::ignoreShock),
                          Member("hideName", &MobNpcObject::hideName),
                          Member("noticeRespawn", &MobNpcObject::noticeRespawn),
                          Member("noticeRespawn2", &MobNpcObject::noticeRespawn2),
                          Member("noticeDefeat", &MobNpcObject::noticeDefeat),
                          Member("noticeDefeat2", &MobNpcObject::noticeDefeat2),
                          Member("hp", &MobNpcObject::hp),
                          Member("mp", &MobNpcObject::mp),
                          Member("sp", &MobNpcObject::sp),
                          Member("hpRecovery", &MobNpcObject::hpRecovery),
                          Member("mpRecovery", &MobNpcObject::mpRecovery),
                          Member("spRecovery", &MobNpcObject::spRecovery),
                          Member("level", &MobNpcObject::level),
                          Member("defense", &MobNpcObject::defense),
                          Member("avoidRate", &MobNpcObject::avoidRate),
                          Member("hitRate", &MobNpcObject::hitRate),
                          Member("viewRange", &MobNpcObject::viewRange),
                          Member("genTime", &MobNpcObject::genTime),
                          Member("bonusExp", &MobNpcObject::bonusExp),
                          Member("bonusCp", &MobNpcObject::bonusCp),
                          Member("skinFile", &MobNpcObject::skinFile),
                          Member("talkFile", &MobNpcObject::talkFile),
                          Member("crowSale", &MobNpcObject::crowSale),
                          Member("bodyRadius", &MobNpcObject::bodyRadius),
                          Member("walkSpeed", &MobNpcObject::walkSpeed),
                          Member("run", &MobNpcObject::run),
                          Member("runSpeed", &MobNpcObject::runSpeed),
                          Member("autoDropout", &MobNpcObject::autoDropout),
                          Member("dropoutTime", &MobNpcObject::dropoutTime),
                          Member("afterDeathNobody", &MobNpcObject::afterDeathNobody),
                          Member("genItem", &MobNpcObject::genItem),
                          Member("qGenItem", &MobNpcObject::qGenItem),
                          Member("moneyValue", &MobNpcObject::moneyValue),
                          Member("moneyRate", &MobNpcObject::moneyRate),
                          Member("moneyLuckRate", &MobNpcObject::moneyLuckRate),
                          Member("moneyLuckMaxNum", &MobNpcObject::moneyLuckMaxNum),
                          Member("crowAttack", &MobNpcObject::crowAttack),
                          Member("crowPattern", &MobNpcObject::crowPattern),
                          Member("skill", &MobNpcObject::skill),
                          Member("skillLevel", &MobNpcObject::skillLevel),
                          Member("skillTarget", &MobNpcObject::skillTarget),
                          Member("resistance", &MobNpcObject::resistance)};
    }
};

}  // namespace ZOR::Mobile::GameModels
