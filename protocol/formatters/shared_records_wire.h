/*
 * Gives each shared record a constexpr MessagePackKeys overload that ties its fields to numbered
 * wire positions and, for some records, supplies the object that reading starts from. The pointer
 * parameter is unnamed and serves only to select the overload; each one stands in its record's own
 * namespace, where argument-dependent lookup can find it. The key numbers are the contract with
 * the other side, so changing one breaks exchange with a peer still using the old number.
 */
#pragma once

#include <limits>

#include "models/definitions/damage_spec.h"
#include "models/items/item_info.h"
#include "models/items/item_question_fact.h"
#include "models/items/item_slot.h"
#include "models/rules/s_passive_skill_data.h"
#include "models/shared/char_stats.h"
#include "models/shared/pa_data.h"
#include "models/shared/resistance.h"
#include "models/shared/s_native_id.h"
#include "models/shared/target_info.h"
#include "protocol/msgpack/message_pack_object.h"

// Wire positions of the shared records of the models layer. Records read as whole values start
// from zeros, not from their constructors' defaults.
namespace ZOR::Mobile::GameModels {

constexpr auto MessagePackKeys(const SNativeID*) {
    using R = SNativeID;
    using MessagePack::Key;
    // The unary plus turns the captureless lambda into a plain function pointer. The starting
    // object is spelled out as (0, 0), so it does not rest on any default the constructor may
    // have.
    return MessagePack::Object<R>(Key<0>(&R::MainId), Key<1>(&R::SubId)).StartingFrom(+[] {
        return SNativeID(0, 0);
    });
}

constexpr auto MessagePackKeys(const PAData*) {
    using R = PAData;
    using MessagePack::Key;
    // The keys begin at 2; positions 0 and 1 belong to no field of this record. Renumbering Min
    // and Max from 0 would change the wire layout.
    return MessagePack::Object<R>(Key<2>(&R::Min), Key<3>(&R::Max));
}

constexpr auto MessagePackKeys(const CharStats*) {
    using R = CharStats;
    using MessagePack::Key;
    return MessagePack::Object<R>(Key<0>(&R::Pow), Key<1>(&R::Str), Key<2>(&R::Spi),
                                  Key<3>(&R::Dex), Key<4>(&R::Int), Key<5>(&R::Sta))
        .AsValue();
}

constexpr auto MessagePackKeys(const Resistance*) {
    using R = Resistance;
    using MessagePack::Key;
    return MessagePack::Object<R>(Key<0>(&R::Electric), Key<1>(&R::Fire), Key<2>(&R::Ice),
                                  Key<3>(&R::Poison), Key<4>(&R::Wind))
        .AsValue();
}

constexpr auto MessagePackKeys(const TargetInfo*) {
    using R = TargetInfo;
    using MessagePack::Key;
    return MessagePack::Object<R>(Key<0>(&R::CrowType), Key<1>(&R::Id), Key<2>(&R::MyPosition),
                                  Key<3>(&R::Position), Key<4>(&R::Range))
        .StartingFrom(+[] {
            // The record starts with crow type 0, id 0 and Range at the largest float, about
            // 3.4e38. A Range that the payload does not set thus stays at that maximum instead of
            // becoming 0.
            TargetInfo value(static_cast<Enumerators::CrowType>(0), 0);
            value.Range = std::numeric_limits<float>::max();
            return value;
        });
}

constexpr auto MessagePackKeys(const TargetInfoID*) {
    using R = TargetInfoID;
    using MessagePack::Key;
    // The layout differs from TargetInfo's: here Range is at 2 and MyPosition at 4, while there
    // MyPosition is at 2 and Range at 4. Position is at 3 in both. The two descriptions cannot
    // stand in for each other.
    return MessagePack::Object<R>(Key<0>(&R::Crow), Key<1>(&R::Id), Key<2>(&R::Range),
                                  Key<3>(&R::Position), Key<4>(&R::MyPosition))
        .AsValue()
        .StartingFrom(+[] {
            TargetInfoID value;
            // Only Crow is overwritten; the other fields start as the default constructor leaves
            // them.
            value.Crow = static_cast<Enumerators::CrowType>(0);
            return value;
        });
}

constexpr auto MessagePackKeys(const DamageSpec*) {
    using R = DamageSpec;
    using MessagePack::Key;
    // The psy fields take keys 0 to 2 and the magic ones follow in the same order, each at its psy
    // counterpart's key plus 3.
    return MessagePack::Object<R>(Key<0>(&R::psyDamageReduce), Key<1>(&R::psyDamageReflection),
                                  Key<2>(&R::psyDamageReflectionRate),
                                  Key<3>(&R::magicDamageReduce), Key<4>(&R::magicDamageReflection),
                                  Key<5>(&R::magicDamageReflectionRate));
}

constexpr auto MessagePackKeys(const SPassiveSkillData*) {
    using R = SPassiveSkillData;
    using MessagePack::Key;
    // The keys run from 0 to 26 without a gap. The HP, MP and SP fields come in three separate
    // groups, at 0 to 2, 12 to 14 and 21 to 23. Exchanging two fields of the same type still
    // compiles and shows only as wrong values after decoding.
    return MessagePack::Object<R>(
        Key<0>(&R::hP), Key<1>(&R::mP), Key<2>(&R::sP), Key<3>(&R::damage), Key<4>(&R::defense),
        Key<5>(&R::hit), Key<6>(&R::avoid), Key<7>(&R::pierce), Key<8>(&R::targetRange),
        Key<9>(&R::moveVelocity), Key<10>(&R::attackVelocity), Key<11>(&R::skillDelay),
        Key<12>(&R::increaseRateHP), Key<13>(&R::increaseRateMP), Key<14>(&R::increaseRateSP),
        Key<15>(&R::damageRate), Key<16>(&R::defenseRate), Key<17>(&R::damageSpec), Key<18>(&R::pA),
        Key<19>(&R::sA), Key<20>(&R::mA), Key<21>(&R::hPRate), Key<22>(&R::mPRate),
        Key<23>(&R::sPRate), Key<24>(&R::sumResist), Key<25>(&R::sumSkillAttackRange),
        Key<26>(&R::sumSkillApplyRange));
}

}  // namespace ZOR::Mobile::GameModels

namespace ZOR::Mobile::GameModels::Item {

constexpr auto MessagePackKeys(const ItemInfo*) {
    using R = ItemInfo;
    using MessagePack::Key;
    // The four option types have a key each, 16 to 19, while OptionTypesValues takes the single
    // key 20.
    return MessagePack::Object<R>(
        Key<0>(&R::Id), Key<1>(&R::DisguiseId), Key<2>(&R::BornDateTime),
        Key<3>(&R::DisguiseBornTime), Key<4>(&R::GeneratedNum), Key<5>(&R::TurnNum),
        Key<6>(&R::GenerationType), Key<7>(&R::FieldId), Key<8>(&R::ChannelId), Key<9>(&R::Damage),
        Key<10>(&R::Defense), Key<11>(&R::ResistanceElectric), Key<12>(&R::ResistanceFire),
        Key<13>(&R::ResistanceIce), Key<14>(&R::ResistancePoison), Key<15>(&R::ResistanceSpirit),
        Key<16>(&R::OptionTypes1), Key<17>(&R::OptionTypes2), Key<18>(&R::OptionTypes3),
        Key<19>(&R::OptionTypes4), Key<20>(&R::OptionTypesValues));
}

constexpr auto MessagePackKeys(const ItemSlot*) {
    using R = ItemSlot;
    using MessagePack::Key;
    // R::ItemInfo is the slot's member here, not the record type of the same name described above.
    return MessagePack::Object<R>(Key<0>(&R::Index), Key<1>(&R::ItemInfo),
                                  Key<2>(&R::ReferenceIndex));
}

constexpr auto MessagePackKeys(const ItemQuestionFact*) {
    using R = ItemQuestionFact;
    using MessagePack::Key;
    return MessagePack::Object<R>(Key<0>(&R::Type), Key<1>(&R::Time), Key<2>(&R::Param1),
                                  Key<3>(&R::Param2), Key<4>(&R::MobGen));
}

}  // namespace ZOR::Mobile::GameModels::Item
