/*
 * Declares the item enums, each written once as an X-macro list that ZOR_DEFINE_ENUM expands into
 * both the enum class and the name table read by EnumName and ToString, so values and names cannot
 * drift apart. No enum here is marked with ZOR_ENUM_BITSET, so the bitwise operators and HasFlag
 * do not accept them. Where two members share a value, the first listed supplies the name:
 * ItemSlotEnum::WearSimple is 5 and prints as RightHand. The two slot layouts number the same
 * places differently, Upper being 1 in ItemSlotEnum but 3 in SimpleSlotEnum, so a plain cast
 * between them picks another slot.
 */
#pragma once

#include <cstdint>

#include "models/enums/enum_names.h"

namespace ZOR::Mobile::Enumerators {

// Type of an item definition.
#define ZOR_ITEM_TYPE_ENUM_MEMBERS(X) \
    X(Food, 0)                        \
    X(Helmet, 1)                      \
    X(Chest, 2)                       \
    X(Pants, 3)                       \
    X(Boots, 4)                       \
    X(Sword, 5)                       \
    X(shield, 6)                      \
    X(Gloves, 7)                      \
    X(Gaunt, 8)                       \
    X(Bow, 9)                         \
    X(Spear, 10)                      \
    X(WearableItem, 11)               \
    X(Arrow, 12)                      \
    X(Default, 13)                    \
    X(Potion, 14)                     \
    X(SkillScroll, 15)                \
    X(QuestionItem, 16)               \
    X(Talisman, 17)                   \
    X(Refines, 18)                    \
    X(Disable, 19)                    \
    X(Size, 20)
// The list expands twice: X(Food, 0) becomes the member Food = 0, then the table entry pairing
// Food with the text "Food". The text is the identifier itself, so renaming a member, even just
// the case of shield, changes what ToString returns. Real types run from 0 to 19 without gaps and
// Size equals their count, so a type added at the end takes 20 and Size must move to 21. Size is
// in the name table too: ToString gives "Size" for 20, but "21" for the unnamed value 21. Sword is
// 5 here and 1 in ItemAttackType, so map between the two explicitly instead of casting.
ZOR_DEFINE_ENUM(ItemTypeEnum, std::uint8_t, ZOR_ITEM_TYPE_ENUM_MEMBERS)

// Weapon kind of an item; 8 to 14 have no name.
#define ZOR_ITEM_ATTACK_TYPE_MEMBERS(X) \
    X(Nothing, 0)                       \
    X(Sword, 1)                         \
    X(Blade, 2)                         \
    X(Dagger, 3)                        \
    X(Spear, 4)                         \
    X(Stick, 5)                         \
    X(Gaunt, 6)                         \
    X(Bow, 7)                           \
    X(NoCare, 15)                       \
    X(Size, 16)
ZOR_DEFINE_ENUM(ItemAttackType, std::uint8_t, ZOR_ITEM_ATTACK_TYPE_MEMBERS)

// Where an item is worn.
#define ZOR_WEAR_POSITION_ENUM_MEMBERS(X) \
    X(Nothing, 0)                         \
    X(HeadGear, 1)                        \
    X(UpperBody, 2)                       \
    X(LowerBody, 3)                       \
    X(Hand, 4)                            \
    X(Foot, 5)                            \
    X(Handheld, 6)                        \
    X(Necklace, 7)                        \
    X(Bracelet, 8)                        \
    X(Ring, 9)                            \
    X(Size, 10)
ZOR_DEFINE_ENUM(WearPositionEnum, std::uint8_t, ZOR_WEAR_POSITION_ENUM_MEMBERS)

// Slots of the full equipment layout; WearSimple is a marker.
#define ZOR_ITEM_SLOT_ENUM_MEMBERS(X) \
    X(HeadGear, 0)                    \
    X(Upper, 1)                       \
    X(Lower, 2)                       \
    X(Hand, 3)                        \
    X(Foot, 4)                        \
    X(RightHand, 5)                   \
    X(LeftHand, 6)                    \
    X(Neck, 7)                        \
    X(Wrist, 8)                       \
    X(RightFinger, 9)                 \
    X(LeftFinger, 10)                 \
    X(RightHandSub, 11)               \
    X(LeftHandSub, 12)                \
    X(Vehicle, 13)                    \
    X(Wing, 14)                       \
    X(Belt, 15)                       \
    X(RightEarring, 16)               \
    X(LeftEarring, 17)                \
    X(Accessory, 18)                  \
    X(Hold, 19)                       \
    X(Size, 20)                       \
    X(WearSimple, 5)
ZOR_DEFINE_ENUM(ItemSlotEnum, std::uint8_t, ZOR_ITEM_SLOT_ENUM_MEMBERS)

// The seven equipment slots in use; indexes the equipped-item list.
#define ZOR_SIMPLE_SLOT_ENUM_MEMBERS(X) \
    X(HeadGear, 0)                      \
    X(RightHand, 1)                     \
    X(LeftHand, 2)                      \
    X(Upper, 3)                         \
    X(Lower, 4)                         \
    X(Foot, 5)                          \
    X(Hand, 6)                          \
    X(Size, 7)
ZOR_DEFINE_ENUM(SimpleSlotEnum, std::uint8_t, ZOR_SIMPLE_SLOT_ENUM_MEMBERS)

// Kind of an item or skill container.
#define ZOR_ITEM_SLOT_TYPE_ENUM_MEMBERS(X) \
    X(Inventory, 0)                        \
    X(Equipment, 1)                        \
    X(Chest, 2)                            \
    X(InventoryHotkey, 3)                  \
    X(Npc, 4)                              \
    X(Skill, 5)                            \
    X(SkillHotkey, 6)                      \
    X(Trade, 7)                            \
    X(Vend, 8)                             \
    X(TradeClient, 9)                      \
    X(ItemUpgrade, 10)                     \
    X(VendClient, 11)                      \
    X(Locker, 12)                          \
    X(LockerGuild, 13)
ZOR_DEFINE_ENUM(ItemSlotTypeEnum, std::uint8_t, ZOR_ITEM_SLOT_TYPE_ENUM_MEMBERS)

// Rarity tier of an item.
#define ZOR_ITEM_LEVEL_ENUM_MEMBERS(X) \
    X(Normal, 0)                       \
    X(Rare, 1)                         \
    X(Unique, 2)                       \
    X(Infinity, 3)                     \
    X(Fervor, 4)                       \
    X(Size, 5)
ZOR_DEFINE_ENUM(ItemLevelEnum, std::uint8_t, ZOR_ITEM_LEVEL_ENUM_MEMBERS)

// How an item instance came to be.
#define ZOR_ITEM_GENERATE_ENUMS_MEMBERS(X) \
    X(Default, 0)                          \
    X(Init, 1)                             \
    X(Shop, 2)                             \
    X(NPC, 3)                              \
    X(Quest, 4)                            \
    X(Mob, 5)                              \
    X(GMEdit, 6)                           \
    X(Billing, 7)                          \
    X(ItemMix, 8)                          \
    X(Gathering, 9)                        \
    X(System, 10)
ZOR_DEFINE_ENUM(ItemGenerateEnums, std::int16_t, ZOR_ITEM_GENERATE_ENUMS_MEMBERS)

// Kind of one random option of an item instance.
#define ZOR_ITEM_RANDOM_OPTIONS_ENUMS_MEMBERS(X) \
    X(None, 0)                                   \
    X(Damage, 1)                                 \
    X(Defense, 2)                                \
    X(HitRate, 3)                                \
    X(AvoidRate, 4)                              \
    X(HP, 5)                                     \
    X(MP, 6)                                     \
    X(SP, 7)                                     \
    X(HPIncrease, 8)                             \
    X(MPIncrease, 9)                             \
    X(SPIncrease, 10)                            \
    X(HMSIncrease, 11)                           \
    X(GrindDamage, 12)                           \
    X(GrindDefense, 13)                          \
    X(Range, 14)                                 \
    X(DisableSP, 15)                             \
    X(Resistance, 16)                            \
    X(MoveSpeed, 17)                             \
    X(AttackVolume, 18)                          \
    X(DefenseVolume, 19)                         \
    X(HitRateVolume, 20)                         \
    X(AvoidRateVolume, 21)                       \
    X(Power, 22)                                 \
    X(Vitatality, 23)                            \
    X(Spirit, 24)                                \
    X(Dexternity, 25)                            \
    X(Stamina, 26)                               \
    X(Melee, 27)                                 \
    X(Shooting, 28)                              \
    X(Energy, 29)                                \
    X(HPRecovery, 30)                            \
    X(MPRecovery, 31)                            \
    X(SPRecovery, 32)
ZOR_DEFINE_ENUM(ItemRandomOptionsEnums, std::uint8_t, ZOR_ITEM_RANDOM_OPTIONS_ENUMS_MEMBERS)

// Effect of a question item.
#define ZOR_ITEM_QUESTION_TYPE_ENUM_MEMBERS(X) \
    X(QUESTION_NONE, 0)                        \
    X(QUESTION_SPEED_UP, 1)                    \
    X(QUESTION_CRAZY, 2)                       \
    X(QUESTION_ATTACK_UP, 3)                   \
    X(QUESTION_EXP_UP, 4)                      \
    X(QUESTION_EXP_GET, 5)                     \
    X(QUESTION_LUCKY, 6)                       \
    X(QUESTION_BOMB, 7)                        \
    X(QUESTION_MOBGEN, 8)                      \
    X(QUESTION_SPEED_UP_M, 9)                  \
    X(QUESTION_MADNESS, 10)                    \
    X(QUESTION_ATTACK_UP_M, 11)                \
    X(QUESTION_HEAL, 12)                       \
    X(QUESTION_SIZE, 13)
ZOR_DEFINE_ENUM(ItemQuestionTypeEnum, std::uint8_t, ZOR_ITEM_QUESTION_TYPE_ENUM_MEMBERS)

// What a potion or other consumable does.
#define ZOR_ITEM_CONSUMABLE_TYPE_ENUM_MEMBERS(X) \
    X(ITEM_DRUG_NONE, 0)                         \
    X(ITEM_DRUG_HP, 1)                           \
    X(ITEM_DRUG_MP, 2)                           \
    X(ITEM_DRUG_SP, 3)                           \
    X(ITEM_DRUG_HP_MP, 4)                        \
    X(ITEM_DRUG_MP_SP, 5)                        \
    X(ITEM_DRUG_HP_MP_SP, 6)                     \
    X(ITEM_DRUG_CURE, 7)                         \
    X(ITEM_DRUG_CALL_SCHOOL, 8)                  \
    X(ITEM_DRUG_CALL_REGEN, 9)                   \
    X(ITEM_DRUG_CALL_LASTCALL, 10)               \
    X(ITEM_DRUG_CALL_REVIVE, 11)                 \
    X(ITEM_DRUG_HP_CURE, 12)                     \
    X(ITEM_DRUG_HP_MP_SP_CURE, 13)               \
    X(ITEM_DRUG_CALL_TELEPORT, 14)               \
    X(ITEM_DRUG_CP, 15)                          \
    X(ITEM_DRUG_SIZE, 16)
ZOR_DEFINE_ENUM(ItemConsumableTypeEnum, std::uint8_t, ZOR_ITEM_CONSUMABLE_TYPE_ENUM_MEMBERS)

// Kind of a quick-slot action.
#define ZOR_ACTION_SLOT_ENUM_MEMBERS(X) \
    X(EMACT_SLOT_NONE, 0)               \
    X(EMACT_SLOT_DRUG, 1)
ZOR_DEFINE_ENUM(ActionSlotEnum, std::uint8_t, ZOR_ACTION_SLOT_ENUM_MEMBERS)

// Grinding (upgrade) type, and which grade of an instance is asked for.
#define ZOR_GRINDING_TYPE_ENUM_MEMBERS(X) \
    X(EMGRINDING_NONE, 0)                 \
    X(EMGRINDING_DAMAGE, 1)               \
    X(EMGRINDING_DEFENSE, 2)              \
    X(EMGRINDING_RESIST_FIRE, 3)          \
    X(EMGRINDING_RESIST_ICE, 4)           \
    X(EMGRINDING_RESIST_ELEC, 5)          \
    X(EMGRINDING_RESIST_POISON, 6)        \
    X(EMGRINDING_RESIST_SPIRIT, 7)        \
    X(EMGRINDING_NSIZE, 8)
ZOR_DEFINE_ENUM(GrindingTypeEnum, std::uint8_t, ZOR_GRINDING_TYPE_ENUM_MEMBERS)

// Grinding tier.
#define ZOR_GRINDING_LEVEL_ENUM_MEMBERS(X) \
    X(EMGRINDING_LEVEL_NORMAL, 0)          \
    X(EMGRINDING_LEVEL_HIGH, 1)            \
    X(EMGRINDING_LEVEL_TOP, 2)             \
    X(EMGRINDING_LEVEL_SIZE, 3)
ZOR_DEFINE_ENUM(GrindingLevelEnum, std::uint8_t, ZOR_GRINDING_LEVEL_ENUM_MEMBERS)

// Grinding class.
#define ZOR_GRINDING_CLASS_ENUM_MEMBERS(X) \
    X(EMGRINDING_CLASS_ARM, 0)             \
    X(EMGRINDING_CLASS_CLOTH, 1)           \
    X(EMGRINDING_CLASS_SIZE, 2)
ZOR_DEFINE_ENUM(GrindingClassEnum, std::uint8_t, ZOR_GRINDING_CLASS_ENUM_MEMBERS)

// Capacities of a crow's item-generation record.
#define ZOR_SGEN_ITEM_ENUMS_MEMBERS(X) \
    X(EMGNUM, 5)                       \
    X(EMGSPEC, 30)                     \
    X(EMSPEC_NULL, -1)
ZOR_DEFINE_ENUM(SGenItemEnums, std::int16_t, ZOR_SGEN_ITEM_ENUMS_MEMBERS)

// Capacity of a crow's question-item generation record.
#define ZOR_SQTGEN_ITEM_ENUM_MEMBERS(X) X(EMQTMAX, 20)
ZOR_DEFINE_ENUM(SQTGenItemEnum, std::uint8_t, ZOR_SQTGEN_ITEM_ENUM_MEMBERS)

}  // namespace ZOR::Mobile::Enumerators
