/*
 * Gives the look tests a small world to work in: an item table, display assets, mesh templates and
 * characters to dress. The constructor fills the table through Define, which registers two
 * displays per item and calls RegisterMesh for their templates. A test then calls Character for a
 * skeleton with a bare body and uses Shown, Skin and BonesOf to read the outcome. Meshes, displays
 * and the glow shader are kept in fields, so tests can compare them by pointer or change them
 * later.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/core/game_object.h"
#include "engine/core/resources.h"
#include "engine/core/transform.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/render/shader.h"
#include "engine/render/sprite.h"
#include "engine/testing/log_capture.h"
#include "engine/testing/stepper.h"
#include "models/assets/skin_piece_object.h"
#include "models/definitions/item_scpt_table.h"
#include "ui/looks/bone_combiner.h"
#include "ui/looks/character_base_body.h"
#include "world/registry/resources_manager.h"
#include "world/registry/unit.h"

// A skeleton of named bones with a bare body, look pieces for some items of a small item table,
// and the armour glow shader.
class Looks : public ::testing::Test {
protected:
    using ItemObject = ZOR::Mobile::GameEntitiesDTM::ItemObject;
    using WearPositionEnum = ZOR::Mobile::Enumerators::WearPositionEnum;
    using ItemAttackType = ZOR::Mobile::Enumerators::ItemAttackType;
    using CharacterClassEnum = ZOR::Mobile::Enumerators::CharacterClassEnum;
    using Piece = ZOR::Mobile::GameModels::Piece;

    // Item ids of the table.
    static constexpr std::uint16_t Chest = 1, Helmet = 2, Bow = 3, Sword = 4, Boots = 5, Tail = 6,
                                   Plain = 7, Quiver = 8, Gloves = 9;

    // The fields are built before this body runs, so the stepper and the log capture already exist
    // when the first game object is created.
    Looks() {
        auto* services = engine::GameObject::Create("services");
        table = services->AddComponent<ZOR::Mobile::GameEntitiesDTM::ItemScptTable>();
        // Must be in place before the first Define, which adds its item to this database.
        table->database = std::make_shared<ZOR::Mobile::GameEntitiesDTM::ItemDatabaseObject>();
        resources = services->AddComponent<world::ResourcesManager>();
        // The same pointer is registered and kept, so a test can tell whether a piece really uses
        // this shader.
        shader = std::make_shared<engine::Shader>("ArmorUpsLevel");
        engine::Resources::RegisterAsset("_ZORClient/Data/Effect/ArmorUpsLevel", shader);
        // One pixel with four channels, hence four bytes of 255.
        glowTexture = std::make_shared<engine::Texture2D>(1, 1, std::vector<std::uint8_t>(4, 255));
        engine::Resources::RegisterAsset(
            "Tex/Glow", engine::Sprite::Create(glowTexture, {0, 0, 1, 1}, {0.5f, 0.5f}));

        Define(Chest, WearPositionEnum::UpperBody, ItemAttackType::Nothing, Piece::PieceUpperBody,
               {"Hips", "Spine"});
        Define(Helmet, WearPositionEnum::HeadGear, ItemAttackType::Nothing, Piece::PieceHead,
               {"Head"});
        Define(Bow, WearPositionEnum::Handheld, ItemAttackType::Bow, Piece::PieceLHand,
               {"LeftHand"});
        Define(Sword, WearPositionEnum::Handheld, ItemAttackType::Sword, Piece::PieceRHand,
               {"RightHand"});
        Define(Boots, WearPositionEnum::Foot, ItemAttackType::Nothing, Piece::PieceFoot, {"Hips"});
        // Asks for the bone "Tail", which Character creates without the bone tag. This is the item
        // whose piece cannot be bound.
        Define(Tail, WearPositionEnum::LowerBody, ItemAttackType::Nothing, Piece::PieceLowerBody,
               {"Hips", "Tail"});
        // A left-hand piece with an attack type of its own, for tests that change the left hand
        // while the right one holds a weapon.
        Define(Quiver, WearPositionEnum::Handheld, ItemAttackType::Dagger, Piece::PieceLHand,
               {"LeftHand"});
        Define(Gloves, WearPositionEnum::Hand, ItemAttackType::Nothing, Piece::PieceGlove,
               {"RightHand"});
        // Built by hand because Define would give it displays. This item has to be found in the
        // table and yet have nothing to show.
        auto plain = std::make_shared<ItemObject>();
        plain->data.mainId = Plain;
        plain->data.subId = 0;
        plain->wearPosition = WearPositionEnum::UpperBody;
        table->database->ItemObjects.push_back(plain);
    }

    // An item with a male and a female look piece, each a template with one skinned mesh.
    ItemObject& Define(std::uint16_t id, WearPositionEnum position, ItemAttackType attack,
                       Piece piece, std::vector<std::string> bones) {
        // Paths come from the id: item 5 gets "Looks/5" and "Looks/5F", which point to "Meshes/5"
        // and "Meshes/5F". An id should be defined once, as a second call would add a second table
        // entry and replace the mesh kept under the same path.
        auto item = std::make_shared<ItemObject>();
        item->data.mainId = id;
        item->data.subId = 0;
        item->type = ZOR::Mobile::Enumerators::ItemTypeEnum::WearableItem;
        item->wearPosition = position;
        item->attackType = attack;
        const std::string n = std::to_string(id);
        item->characterDisplay = "Looks/" + n;
        item->characterDisplayF = "Looks/" + n + "F";
        // Both sexes share one bone list, so a test for either class fails or succeeds on the same
        // names.
        item->boneNames = bones;
        item->boneNamesF = bones;
        for (const std::string& look : {n, n + "F"}) {
            auto display = std::make_shared<ZOR::Mobile::GameModels::SkinPieceObject>();
            display->piece = piece;
            display->skinMesh = "Meshes/" + look;
            display->power = 3;
            display->effectTexture = "Tex/Glow";
            engine::Resources::RegisterAsset("Looks/" + look, display);
            // The registered object itself is kept, not a copy, so SetUsed can still change it
            // after registration.
            displays.push_back(display);
            RegisterMesh("Meshes/" + look);
        }
        table->database->ItemObjects.push_back(item);
        return *item;
    }

    // Mesh and material are made once and shared by each object the template builds. A piece's
    // mesh can therefore be compared by pointer with the entry in meshes.
    void RegisterMesh(const std::string& path) {
        auto mesh = std::make_shared<engine::Mesh>();
        auto material =
            std::make_shared<engine::Material>(std::make_shared<engine::Shader>("Skin"));
        meshes[path] = mesh;
        engine::Resources::RegisterTemplate(
            path, engine::ObjectTemplate(path, [mesh, material](engine::GameObject& o) {
                // The renderer sits on a child, not on the template's root, so code that uses the
                // template has to search below the root.
                auto* model = engine::GameObject::Create("Model", &o.transform());
                auto* skin = model->AddComponent<engine::SkinnedMeshRenderer>();
                skin->SetSharedMesh(mesh);
                skin->SetSharedMaterial(material);
            }));
    }

    // Finds displays by their full mesh path, so id 1 matches "Meshes/1" and "Meshes/1F" but no
    // other item. An id without displays, such as Plain, changes nothing.
    void SetUsed(std::uint16_t id, bool male, bool female) {
        const std::string n = std::to_string(id);
        for (auto& d : displays) {
            if (d->skinMesh == "Meshes/" + n)
                d->used = male;
            if (d->skinMesh == "Meshes/" + n + "F")
                d->used = female;
        }
    }

    // A character root with bones tagged as such (and one untagged child), a unit of that
    // class and a bare body with its four covered parts.
    template <class Body>
    engine::GameObject* Character(CharacterClassEnum charClass,
                                  const std::string& name = "Avatar") {
        // Builds the tree Hips, Spine, then Head and both hands below Spine, which makes five
        // bones. Body can be any component with the four fields charArmor, charPants, charGloves
        // and charBoots.
        auto* root = engine::GameObject::Create(name);
        auto bone = [](const char* n, engine::GameObject* parent) {
            auto* b = engine::GameObject::Create(n, &parent->transform());
            // BoneCombiner counts an object as a bone by this tag. Without it the object would be
            // passed over, as "Tail" is.
            b->SetTag(ui::BoneCombiner::ArmatureString);
            return b;
        };
        auto* hips = bone("Hips", root);
        auto* spine = bone("Spine", hips);
        bone("Head", spine);
        // Both hand fields are overwritten on each call, so they belong to the character built
        // last.
        rightHand = bone("RightHand", spine);
        leftHand = bone("LeftHand", spine);
        engine::GameObject::Create("Tail", &root->transform());  // not a bone
        auto* unit = root->AddComponent<world::Unit>();
        // The class is set before the body component is added, so it is there from the start.
        unit->charClass = charClass;
        auto* body = root->AddComponent<Body>();
        // The last branch takes whatever name is left, so a fifth part added here without its own
        // branch would overwrite charBoots.
        for (const char* part : {"Armor", "Pants", "Gloves", "Boots"}) {
            auto* g = engine::GameObject::Create(part, &root->transform());
            auto* r = g->AddComponent<engine::SkinnedMeshRenderer>();
            if (std::string(part) == "Armor")
                body->charArmor = r;
            else if (std::string(part) == "Pants")
                body->charPants = r;
            else if (std::string(part) == "Gloves")
                body->charGloves = r;
            else
                body->charBoots = r;
        }
        return root;
    }

    // Also false when the part is missing, so a false result alone does not prove that a part was
    // hidden.
    static bool Shown(const engine::Ref<engine::Renderer>& part) { return part && part->enabled(); }

    // Looks on the piece itself, not on its children. An empty reference gives nullptr, so check
    // the piece before reading through the result.
    static engine::SkinnedMeshRenderer* Skin(const engine::Ref<engine::GameObject>& piece) {
        return piece ? piece->GetComponent<engine::SkinnedMeshRenderer>() : nullptr;
    }

    // The object names of a piece's bones.
    static std::vector<std::string> BonesOf(const engine::Ref<engine::GameObject>& piece) {
        // A missing piece gives an empty list, which makes a comparison fail instead of crashing
        // the test.
        const auto* skin = Skin(piece);
        return skin ? skin->boneNames() : std::vector<std::string>{};
    }

    // The name goes into the JSON text as it stands, so it must not hold quotes or backslashes.
    // The single state "Idle" has no transitions, which leaves the Bool as the only thing that
    // changes.
    static std::shared_ptr<engine::RuntimeAnimatorController> Controller(const std::string& drawn) {
        return engine::RuntimeAnimatorController::FromJson(
            R"({"parameters": [{"name": ")" + drawn +
            R"(", "type": "Bool"}], "layers": [{"name": "Base", "states": [{"name": "Idle"}]}]})");
    }

    engine::testing::Stepper stepper;
    engine::testing::LogCapture log;
    // The plain pointers below refer to components and objects attached to the scene. The fixture
    // does not delete them.
    ZOR::Mobile::GameEntitiesDTM::ItemScptTable* table = nullptr;
    world::ResourcesManager* resources = nullptr;
    std::shared_ptr<engine::Shader> shader;
    std::shared_ptr<engine::Texture2D> glowTexture;
    std::vector<std::shared_ptr<ZOR::Mobile::GameModels::SkinPieceObject>> displays;
    std::map<std::string, std::shared_ptr<engine::Mesh>> meshes;
    engine::GameObject* rightHand = nullptr;
    engine::GameObject* leftHand = nullptr;
};
