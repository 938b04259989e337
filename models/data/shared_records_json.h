/*
 * Tells the JSON layer how to read and write types that are described from outside: each
 * JsonRecord specialisation pairs keys with pointers to members, and the one list serves both
 * directions. The shared_ptr codec handles null and hands the record itself to ReadValue or
 * WriteValue. A specialisation must be seen before the first use of JsonRecord for its type, so
 * code that reads or writes these types needs this header; without it the empty primary template
 * is picked and DescribedRecord is false.
 */
#pragma once

#include <memory>
#include <tuple>

#include "engine/math/color.h"
#include "engine/math/vector.h"
#include "models/data/date_time_json.h"
#include "models/data/json_codec.h"
#include "models/items/item_definition_parts.h"
#include "models/items/item_info.h"
#include "models/shared/animation_info.h"
#include "models/shared/basic_point_requirement.h"
#include "models/shared/char_skill.h"
#include "models/shared/char_stats.h"
#include "models/shared/class_requirement_flag.h"
#include "models/shared/pa_data.h"
#include "models/shared/paf_data.h"
#include "models/shared/resistance.h"
#include "models/shared/s_native_id.h"

// JSON forms of the shared records and engine types that the game-data files and web replies
// carry. Keys are the records' member names.
namespace ZOR::Mobile::Json {

// A shared record held by reference: null reads as no record and is written for none.
template <typename T>
struct JsonCodec<std::shared_ptr<T>> {
    // Replaces the pointer instead of filling the record it points to. Other holders of the old
    // record keep it unchanged, and keys missing from the JSON leave the new record's defaults,
    // not the old values.
    static void Read(const JsonValue& json, std::shared_ptr<T>& value, JsonPath& path) {
        if (json.is_null()) {
            value.reset();
            return;
        }
        // The new record is filled before value is touched, so an exception from ReadValue leaves
        // the old pointer in place.
        auto item = std::make_shared<T>();
        ReadValue(json, *item, path);
        value = std::move(item);
    }
    static void Write(JsonTextWriter& writer, const std::shared_ptr<T>& value) {
        if (value) {
            WriteValue(writer, *value);
        } else {
            // An empty pointer must still write a token: after a Key the writer waits for a value
            // and throws on the next Key or EndObject.
            writer.Null();
        }
    }
};

template <>
struct JsonRecord<engine::Vector3> {
    // Member deduces the record and value types from the pointer, so only the key is free text.
    // Changing a key changes both what is read and what is written; renaming the C++ member needs
    // only the pointer changed.
    static auto Properties() {
        using R = engine::Vector3;
        return std::tuple{Member("x", &R::x), Member("y", &R::y), Member("z", &R::z)};
    }
};

template <>
struct JsonRecord<engine::Color32> {
    // The channels are separate members of an object, with a last, not one packed number.
    static auto Properties() {
        using R = engine::Color32;
        return std::tuple{Member("r", &R::r), Member("g", &R::g), Member("b", &R::b),
                          Member("a", &R::a)};
    }
};

template <>
struct JsonRecord<GameModels::SNativeID> {
    // Crow holds this type in its Data and Skill members, so each of them becomes a nested object
    // with these two keys.
    static auto Properties() {
        using R = GameModels::SNativeID;
        return std::tuple{Member("MainId", &R::MainId), Member("SubId", &R::SubId)};
    }
};

template <>
struct JsonRecord<GameModels::PAData> {
    // PAFData below uses the same two keys, so the JSON alone does not tell which record it holds;
    // the C++ type being read decides.
    static auto Properties() {
        using R = GameModels::PAData;
        return std::tuple{Member("Min", &R::Min), Member("Max", &R::Max)};
    }
};

template <>
struct JsonRecord<GameModels::PAFData> {
    static auto Properties() {
        using R = GameModels::PAFData;
        return std::tuple{Member("Min", &R::Min), Member("Max", &R::Max)};
    }
};

template <>
struct JsonRecord<GameModels::Resistance> {
    // The fifth key here is Wind, while ItemInfo below has flat keys with a Resistance prefix and
    // ends them with ResistanceSpirit, so the two forms cannot be swapped.
    static auto Properties() {
        using R = GameModels::Resistance;
        return std::tuple{Member("Electric", &R::Electric), Member("Fire", &R::Fire),
                          Member("Ice", &R::Ice), Member("Poison", &R::Poison),
                          Member("Wind", &R::Wind)};
    }
};

template <>
struct JsonRecord<GameModels::CharStats> {
    static auto Properties() {
        using R = GameModels::CharStats;
        return std::tuple{Member("Pow", &R::Pow), Member("Str", &R::Str), Member("Spi", &R::Spi),
                          Member("Dex", &R::Dex), Member("Int", &R::Int), Member("Sta", &R::Sta)};
    }
};

template <>
struct JsonRecord<GameModels::CharFloatStats> {
    // The keys equal those of CharStats, but the list cannot be shared: JsonRecord is chosen by
    // exact type, and a pointer to a member of one struct does not fit the other. A stat added to
    // one list has to be added to the other by hand.
    static auto Properties() {
        using R = GameModels::CharFloatStats;
        return std::tuple{Member("Pow", &R::Pow), Member("Str", &R::Str), Member("Spi", &R::Spi),
                          Member("Dex", &R::Dex), Member("Int", &R::Int), Member("Sta", &R::Sta)};
    }
};

template <>
struct JsonRecord<GameModels::AnimationInfo> {
    // The writing order runs along each row before the next one: MainType, SubType, AnimationName,
    // AnimStartTime and so on.
    static auto Properties() {
        using R = GameModels::AnimationInfo;
        return std::tuple{
            Member("MainType", &R::MainType),           Member("SubType", &R::SubType),
            Member("AnimationName", &R::AnimationName), Member("AnimStartTime", &R::AnimStartTime),
            Member("AnimEndTime", &R::AnimEndTime),     Member("AnimUnitTime", &R::AnimUnitTime),
            Member("AnimDivNum", &R::AnimDivNum),       Member("AnimDivFrame", &R::AnimDivFrame)};
    }
};

template <>
struct JsonRecord<GameModels::CharSkill> {
    // R:: looks the name up inside CharSkill, so &R::SNativeID is its data member, not the type
    // GameModels::SNativeID.
    static auto Properties() {
        using R = GameModels::CharSkill;
        return std::tuple{Member("SNativeID", &R::SNativeID), Member("Level", &R::Level)};
    }
};

template <>
struct JsonRecord<GameModels::ClassRequirementFlag> {
    static auto Properties() {
        using R = GameModels::ClassRequirementFlag;
        return std::tuple{Member("brawlerMale", &R::brawlerMale),
                          Member("swordsmanMale", &R::swordsmanMale),
                          Member("archerMale", &R::archerMale),
                          Member("shamanMale", &R::shamanMale),
                          Member("brawlerFemale", &R::brawlerFemale),
                          Member("swordsmanFemale", &R::swordsmanFemale),
                          Member("archerFemale", &R::archerFemale),
                          Member("shamanFemale", &R::shamanFemale)};
    }
};

template <>
struct JsonRecord<GameModels::BasicPointRequirement> {
    static auto Properties() {
        using R = GameModels::BasicPointRequirement;
        return std::tuple{Member("Condition", &R::Condition), Member("Value", &R::Value)};
    }
};

template <>
struct JsonRecord<GameModels::Item::ItemFlagsObject> {
    // Each flag has its own key instead of a bit in a mask, so adding one does not shift the
    // meaning of the others.
    static auto Properties() {
        using R = GameModels::Item::ItemFlagsObject;
        return std::tuple{Member("sell", &R::sell),
                          Member("trade", &R::trade),
                          Member("drop", &R::drop),
                          Member("costume", &R::costume),
                          Member("expiry", &R::expiry),
                          Member("consumable", &R::consumable),
                          Member("garbage", &R::garbage),
                          Member("eventItem", &R::eventItem),
                          Member("allChannel", &R::allChannel),
                          Member("itemTransfer", &R::itemTransfer)};
    }
};

template <>
struct JsonRecord<GameModels::Item::ItemExpiration> {
    // The parts are written as held, with no total worked out: day 1 with hour 0 and day 0 with
    // hour 24 stay two different texts.
    static auto Properties() {
        using R = GameModels::Item::ItemExpiration;
        return std::tuple{Member("day", &R::day), Member("hour", &R::hour), Member("min", &R::min)};
    }
};

template <>
struct JsonRecord<GameModels::Item::UpgradeSettings> {
    static auto Properties() {
        using R = GameModels::Item::UpgradeSettings;
        return std::tuple{Member("remodelCount", &R::remodelCount),
                          Member("levelEnum", &R::levelEnum), Member("classEnum", &R::classEnum),
                          Member("typeEnum", &R::typeEnum), Member("noFail", &R::noFail)};
    }
};

template <>
struct JsonRecord<GameModels::Item::ItemQuestion> {
    static auto Properties() {
        using R = GameModels::Item::ItemQuestion;
        return std::tuple{Member("type", &R::type), Member("param1", &R::param1),
                          Member("param2", &R::param2), Member("time", &R::time),
                          Member("exp", &R::exp)};
    }
};

template <>
struct JsonRecord<GameModels::Item::ItemStateBlow> {
    static auto Properties() {
        using R = GameModels::Item::ItemStateBlow;
        return std::tuple{Member("stateBlow", &R::stateBlow), Member("rate", &R::rate),
                          Member("life", &R::life), Member("var1", &R::var1),
                          Member("var2", &R::var2)};
    }
};

// The definition link (Item) is the client's own and never travels.
template <>
struct JsonRecord<GameModels::Item::ItemInfo> {
    // Item has no entry, so reading leaves that member as it was and writing skips it; code that
    // needs the link must set it itself after reading.
    static auto Properties() {
        using R = GameModels::Item::ItemInfo;
        // OptionTypes1 to OptionTypes4 are four keys of their own, not one array.
        return std::tuple{Member("Id", &R::Id),
                          Member("DisguiseId", &R::DisguiseId),
                          Member("BornDateTime", &R::BornDateTime),
                          Member("DisguiseBornTime", &R::DisguiseBornTime),
                          Member("GeneratedNum", &R::GeneratedNum),
                          Member("TurnNum", &R::TurnNum),
                          Member("GenerationType", &R::GenerationType),
                          Member("FieldId", &R::FieldId),
                          Member("ChannelId", &R::ChannelId),
                          Member("Damage", &R::Damage),
                          Member("Defense", &R::Defense),
                          Member("ResistanceElectric", &R::ResistanceElectric),
                          Member("ResistanceFire", &R::ResistanceFire),
                          Member("ResistanceIce", &R::ResistanceIce),
                          Member("ResistancePoison", &R::ResistancePoison),
                          Member("ResistanceSpirit", &R::ResistanceSpirit),
                          Member("OptionTypes1", &R::OptionTypes1),
                          Member("OptionTypes2", &R::OptionTypes2),
                          Member("OptionTypes3", &R::OptionTypes3),
                          Member("OptionTypes4", &R::OptionTypes4),
                          Member("OptionTypesValues", &R::OptionTypesValues)};
    }
};

}  // namespace ZOR::Mobile::Json
