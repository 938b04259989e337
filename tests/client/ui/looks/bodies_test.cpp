/*
 * Checks how a character's body gets its face, hair, equipment and name plate. The looks come from
 * one of two sources: the Unit on the same avatar if there is one, or else the character selected
 * in the game data manager; equipment follows the container's slot events. Each test prepares
 * objects and data first and steps afterwards, because the bodies apply their looks when they
 * start. The results are read from active flags, material colours and property blocks.
 */
#include <gtest/gtest.h>

#include "engine/ui/label.h"
#include "engine/ui/markup.h"
#include "engine/ui/rect_transform.h"
#include "frontend/data/game_data_manager.h"
#include "items/containers/instance_container.h"
#include "items/containers/inventory_data.h"
#include "models/helpers/item_helper.h"
#include "tests/client/ui/looks/looks_fixture.h"
#include "ui/dialog/ui_text_control.h"
#include "ui/looks/change_shader.h"
#include "ui/looks/player_equipment.h"
#include "ui/looks/player_equipment_select.h"
#include "ui/looks/presentation.h"

namespace {

using ui::UITextControl;
using ZOR::Mobile::GameModels::SNativeID;
using ZOR::Mobile::GameModels::Item::ItemInfo;

// A body with three prepared faces and hair styles, each hair style one renderer.
class Bodies : public Looks {
protected:
    // Leaves every face and hair style active, so a body that has not dressed itself is recognised
    // by having more than one shown. The component is added before its lists are filled, so
    // callers must not step until this returns.
    template <class Body>
    Body* Prepared(engine::GameObject* root) {
        auto* body = root->AddComponent<Body>();
        auto* hairs = engine::GameObject::Create("Hairs", &root->transform());
        for (int i = 0; i < 3; ++i) {
            auto* face = engine::GameObject::Create("Face" + std::to_string(i), &root->transform());
            body->charFace.emplace_back(face);
            auto* hair =
                engine::GameObject::Create("Hair" + std::to_string(i), &hairs->transform());
            auto* r = hair->AddComponent<engine::MeshRenderer>();
            // A material and shader of its own for each style, so a colour found on one was not
            // set through another.
            r->SetSharedMaterial(
                std::make_shared<engine::Material>(std::make_shared<engine::Shader>("Hair")));
            body->charHair.emplace_back(hair);
            body->hairRenderer = r;
        }
        return body;
    }
    // Returns the index of the only active object, -1 if there is none and -2 if there are
    // several. With all three active, the first sets 0, the second turns it into -2, and the third
    // leaves it there.
    static int ShownIndex(const std::vector<engine::Ref<engine::GameObject>>& group) {
        int shown = -1;
        for (std::size_t i = 0; i < group.size(); ++i)
            if (group[i]->activeSelf())
                shown = shown == -1 ? static_cast<int>(i) : -2;
        return shown;
    }
    // Reads style 1 whichever style is shown, so the colour has to reach hidden styles as well.
    static engine::Color HairColour(const ui::BaseBody& body) {
        return body.charHair[1]->GetComponent<engine::Renderer>()->materials()[0]->color();
    }
};

TEST_F(Bodies, FacesAndHairOutsideThePreparedOnesShowTheLastAndOddColoursAreWhite) {
    struct Case {
        int face, hair, colour;
        int shownFace, shownHair;
        engine::Color hairColour;
    };
    // Three styles exist, so face 7, hair 3 (just past the end), hair 99 and even face -1 all end
    // up at index 2. Colour 8 is still a named hair colour, while 9 and -1 fall back to plain
    // white.
    for (const Case& c : {Case{1, 2, 0, 1, 2, UITextControl::REDHAIR},
                          Case{0, 0, 8, 0, 0, UITextControl::WHITEHAIR},
                          Case{7, 3, 5, 2, 2, UITextControl::VIOLETHAIR},
                          Case{-1, 99, 9, 2, 2, engine::Color::white()},
                          Case{2, 1, -1, 2, 1, engine::Color::white()}}) {
        // A new avatar for each case, so no look carries over from the previous one.
        auto* root = engine::GameObject::Create("Avatar");
        auto* unit = root->AddComponent<world::Unit>();
        unit->faceType = c.face;
        unit->hairType = c.hair;
        unit->hairColorType = c.colour;
        auto* body = Prepared<ui::CharacterBaseBodyClient>(root);
        stepper.Step();
        EXPECT_EQ(ShownIndex(body->charFace), c.shownFace) << c.face;
        EXPECT_EQ(ShownIndex(body->charHair), c.shownHair) << c.hair;
        EXPECT_EQ(HairColour(*body), c.hairColour) << c.colour;
    }
}

TEST_F(Bodies, WithoutAUnitTheChosenCharacterDressesTheBodyButAPreviewDressesItself) {
    auto* data = engine::GameObject::Create("Data")->AddComponent<frontend::GameDataManager>();
    data->SelectData().m_faceType = 2;
    data->SelectData().m_hairType = 1;
    data->SelectData().m_hairColorType = 2;
    auto* own = Prepared<ui::CharacterBaseBody>(engine::GameObject::Create("Own"));
    auto* previewRoot = engine::GameObject::Create("Preview");
    // This component marks the object as a preview, which keeps the body from copying the chosen
    // character.
    previewRoot->AddComponent<ui::PlayerEquipmentSelect>();
    auto* preview = Prepared<ui::CharacterBaseBody>(previewRoot);
    stepper.Step();
    EXPECT_EQ(ShownIndex(own->charFace), 2);
    EXPECT_EQ(ShownIndex(own->charHair), 1);
    EXPECT_EQ(HairColour(*own), UITextControl::BLUEHAIR);
    EXPECT_EQ(ShownIndex(preview->charFace), -2);  // all still shown as prepared
    EXPECT_EQ(HairColour(*preview), engine::Color::white());
    // The static instance is the body added last, even though that one is a preview.
    EXPECT_EQ(ui::CharacterBaseBody::instance.get(), preview);
    // A preview is dressed by direct calls, which take effect without a step.
    preview->RenderHairColor(6);
    EXPECT_EQ(HairColour(*preview), UITextControl::PINKHAIR);
}

TEST_F(Bodies, GlowColourFollowsTheGrade) {
    // Probes the edges of the bands: 1 to 4 share a colour, 5 and 6 share the next, 7 stands
    // alone, and both 0 and anything from 8 up give EMPTY.
    const std::pair<int, engine::Color> cases[] = {
        {0, UITextControl::EMPTY},         {1, UITextControl::PLUSONETOFOUR},
        {4, UITextControl::PLUSONETOFOUR}, {5, UITextControl::PLUSFIVE},
        {6, UITextControl::PLUSFIVE},      {7, UITextControl::PLUSSEVEN},
        {8, UITextControl::EMPTY},         {255, UITextControl::EMPTY}};
    for (const auto& [grade, colour] : cases)
        EXPECT_EQ(ui::ChangeShader::GetGradeColor(static_cast<std::uint8_t>(grade)), colour)
            << grade;
}

// The own player: the equipment container's slot events dress it with the item's grade.
class OwnPlayer : public Bodies {
protected:
    // Order matters: the selected class and the filled container exist before the player is
    // created, and PlayerEquipment comes last, so it finds both when it starts.
    OwnPlayer() {
        auto* services = engine::GameObject::Create("OwnServices");
        data = services->AddComponent<frontend::GameDataManager>();
        data->SelectData().m_charClass = CharacterClassEnum::BrawlerMale;
        container = services->AddComponent<items::InstanceContainer>();
        container->equipment = std::make_shared<items::InventoryObject>();
        container->equipment->type = items::InterfaceType::Equipment;
        container->equipment->Container.Slots.resize(7);
        container->equipment->Clear();
        const auto requirements = ZOR::Mobile::Helper::ItemHelper::GetEquipmentSlotRequirement(
            CharacterClassEnum::BrawlerMale);
        auto& slots = container->equipment->GetSlots();
        // Stops at the shorter of the two lists, so a class with more requirements than the
        // container has slots cannot run past the end.
        for (std::size_t k = 0; k < requirements.size() && k < slots.size(); ++k) {
            slots[k].AllowedItems = requirements[k].AllowedItems;
            slots[k].ItemPosition = requirements[k].ItemPositions;
            slots[k].containerType = items::InterfaceType::Equipment;
        }
        player = Character<ui::CharacterBaseBody>(CharacterClassEnum::BrawlerMale, "player1");
        body = player->GetComponent<ui::CharacterBaseBody>();
        look = player->AddComponent<ui::PlayerEquipment>();
    }

    // Damage and defence each carry a grade of their own; the glow test relies on them being
    // different.
    static std::shared_ptr<ItemInfo> Graded(std::uint16_t id, std::uint8_t damage,
                                            std::uint8_t defense) {
        auto info = std::make_shared<ItemInfo>(SNativeID(id, 0));
        info->Damage = damage;
        info->Defense = defense;
        return info;
    }

    frontend::GameDataManager* data = nullptr;
    items::InstanceContainer* container = nullptr;
    engine::GameObject* player = nullptr;
    ui::CharacterBaseBody* body = nullptr;
    ui::PlayerEquipment* look = nullptr;
};

TEST_F(OwnPlayer, TheChosenCharactersEquipmentDressesItASecondAfterStart) {
    SetUsed(Chest, false, true);  // either display's flag lights the glow
    // Seven entries, one per slot. Those not filled in below remain null and must be skipped when
    // dressing.
    auto equipped = std::make_shared<std::vector<std::shared_ptr<ItemInfo>>>(7);
    (*equipped)[3] = Graded(Chest, 2, 5);
    (*equipped)[0] = std::make_shared<ItemInfo>(SNativeID(4000, 0));
    data->SelectData().m_charEquipped = equipped;
    // Brackets the delay: nothing is worn after 0.9 seconds, and the chest is on after 1.1.
    stepper.StepSeconds(0.9);
    EXPECT_FALSE(look->_chest);
    stepper.StepSeconds(0.2);
    ASSERT_TRUE(look->_chest);
    // The worn chest replaces the body's own armour, which is hidden for as long as it is on.
    EXPECT_FALSE(Shown(body->charArmor));
    // The unknown item sits in slot 0, ahead of the chest in slot 3, so the warning must not stop
    // the remaining slots from being dressed.
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Item Object - 4000/0 does not exist!"));
    engine::MaterialPropertyBlock block;
    Skin(look->_chest)->GetPropertyBlock(block);
    // Of the grades 2 and 5, the 5 decides. Using 2 would give PLUSONETOFOUR, and adding them to 7
    // would give PLUSSEVEN.
    EXPECT_EQ(block.GetColor("_GlowShineColor"), UITextControl::PLUSFIVE);
    EXPECT_EQ(block.GetFloat("_GlowShineSpeed"), 3);
    EXPECT_EQ(block.GetTexture("_GlowTex"), glowTexture);
    // Held weakly, so the test does not keep the material alive and can see when its last owner
    // lets go.
    std::weak_ptr<engine::Material> glow = Skin(look->_chest)->sharedMaterial();

    // The server takes the chest off: the armour shows again and the glow material goes.
    container->equipment->GetSlots()[3].UpdateSlot(items::InventorySlot::Item(), 0,
                                                   items::InventorySlot::NoReference);
    EXPECT_FALSE(look->_chest);
    EXPECT_TRUE(Shown(body->charArmor));
    // The chest disappears at once, but its material is only expected to be gone after a step.
    stepper.Step();
    EXPECT_TRUE(glow.expired());

    container->equipment->GetSlots()[3].UpdateSlot(items::InventorySlot::Item(Graded(Chest, 8, 0)),
                                                   1, items::InventorySlot::NoReference);
    // Grade 8 lies above the highest band, so the chest is worn but its glow colour is EMPTY.
    Skin(look->_chest)->GetPropertyBlock(block);
    EXPECT_EQ(block.GetColor("_GlowShineColor"), UITextControl::EMPTY);
}

TEST_F(OwnPlayer, TheWeaponHolderWaitsForAnAnimatorAndSaysSoOnce) {
    stepper.StepFrames(5);
    // The holder keeps trying over five frames, but the message may appear only once.
    EXPECT_EQ(log.Count("Animator reference is null."), 1u);
    player->AddComponent<engine::Animator>();
    stepper.StepFrames(5);
    // With an animator present the wait continues for a different reason, which is again reported
    // once.
    EXPECT_EQ(log.Count("Animator is not playing an AnimatorController."), 1u);
}

TEST_F(OwnPlayer, TheEffectPointsAreTheComponentsOwn) {
    auto* head = engine::GameObject::Create("HeadPoint", &player->transform());
    look->headEffectContainer = &head->transform();
    const world::IPlayerEffectContainers* points =
        player->GetComponent<world::IPlayerEffectContainers>();
    // The lookup by interface must lead to the equipment component itself, not to a separate
    // object.
    ASSERT_EQ(points, look);
    EXPECT_EQ(points->EffectContainer(world::IPlayerEffectContainers::Point::head),
              &head->transform());
    // A point that was never assigned comes back as null, so callers have to expect that.
    EXPECT_EQ(points->EffectContainer(world::IPlayerEffectContainers::Point::floor), nullptr);
}

TEST_F(Bodies, TheNamePlateShowsTheEscapedNameAndOnlyTheThreeSchools) {
    // School 3 has no emblem, so for it all three must be hidden.
    for (int school : {0, 1, 2, 3}) {
        auto* root = engine::GameObject::Create("Avatar");
        auto* unit = root->AddComponent<world::Unit>();
        unit->charName = "<b>Ann</b>";
        unit->school = static_cast<std::int16_t>(school);
        auto& plate = engine::RectTransform::Create("Plate", nullptr);
        // The plate hangs below the avatar that carries the Unit, so the name script has to get
        // its data from further up the hierarchy.
        plate.transform().SetParent(&root->transform(), false);
        auto* ign = plate.gameObject().AddComponent<ui::IGNScript>();
        ign->_charName = engine::RectTransform::Create("Name", &plate)
                             .gameObject()
                             .AddComponent<engine::Label>();
        for (int i = 0; i < 3; ++i)
            ign->_charSchool.emplace_back(
                engine::GameObject::Create("School" + std::to_string(i), &plate.transform()));
        stepper.Step();
        // The tags in the name must appear as literal text and not style the label.
        EXPECT_EQ(ign->_charName->text(), engine::EscapeMarkup("<b>Ann</b>"));
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(ign->_charSchool[i]->activeSelf(), i == school) << school;
    }
}

}  // namespace
