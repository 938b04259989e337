/*
 * Turns every listed message class and shared record into a line of text with one word per array
 * position, and compares it with a line written by hand. LayoutOf walks the keys in a type's
 * MessagePack description, ElementOf names the C++ type behind a key, and ShortName supplies
 * record and enum names. The first test joins ZOR_MESSAGE_TYPES with kMessageLayouts by class name
 * in both directions, so a class without a row fails just as a row without a class does. The
 * second compares the shared records the same way and also checks whether each one is described as
 * a value. Nothing is encoded here; only the declarations are read.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "protocol/formatters/shared_records_wire.h"
#include "protocol/messages/messages.h"
#include "protocol/msgpack/type_name.h"
#include "protocol/records/drop_client_item.h"
#include "protocol/records/drop_client_money.h"
#include "protocol/records/drop_mob_data.h"
#include "protocol/records/drop_skill_fact_data.h"
#include "protocol/records/drop_state_blow_data.h"
#include "protocol/records/item_client.h"
#include "tests/common/optional_checks.h"

// The declared wire layout of every message and shared record, position by position: a wrong
// position, width, signedness, enum width or nil-ness breaks the game against the server even
// when it round-trips, so the layout is compared with a table written from the protocol tables.
namespace {

namespace Models = ZOR::Mobile::Server::Shared::Models;
namespace G = ZOR::Mobile::GameModels;

using test_common::IsOptional;
using test_common::IsVector;

template <typename T>
std::string ShortName() {
    // The cut falls after the last dot, so ZOR.Mobile.GameModels.CharStats becomes CharStats. A
    // name without a dot stays whole, because rfind then gives npos and npos + 1 wraps to 0.
    const std::string full = MessagePack::FullName<T>();
    return full.substr(full.rfind('.') + 1);
}

// One element: u8..i64, f32, bool, text, pos, date, Enum:width, Record, [Element], and "?" for
// what may be absent (nil).
template <typename T>
std::string ElementOf() {
    // bool has to be tested before the integers: it counts as an integral type and would otherwise
    // come out as "u8".
    if constexpr (std::is_same_v<T, bool>) {
        return "bool";
    } else if constexpr (std::is_same_v<T, float>) {
        return "f32";
    } else if constexpr (std::is_integral_v<T>) {
        // The width comes from the C++ type, so std::int16_t gives "i16" and std::uint32_t gives
        // "u32". Changing a field's type therefore changes its word, even if small values would
        // still encode to the same bytes.
        return (std::is_signed_v<T> ? "i" : "u") + std::to_string(sizeof(T) * 8);
    } else if constexpr (std::is_enum_v<T>) {
        // The underlying type goes back through the integer branch, so an enum held in 16 signed
        // bits, such as CrowType, gives "CrowType:i16".
        return ShortName<T>() + ":" + ElementOf<std::underlying_type_t<T>>();
    } else if constexpr (std::is_same_v<T, std::optional<std::string>>) {
        // Has to stand before the general optional branch, which would otherwise take this type
        // and add a "?". Text is therefore written without the mark although it may be absent.
        return "text";
    } else if constexpr (std::is_same_v<T, engine::Vector3>) {
        // A position counts as one element; its components are not listed.
        return "pos";
    } else if constexpr (std::is_same_v<T, G::DateTime>) {
        return "date";
    } else if constexpr (IsOptional<T>::value) {
        // The mark is added after the inner type is named, so nested types read from the inside
        // out: an optional list of optional ItemClient records becomes "ItemClient",
        // "ItemClient?", "[ItemClient?]" and at last "[ItemClient?]?".
        return ElementOf<typename T::value_type>() + "?";
    } else if constexpr (IsVector<T>::value) {
        return "[" + ElementOf<typename T::value_type>() + "]";
    } else if constexpr (MessagePack::DescribedObject<T>) {
        // A nested record is named and not expanded, so a change inside CharStats leaves the rows
        // of the messages that carry it alone and shows up in the shared record test instead.
        return ShortName<T>();
    } else {
        // A type that no branch knows still compiles and gives a word that no expected row
        // contains, so the comparison fails and its output names the type.
        return "unknown:" + MessagePack::FullName<T>();
    }
}

// Builds the layout text of one type from its description alone, without creating a T. Elements
// are separated by single spaces and unused positions are written as "nil", so the number of words
// equals the length of the array up to the last key.
template <typename T>
std::string LayoutOf() {
    std::string layout;
    // Holds the wire position that the next added word will take. It moves only inside add, so the
    // filler words and the real ones are counted alike.
    std::uint32_t next = 0;
    auto add = [&](const std::string& element) {
        layout += (layout.empty() ? "" : " ") + element;
        ++next;
    };
    // The keys are a tuple whose entries differ in type, so they are unpacked into a generic
    // lambda; a plain loop could not visit them. The comma fold below calls addKey on them from
    // left to right, which keeps the words in the order of the description.
    std::apply(
        [&](const auto&... key) {
            // Entry carries its position as the compile-time constant Index, and its pointer leads
            // either to a data member or to a method of T.
            auto addKey = [&](const auto& entry) {
                using Entry = std::remove_cvref_t<decltype(entry)>;
                using Pointer = decltype(entry.pointer);
                // Fills the gap before a key that skips positions. PAData has its first key at 2,
                // so two "nil" words are added while next goes from 0 to 2, and the result is "nil
                // nil u16 u16". This relies on the keys being listed in ascending order of Index.
                while (next < Entry::Index) {
                    add("nil");
                }
                // A key backed by a method has no stored field to inspect, so the method's return
                // type decides the word. Asking for the result on a const T& means that the method
                // must be callable on a const object.
                if constexpr (std::is_member_function_pointer_v<Pointer>) {
                    using Result = std::remove_cvref_t<std::invoke_result_t<Pointer, const T&>>;
                    // The event type of a message is written as "Type", which pins its position
                    // without repeating the enum's name in each row. A method returning something
                    // else shows as "getter", a word that no expected row uses.
                    add(std::is_same_v<Result, ZOR::Mobile::Server::Shared::Enums::EventTypesEnum>
                            ? "Type"
                            : "getter");
                } else {
                    // The expression stands inside decltype and is never evaluated, so T needs no
                    // default constructor. Applying the member pointer gives a reference to the
                    // field, and remove_cvref_t strips that down to the declared type which
                    // ElementOf compares.
                    add(ElementOf<
                        std::remove_cvref_t<decltype(std::declval<T&>().*(entry.pointer))>>());
                }
            };
            (addKey(key), ...);
        },
        MessagePack::DescriptionOf<T>.keys);
    return layout;
}

// One expected row: the class name as the macro turns it into text, and the elements exactly as
// LayoutOf writes them. The two are compared as whole strings, so an extra space is a mismatch as
// well.
struct Layout {
    const char* name;
    const char* elements;
};

// Rows are looked up by name, so their order has no meaning, but a name may stand here only once.
// "Type" is not always the last word: ItemSlotUpdateResponse and a few others carry a "u8" after
// it, and that position is part of what is checked.
const Layout kMessageLayouts[] = {
    {"ValidationRequest", "text text text Type"},
    {"DisconnectRequest", "Type"},
    {"DisconnectResponse", "u16 Type"},
    {"ValidationResponse", "ValidationResponseStatus:u8 u16 i32 pos Type"},
    {"SpawnPlayerRequest", "Type"},
    {"SpawnPlayerResponse", "SpawnPlayerResponseStatus:u8 Type"},
    {"DropPlayerDataResponse",
     "u16 text TribeEnum:i16 CharacterClassEnum:i16 SchoolEnum:i16 u16 u16 u16 i32 u16 u16 u16 "
     "PAData? pos ActionEnums:u8 i32 pos [DropSkillFactData?]? [DropStateBlowData?]? "
     "[ItemClient?]? "
     "u16 UserRoleEnum:i16 u32 ItemQuestionFact? SPassiveSkillData? Type u16"},
    {"GoToPositionRequest", "pos i32 pos Type"},
    {"GoToPositionResponse", "u16 pos pos i32 Type"},
    {"ActionRequest", "ActionEnums:u8 Type"},
    {"ActionResponse", "ActionEnums:u8 i32 u16 CrowType:i16 Type"},
    {"GeneralChatRequest", "text ChatType:u8 bool text Type"},
    {"GeneralChatResponse", "text u16 ChatType:u8 bool text Type"},
    {"DropOutViewResponse", "u16 Type"},
    {"DropMobResponse", "DropMobData? Type"},
    {"DropOutMobResponse", "u16 Type"},
    {"MobGoToPositionResponse", "pos pos u16 i32 bool Type"},
    {"ItemSlotUpdateRequest", "u16 ItemSlotTypeEnum:u8 u16 ItemSlotTypeEnum:u8 Type"},
    {"ItemSlotUpdateResponse",
     "ItemSlot? ItemSlot? ItemSlotTypeEnum:u8 ItemSlotTypeEnum:u8 u16 Type u8"},
    {"MobAttackResponse", "u16 u16 u16 Type"},
    {"MobDamageResponse", "u16 u16 u16 u16 DamageTypeEnum:u8 Type"},
    {"MobAvoidResponse", "u16 u16 Type"},
    {"MoveToMapRequest", "u16 Type"},
    {"MoveToMapResponse", "u16 SNativeID pos Type"},
    {"PlayerMoveStateRequest", "i32 Type"},
    {"PlayerMoveStateBroadcastResponse", "i32 u16 Type"},
    {"PlayerActStateRequest", "i32 Type"},
    {"UpdateStateResponse", "PAData? PAData? PAData? u16 Type"},
    {"UpdateStateBroadcastResponse", "PAData? u16 Type"},
    {"RebirthRequest", "Type"},
    {"RebirthResponse", "SNativeID pos u16 u16 u16 bool Type"},
    {"PlayerAttackRequest", "CrowType:i16 u16 u16 Type"},
    {"PlayerAttackCancelRequest", "Type"},
    {"PlayerAttackBroadcastResponse", "CrowType:i16 u16 u16 u16 Type"},
    {"PlayerAttackCancelBroadcastResponse", "u16 Type"},
    {"PlayerAttackAvoidResponse", "CrowType:i16 u16 Type"},
    {"PlayerAttackAvoidBroadcastResponse", "CrowType:i16 u16 u16 Type"},
    {"PlayerAttackDamageResponse", "CrowType:i16 u16 u16 DamageTypeEnum:u8 Type"},
    {"PlayerAttackDamageBroadcastResponse", "CrowType:i16 u16 u16 DamageTypeEnum:u8 u16 Type"},
    {"PlayerSkillFactBroadcastResponse", "TargetInfo? u32 i32 i16 i16 u16 CrowType:i16 Type"},
    {"PlayerSkillConsumeResponse", "u16 u16 u16 u16 Type"},
    {"PlayerRequireSkillResponse", "SkillCheckEnum:u16 text Type"},
    {"PlayerActionSkillRequest", "SNativeID pos bool u16 [TargetInfoID]? Type"},
    {"PlayerSkillCancelRequest", "Type"},
    {"PlayerSkillCancelBroadcastResponse", "u16 Type"},
    {"PlayerActionSkillBroadcastResponse",
     "SNativeID pos u16 CrowType:i16 u16 [TargetInfoID]? u16 Type"},
    {"PlayerItemQuestionBroadcastResponse", "u16 ItemQuestionFact? Type"},
    {"PlayerItemQuestionEndBroadcastResponse", "u16 Type"},
    {"PlayerDefenseSkillActiveResponse", "CrowType:i16 u16 SNativeID u16 Type"},
    {"PlayerSkillHoldBroadcastResponse",
     "SNativeID u16 u16 CrowType:i16 u16 u16 CrowType:i16 Type"},
    {"PlayerStateBlowBroadcastResponse", "StateBlowEnum:u8 f32 f32 f32 u16 CrowType:i16 Type"},
    {"PlayerUpdateExperienceResponse", "f32 Type"},
    {"PlayerRequireLevelUpResponse", "u16 u16 u32 bool SNativeID Type"},
    {"PlayerRequireLevelUpBroadcastResponse", "u16 Type"},
    {"DropOutResponse", "u8 u8 [TargetInfoID]? Type"},
    {"RequiredReadyRequest", "Type"},
    {"DropItemResponse", "DropClientItem? Type"},
    {"DropMoneyResponse", "DropClientMoney? Type"},
    {"PlayerRequireFieldToInventoryRequest", "u16 CrowType:i16 bool Type"},
    {"PlayerItemTakeResponse", "PlayerItemTakeEnum:u8 CrowType:i16 Type"},
    {"PlayerPickupMoneyResponse", "i64 i64 Type"},
    {"PlayerPickupItemResponse", "SNativeID SNativeID Type"},
    {"PlayerInventoryInsertResponse", "ItemSlot? Type"},
    {"PlayerInventorySlotUpdateResponse", "u8 u16 Type"},
    {"PlayerRequireItemSlotToFieldRequest", "u16 SNativeID ItemSlotTypeEnum:u8 Type u8"},
    {"PlayerItemSlotReleaseResponse", "u16 ItemSlotTypeEnum:u8 u8 Type"},
    {"PlayerRequireInventoryItemSplitRequest", "u16 u16 ItemSlotTypeEnum:u8 u8 Type"},
    {"PlayerRequireItemCombineRequest", "u16 u16 ItemSlotTypeEnum:u8 u8 Type"},
    {"PlayerRequireStatsUpRequest", "CharStats Type"},
    {"PlayerRequireStatsUpResponse", "CharStats u16 Type"},
    {"PlayerTradeRequest", "u16 Type"},
    {"PlayerTradeTargetAnswerRequest", "u16 TradeAnswerEnum:u8 Type"},
    {"PlayerTradeMoneyRequest", "i64 Type"},
    {"PlayerTradeItemRegisterRequest", "u16 u16 Type"},
    {"PlayerTradeItemRemoveRequest", "u16 Type"},
    {"PlayerTradeAgreeRequest", "Type"},
    {"PlayerTradeCancelRequest", "Type"},
    {"PlayerTradeCancelTargetResponse", "TradeCancelTargetEnum:u8 Type"},
    {"PlayerTradeTargetResponse", "u16 Type"},
    {"PlayerTradeFeedBackResponse", "u16 TradeAnswerEnum:u8 Type"},
    {"PlayerTradeMoneyTargetResponse", "u16 i64 Type"},
    {"PlayerTradeItemRegistrationTargetResponse", "u16 ItemSlot? Type"},
    {"PlayerTradeLockRequest", "Type"},
    {"PlayerTradeLockTargetResponse", "u16 TradeLockFeedBackEnum:u8 Type"},
    {"PlayerTradeAgreeTargetResponse", "u16 TradeAgreeFeedBackEnum:u8 Type"},
    {"PlayerUpdateMoneyResponse", "i64 Type"},
    {"PlayerTradeCompleteTargetResponse", "text Type"},
    {"PlayerRequireBuyFromNpcRequest", "u16 u8 u16 u8 Type"},
    {"PlayerRequireSaleToNpcRequest", "u16 u8 Type"},
    {"PlayerRequireInvenDrugRequest", "u8 Type"},
    {"PlayerEquipmentSlotUpdateResponse", "u8 u16 Type"},
    {"PlayerRequireGestureBroadcastResponse", "u16 u16 Type"},
    {"PlayerRequireGestureRequest", "u16 Type"},
    {"LockerItemSlotUpdateRequest", "u16 ItemSlotTypeEnum:u8 u16 ItemSlotTypeEnum:u8 Type u8"},
    {"PlayerRequireGetStorageRequest", "u16 u8 Type"},
    {"PlayerRequireGetStorageResponse", "i64 u16 u8 Type"},
    {"PlayerRequireStorageItemResponse", "ItemSlot? u8 Type"},
    {"PlayerRequireStorageSaveMoneyRequest", "u16 i64 Type"},
    {"PlayerRequireStorageDrawMoneyRequest", "u16 i64 Type"},
    {"PlayerRequireStorageUpdateMoneyResponse", "i64 Type"},
    {"PlayerGrindingRegisterItemRequest", "u16 ItemGrindingEnum:u8 Type"},
    {"PlayerGrindingRemoveItemRequest", "u16 nil Type"},
    {"PlayerGrindingRequest", "Type"},
    {"PlayerGrindingResponse", "bool bool ItemGrindingResultEnum:u8 Type"},
    {"PlayerItemSlotUpdateResponse", "u8 u16 ItemSlotTypeEnum:u8 u8 Type"},
    {"PlayerItemSlotFullUpdateResponse", "ItemSlot? ItemSlotTypeEnum:u8 u8 Type"},
    {"PlayerGrindingCancelRequest", "Type"},
    {"GMGenerateItemRequest", "SNativeID u16 Type"},
    {"GMKickAllUserRequest", "nil Type"},
};

TEST(WireLayout, EveryMessageClassHasItsPositionsWidthsAndTypePosition) {
    // Starts with the layout of each declared class and shrinks as the rows are matched, so
    // whatever is left at the end has no row.
    std::map<std::string, std::string> declared;
// Only the class name and its namespace are used; the other macro arguments are ignored. The map
// key is the bare class name without the namespace, which is also how the rows name it.
#define ZOR_LAYOUT_OF(name, value, ns, kind, map) declared[#name] = LayoutOf<Models::ns::name>();
    ZOR_MESSAGE_TYPES(ZOR_LAYOUT_OF)
#undef ZOR_LAYOUT_OF
    for (const auto& expected : kMessageLayouts) {
        const auto found = declared.find(expected.name);
        // The failure is recorded without ending the test, so one run reports all the rows that do
        // not fit. Skipping to the next row also keeps the end iterator from being dereferenced
        // below.
        if (found == declared.end()) {
            ADD_FAILURE() << expected.name << " is not a message class";
            continue;
        }
        EXPECT_EQ(found->second, expected.elements) << expected.name;
        // Erased even if the layouts differ, so a wrong layout is reported once and not a second
        // time as a class without a row. A repeated row would find nothing here and fail as
        // unknown.
        declared.erase(found);
    }
    // Catches a message class that was added to the list without a row in the table. The failure
    // prints the layout as declared, for comparison with the protocol tables.
    for (const auto& [name, layout] : declared) {
        ADD_FAILURE() << name << " has no expected layout: " << layout;
    }
}

TEST(WireLayout, SharedRecordsHaveTheirPositionsWidthsAndKinds) {
    // Holds the results for one record as plain values, so records of different types fit in one
    // array and one loop can check them all.
    struct Row {
        std::string name;
        std::string declared;
        bool value;
        const char* expected;
        bool expectedValue;
    };
    // The pointer argument only carries the type into the lambda. It is null in each call and
    // never dereferenced, so no record has to be built.
    auto row = [](auto* record, const char* expected, bool expectedValue) {
        using T = std::remove_pointer_t<decltype(record)>;
        // The object kind decides how nil is treated: a record described as Value refuses it, the
        // others accept it. This is separate from the "?" mark, which comes from the field that
        // holds the record: SNativeID accepts nil, yet the layouts show it without a mark.
        return Row{ShortName<T>(), LayoutOf<T>(),
                   MessagePack::DescriptionOf<T>.kind == MessagePack::ObjectKind::Value, expected,
                   expectedValue};
    };
    // CharStats, Resistance and TargetInfoID are the records expected to be values, which agrees
    // with the codec error tests, where a nil for one of them is an error. A record inside another
    // is again given by name, so ItemSlot shows "ItemInfo?" and the ItemInfo row holds the
    // details.
    const Row rows[] = {
        row(static_cast<G::SNativeID*>(nullptr), "u16 u16", false),
        row(static_cast<G::PAData*>(nullptr), "nil nil u16 u16", false),
        row(static_cast<G::CharStats*>(nullptr), "u16 u16 u16 u16 u16 u16", true),
        row(static_cast<G::Resistance*>(nullptr), "u8 u8 u8 u8 u8", true),
        row(static_cast<G::DamageSpec*>(nullptr), "f32 f32 f32 f32 f32 f32", false),
        row(static_cast<G::TargetInfo*>(nullptr), "CrowType:i16 u16 pos pos f32", false),
        row(static_cast<G::TargetInfoID*>(nullptr), "CrowType:i16 u16 f32 pos pos", true),
        // The option values are held without "none": an absent list reads as empty.
        row(static_cast<G::Item::ItemInfo*>(nullptr),
            "SNativeID SNativeID date date u16 u16 ItemGenerateEnums:i16 "
            "u8 u8 u8 u8 u8 u8 u8 u8 u8 "
            "ItemRandomOptionsEnums:u8 ItemRandomOptionsEnums:u8 ItemRandomOptionsEnums:u8 "
            "ItemRandomOptionsEnums:u8 [i16]?",
            false),
        row(static_cast<G::Item::ItemSlot*>(nullptr), "u8 ItemInfo? u8", false),
        row(static_cast<G::Item::ItemQuestionFact*>(nullptr),
            "ItemQuestionTypeEnum:u8 f32 u16 u16 bool", false),
        row(static_cast<G::SPassiveSkillData*>(nullptr),
            "i32 i32 i32 i32 i32 i32 i32 i32 "
            "f32 f32 f32 f32 f32 f32 f32 f32 f32 "
            "DamageSpec? i32 i32 i32 f32 f32 f32 Resistance f32 f32",
            false),
        row(static_cast<G::DropClientItem*>(nullptr), "i16 ItemInfo? SNativeID pos f32", false),
        row(static_cast<G::DropClientMoney*>(nullptr), "i16 i64 SNativeID pos f32", false),
        row(static_cast<G::DropMobData*>(nullptr),
            "u16 SNativeID pos u16 u16 ActionEnums:u8 i32 TargetInfo? [DropSkillFactData?]? "
            "[DropStateBlowData?]? pos pos pos",
            false),
        row(static_cast<G::DropSkillFactData*>(nullptr), "SNativeID u16 u32 u16 u16 f32", false),
        row(static_cast<G::DropStateBlowData*>(nullptr), "f32 f32 f32 StateBlowEnum:u8", false),
        row(static_cast<G::ItemClient*>(nullptr), "u8 u8 SNativeID", false),
    };
    // Both checks are non-fatal, so a record with a wrong layout still has its kind checked. The
    // text printed for a wrong kind states the expected behaviour, not the one found.
    for (const auto& r : rows) {
        EXPECT_EQ(r.declared, r.expected) << r.name;
        EXPECT_EQ(r.value, r.expectedValue)
            << r.name << (r.expectedValue ? " refuses" : " accepts") << " nil";
    }
}

}  // namespace
