/*
 * Checks how worn items become skinned pieces on a character, both on the game avatar and on the
 * preview. A test builds a character with the Looks fixture, hands items to OnEquipItem, then
 * looks at the piece fields, the meshes behind them and whether the bare body's parts are still
 * drawn. Avatar adds the client body and equipment component, while the tests of bone binding and
 * weapon families call BoneCombiner and EquipmentLook directly. Where a result needs a frame to
 * take effect, the test runs the fixture's stepper before it looks.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/ui/toggle.h"
#include "tests/client/ui/looks/looks_fixture.h"
#include "ui/looks/change_shader.h"
#include "ui/looks/equipment_look.h"
#include "ui/looks/player_equipment_client.h"
#include "ui/looks/player_equipment_select.h"
#include "ui/options/game_option.h"
#include "world/actors/player_controller_client.h"

namespace {

using ZOR::Mobile::GameModels::ItemClient;
using ZOR::Mobile::GameModels::SNativeID;

// The id 0xFFFF means an empty slot: it gives a default SNativeID, and the tests use it to take a
// piece off. Other ids get sub id 0, as the fixture's table items have, so Worn(3, Chest) is item
// 1 with sub id 0 in slot 3.
ItemClient Worn(std::uint8_t slot, std::uint16_t id) {
    ItemClient item;
    item.Slot = slot;
    item.ItemId = id == 0xFFFF ? SNativeID{} : SNativeID(id, 0);
    return item;
}

// Remembers the body of the character dressed last, so a test can compare a piece on the look with
// the body part it covers.
class Avatar : public Looks {
protected:
    // Character has put the Unit with its class and the body on the root before the equipment
    // component is added and initialised. A second call builds another character and moves
    // avatarBody to it, so avatarBody no longer belongs to a look returned earlier.
    ui::PlayerEquipmentClient& Dressed(CharacterClassEnum charClass) {
        engine::GameObject* root = Character<ui::CharacterBaseBodyClient>(charClass);
        avatarBody = root->GetComponent<ui::CharacterBaseBodyClient>();
        auto* look = root->AddComponent<ui::PlayerEquipmentClient>();
        look->Initialize();
        return *look;
    }

    // Has to run before Dressed, so that the option is already on when the look is initialised and
    // gets its first item.
    void HideCharacterSet() {
        auto* options = engine::GameObject::Create("Options")->AddComponent<ui::GameOption>();
        options->SetEnabled(false);
        auto* toggle = engine::RectTransform::Create("HideCharacterSet")
                           .gameObject()
                           .AddComponent<engine::Toggle>();
        // Sets the value without telling listeners, so the test rests only on the state the toggle
        // holds.
        toggle->SetIsOnWithoutNotify(true);
        options->hideCharacterSet = engine::Ref<engine::Toggle>(toggle);
    }

    ui::CharacterBaseBodyClient* avatarBody = nullptr;
};

// Goes from a good binding to three lists that AddLimb refuses, and ends with the longest list it
// takes. A refusal returns nullptr and logs a warning that names the cause.
TEST_F(Looks, BoneCombinerBindsPiecesToTheCharactersOwnBonesByName) {
    engine::GameObject* root = Character<ui::CharacterBaseBody>(CharacterClassEnum::BrawlerMale);
    ui::BoneCombiner combiner(root->transform());
    EXPECT_EQ(combiner.boneCount(), 5u);  // the untagged child is no bone

    const auto* skin = engine::Resources::LoadTemplate("Meshes/1");
    // The names do not follow the skeleton, where Hips comes first. The piece must keep the order
    // given, because a skinned mesh refers to its bones by index.
    engine::Ref<engine::GameObject> piece(combiner.AddLimb(*skin, {"Spine", "LeftHand", "Hips"}));
    ASSERT_TRUE(piece);
    EXPECT_EQ(piece->transform().parent(), &root->transform());
    EXPECT_EQ(BonesOf(piece), (std::vector<std::string>{"Spine", "LeftHand", "Hips"}));
    // Compares addresses, not names: a copied skeleton would pass the name check above but fail
    // here.
    EXPECT_EQ(Skin(piece)->bones()[1].get(), &leftHand->transform());
    EXPECT_EQ(Skin(piece)->sharedMesh(), meshes["Meshes/1"]);
    // The counter is shared by the whole process and may not start at zero, so only its change
    // across the step counts.
    const auto copies = engine::Material::copiesMade();
    // The template is read, not kept: nothing of it is left once the frame ends.
    stepper.Step();
    // "Model" is the child that the fixture's template builds to carry the skinned mesh.
    EXPECT_EQ(engine::GameObject::Find("Model"), nullptr);
    EXPECT_EQ(engine::GameObject::Find("BoneCombinerProbe"), nullptr);
    EXPECT_EQ(engine::Material::copiesMade(), copies);

    struct Case {
        std::vector<std::string> names;
        const char* logged;
    };
    // One name over the limit of 67. Each name is a real bone, so only the length can cause the
    // refusal.
    std::vector<std::string> long68(68, "Hips");
    // "Tail" does exist under the root but lacks the bone tag, and "hips" differs from "Hips" only
    // in case, so names must match exactly.
    for (const Case& c :
         {Case{{"Hips", "Tail"}, "needs the bone 'Tail'"}, Case{{"hips"}, "needs the bone 'hips'"},
          Case{long68, "names 68 bones"}}) {
        // Without this, a warning left by the case before could satisfy the check.
        log.Clear();
        EXPECT_EQ(combiner.AddLimb(*skin, c.names), nullptr) << c.logged;
        EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, c.logged)) << c.logged;
    }
    // All 67 slots may be used.
    EXPECT_NE(combiner.AddLimb(*skin, std::vector<std::string>(67, "Head")), nullptr);
}

// Follows one avatar through putting on, replacing and taking off. The body part must come back
// whenever its piece goes, or the character would have a hole there.
TEST_F(Avatar, PiecesCoverTheirBodyPartsAndAreReplacedNotDoubled) {
    ui::PlayerEquipmentClient& look = Dressed(CharacterClassEnum::SwordsmanMale);
    look.OnEquipItem(WearPositionEnum::UpperBody, Worn(3, Chest));
    ASSERT_TRUE(look._chest);
    EXPECT_EQ(Skin(look._chest)->sharedMesh(), meshes["Meshes/1"]);
    EXPECT_FALSE(Shown(avatarBody->charArmor));
    EXPECT_TRUE(Shown(avatarBody->charPants));

    look.OnEquipItem(WearPositionEnum::HeadGear, Worn(0, Helmet));
    // Keeps a reference to the first helmet, which turns false once that object is destroyed.
    engine::Ref<engine::GameObject> first = look._helmet;
    look.OnEquipItem(WearPositionEnum::HeadGear, Worn(0, Helmet));
    // Removal is complete only when the frame has ended, so the old helmet is looked for after a
    // step.
    stepper.Step();
    EXPECT_FALSE(first);
    EXPECT_TRUE(look._helmet);
    // A piece carries the path of its mesh template as its name, here "Meshes/2" for item 2 on a
    // male class. The count must be 1: 2 would mean that the old helmet was left on.
    std::size_t helmets = 0;
    look.gameObject().ForEachDescendant(
        [&](engine::GameObject& g) { helmets += g.name() == "Meshes/2" && g.activeSelf(); });
    EXPECT_EQ(helmets, 1u);

    // Taking the chest off shows the armour part again; an item without a definition takes
    // the piece off too.
    look.OnEquipItem(WearPositionEnum::UpperBody, Worn(3, 0xFFFF));
    EXPECT_FALSE(look._chest);
    EXPECT_TRUE(Shown(avatarBody->charArmor));
    // The fixture's table holds ids 1 to 9, so 4000 has no definition.
    look.OnEquipItem(WearPositionEnum::HeadGear, Worn(0, 4000));
    EXPECT_FALSE(look._helmet);
    // A new item without a look leaves no old piece behind.
    look.OnEquipItem(WearPositionEnum::UpperBody, Worn(3, Chest));
    // Plain is in the table but has no display. The chest is put on again first so that there is
    // an old piece to remove.
    look.OnEquipItem(WearPositionEnum::UpperBody, Worn(3, Plain));
    EXPECT_FALSE(look._chest);
    EXPECT_TRUE(Shown(avatarBody->charArmor));
}

// The item is the same in each case, so the mesh depends on the class alone. A null mesh marks a
// class that gets no piece and therefore keeps its bare armour part visible.
TEST_F(Avatar, TheClassPicksTheDisplayAndClassesOutsideTheFourGetNoPiece) {
    struct Case {
        CharacterClassEnum charClass;
        const char* mesh;
    };
    for (const Case& c :
         {Case{CharacterClassEnum::BrawlerMale, "Meshes/1"},
          Case{CharacterClassEnum::SwordsmanMale, "Meshes/1"},
          Case{CharacterClassEnum::ArcherFemale, "Meshes/1F"},
          Case{CharacterClassEnum::ShamanFemale, "Meshes/1F"},
          Case{CharacterClassEnum::ArcherMale, nullptr}, Case{CharacterClassEnum::None, nullptr}}) {
        // Each turn builds a new character, so a piece from the case before cannot be mistaken for
        // this one.
        ui::PlayerEquipmentClient& look = Dressed(c.charClass);
        look.OnEquipItem(WearPositionEnum::UpperBody, Worn(3, Chest));
        if (c.mesh) {
            // Stops the test here if the piece is missing, as the next check reads through the
            // pointer that Skin returns.
            ASSERT_TRUE(look._chest) << c.mesh;
            EXPECT_EQ(Skin(look._chest)->sharedMesh(), meshes[c.mesh]);
            EXPECT_FALSE(Shown(avatarBody->charArmor));
        } else {
            EXPECT_FALSE(look._chest) << static_cast<int>(c.charClass);
            EXPECT_TRUE(Shown(avatarBody->charArmor)) << static_cast<int>(c.charClass);
        }
    }
}

// The item that fails goes on first, so the chest that follows proves the failure does not block
// later pieces. The bare pants stay visible because nothing covers them.
TEST_F(Avatar, AnUnknownBoneSkipsThatPieceOnly) {
    ui::PlayerEquipmentClient& look = Dressed(CharacterClassEnum::BrawlerMale);
    look.OnEquipItem(WearPositionEnum::LowerBody, Worn(4, Tail));
    look.OnEquipItem(WearPositionEnum::UpperBody, Worn(3, Chest));
    EXPECT_FALSE(look._pants);
    EXPECT_TRUE(Shown(avatarBody->charPants));
    EXPECT_TRUE(look._chest);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "needs the bone 'Tail'"));
}

TEST_F(Avatar, TheHideSetLookReplacesBodyPiecesButNotTheWeapon) {
    HideCharacterSet();
    ui::PlayerEquipmentClient& look = Dressed(CharacterClassEnum::ArcherFemale);
    // Both sexes bind to Hips alone, a bone the fixture's skeleton has, so a missing bone cannot
    // spoil the result.
    auto plainLook = [](const char* male, const char* female) {
        auto set = std::make_shared<ui::HideSetObject>();
        set->characterDisplayMale = male;
        set->characterDisplayFemale = female;
        set->boneNamesMale = set->boneNamesFemale = {"Hips"};
        return set;
    };
    // These looks belong to other items of the table, so the mesh tells which source won: the
    // chest is item 1 and would show "Meshes/1F", but with the option on it must show "Meshes/5F".
    look.hideUpper = plainLook("Looks/5", "Looks/5F");
    look.hideLower = plainLook("Looks/9", "Looks/9F");
    look.hideBoots = plainLook("Looks/2", "Looks/2F");
    look.OnEquipItem(WearPositionEnum::UpperBody, Worn(3, Chest));
    // The position passed in decides which piece is filled, so the chest item serves for the lower
    // body too.
    look.OnEquipItem(WearPositionEnum::LowerBody, Worn(4, Chest));
    look.OnEquipItem(WearPositionEnum::Foot, Worn(5, Boots));
    look.OnEquipItem(WearPositionEnum::HeadGear, Worn(0, Helmet));
    look.OnEquipItem(WearPositionEnum::Hand, Worn(6, Gloves));
    look.OnEquipItem(WearPositionEnum::Handheld, Worn(1, Bow));
    EXPECT_EQ(Skin(look._chest)->sharedMesh(), meshes["Meshes/5F"]);
    EXPECT_EQ(Skin(look._pants)->sharedMesh(), meshes["Meshes/9F"]);
    EXPECT_EQ(Skin(look._boots)->sharedMesh(), meshes["Meshes/2F"]);
    EXPECT_FALSE(Shown(avatarBody->charArmor));
    EXPECT_FALSE(Shown(avatarBody->charPants));
    EXPECT_FALSE(Shown(avatarBody->charBoots));
    // No replacement look is given for head or hands. Their pieces are left off, and the bare
    // gloves stay visible.
    EXPECT_FALSE(look._helmet);
    EXPECT_FALSE(look._gloves);
    EXPECT_TRUE(Shown(avatarBody->charGloves));
    ASSERT_TRUE(look._bow);
    // The weapon keeps its own look: the bow is item 3 and the archer is female, hence
    // "Meshes/3F".
    EXPECT_EQ(Skin(look._bow)->sharedMesh(), meshes["Meshes/3F"]);
    EXPECT_TRUE(look.HasWeapon());
}

// Both hands use the position Handheld, and only the slot number tells them apart: 1 is the right
// hand and 2 the left. Filling and then emptying slot 2 must leave the sword of slot 1 alone.
TEST_F(Avatar, ChangingTheLeftHandKeepsTheRightHandWeapon) {
    ui::PlayerEquipmentClient& look = Dressed(CharacterClassEnum::SwordsmanMale);
    look.OnEquipItem(WearPositionEnum::Handheld, Worn(1, Sword));
    ASSERT_TRUE(look._sword);
    look.OnEquipItem(WearPositionEnum::Handheld, Worn(2, Quiver));
    look.OnEquipItem(WearPositionEnum::Handheld, Worn(2, 0xFFFF));
    EXPECT_TRUE(look._sword);
    EXPECT_TRUE(look.HasWeapon());
    // The right hand emptied takes the weapon away.
    look.OnEquipItem(WearPositionEnum::Handheld, Worn(1, 0xFFFF));
    EXPECT_FALSE(look._sword);
    EXPECT_FALSE(look.HasWeapon());
}

// Covers two results that are checked only after frames have run: the animation family written to
// the controller, and the parent of the weapon holder.
TEST_F(Avatar, WeaponHoldersFollowTheDrawnStateAndTheFamilyFollowsTheWeapon) {
    ui::PlayerEquipmentClient& look = Dressed(CharacterClassEnum::ArcherFemale);
    auto* avatar = look.gameObject().AddComponent<world::PlayerControllerClient>();
    auto* animator = look.gameObject().AddComponent<engine::Animator>();
    // The controller has a single Bool named after the bow's drawn state. It is not set at first,
    // so the weapon starts as put away.
    animator->SetRuntimeAnimatorController(Controller("BOWidleWithWeapon"));
    auto place = [&](const char* n, engine::GameObject* parent) {
        return &engine::GameObject::Create(n, &parent->transform())->transform();
    };
    look.whalSlot = place("WhalSlot", &look.gameObject());
    // Hangs below the left hand bone, so a holder placed here moves with the hand.
    look.pieceLeftHand = place("LeftHandPoint", leftHand);
    look.whal = place("Whal", &look.gameObject());
    look.OnEquipItem(WearPositionEnum::Handheld, Worn(1, Bow));
    stepper.StepFrames(3);
    EXPECT_EQ(avatar->ANISUBTYPECLIENT, world::AnimationType::BOW);
    stepper.StepFrames(2);
    EXPECT_EQ(look.whal->parent(), look.whalSlot.get());
    // Setting the Bool stands for drawing the bow. The holder must then move from whalSlot to the
    // left hand point.
    animator->SetBool("BOWidleWithWeapon", true);
    stepper.StepFrames(2);
    EXPECT_EQ(look.whal->parent(), look.pieceLeftHand.get());
    look.OnEquipItem(WearPositionEnum::Handheld, Worn(1, 0xFFFF));
    stepper.StepFrames(2);
    EXPECT_EQ(avatar->ANISUBTYPECLIENT, world::AnimationType::NONE);
}

// Size counts for a sword only when it takes both hands: both and big give BIGSWORD, both alone
// gives TWOSWORD, and big without both still gives ONESWORD. NoCare gives no value at all, which
// is not the same as the family NONE.
TEST_F(Looks, WeaponFamiliesByAttackTypeAndHands) {
    struct Case {
        ItemAttackType attack;
        bool both, big;
        std::optional<world::AnimationType> family;
    };
    using A = world::AnimationType;
    for (const Case& c : {Case{ItemAttackType::Sword, true, true, A::BIGSWORD},
                          Case{ItemAttackType::Sword, true, false, A::TWOSWORD},
                          Case{ItemAttackType::Sword, false, true, A::ONESWORD},
                          Case{ItemAttackType::Blade, true, true, A::BIGBLADE},
                          Case{ItemAttackType::Blade, true, false, A::TWOBLADE},
                          Case{ItemAttackType::Blade, false, false, A::ONEBLADE},
                          Case{ItemAttackType::Dagger, false, false, A::DAGGER},
                          Case{ItemAttackType::Spear, true, false, A::SPEAR},
                          Case{ItemAttackType::Stick, false, false, A::STICK},
                          Case{ItemAttackType::Gaunt, false, false, A::GAUNT},
                          Case{ItemAttackType::Bow, true, false, A::BOW},
                          Case{ItemAttackType::NoCare, false, false, std::nullopt}}) {
        ItemObject weapon;
        weapon.attackType = c.attack;
        weapon.bothHand = c.both;
        weapon.bigHanded = c.big;
        EXPECT_EQ(ui::EquipmentLook::FamilyOf(weapon), c.family) << static_cast<int>(c.attack);
    }
}

// The unit is built with class None, so the female mesh expected below follows from SetCharClass.
// The class is set before the first item, since it picks the display.
TEST_F(Looks, APreviewIsDressedByItsClassAndGlowsWithGradeZero) {
    engine::GameObject* root = Character<ui::CharacterBaseBody>(CharacterClassEnum::None);
    auto* look = root->AddComponent<ui::PlayerEquipmentSelect>();
    auto* body = root->GetComponent<ui::CharacterBaseBody>();
    look->SetCharClass(CharacterClassEnum::ShamanFemale);
    // Marks the male display as used and the female one as not used. The checks below concern the
    // female one.
    SetUsed(Chest, true, false);
    ZOR::Mobile::GameModels::Item::ItemSlot slot;
    slot.Index = 3;
    slot.ItemInfo = ZOR::Mobile::GameModels::Item::ItemInfo(SNativeID(Chest, 0));
    look->OnEquipItem(slot, WearPositionEnum::UpperBody);
    ASSERT_TRUE(look->_chest);
    EXPECT_EQ(Skin(look->_chest)->sharedMesh(), meshes["Meshes/1F"]);
    EXPECT_FALSE(Shown(body->charArmor));
    ASSERT_NE(look->_chest->GetComponent<ui::ChangeShader>(), nullptr);
    // The glow colour is read from the renderer's property block, not from the material.
    engine::MaterialPropertyBlock block;
    Skin(look->_chest)->GetPropertyBlock(block);
    EXPECT_EQ(block.GetColor("_GlowShineColor"), ui::ChangeShader::GetGradeColor(0));
    // The template's material had the "Skin" shader. Finding the fixture's glow shader here shows
    // that the piece was given another one.
    EXPECT_EQ(Skin(look->_chest)->sharedMaterial()->shader(), shader);

    slot.Index = 1;
    slot.ItemInfo = ZOR::Mobile::GameModels::Item::ItemInfo(SNativeID(Bow, 0));
    look->OnEquipItem(slot, WearPositionEnum::Handheld);
    EXPECT_EQ(look->WeaponPrefix(), "BOW");
    // An unknown item changes nothing.
    slot.ItemInfo = ZOR::Mobile::GameModels::Item::ItemInfo(SNativeID(4000, 0));
    look->OnEquipItem(slot, WearPositionEnum::Handheld);
    // This differs from PlayerEquipmentClient, where an item without a definition takes the old
    // piece off.
    EXPECT_TRUE(look->_bow);
}

}  // namespace
