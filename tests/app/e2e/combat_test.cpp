#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/scene_manager.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/ui/slider.h"
#include "items/containers/instance_container.h"
#include "items/containers/inventory_data.h"
#include "tests/app/e2e/play_fixture.h"
#include "world/player/player_controller.h"
#include "world/registry/player_handler.h"

namespace {

namespace GM = ZOR::Mobile::GameModels;

const GM::SNativeID Wolf(20, 0);
const GM::SNativeID Draught(3, 0);
const GM::SNativeID Knuckles(1, 2);

class CombatPlayTest : public fixtures::PlayThrough {
protected:
    void Play() {
        // The wolves would win against a new character left standing; they stay calm here.
        server.world().SetMonsterStrikes(false);
        OpenLogin();
        RegisterAccount("rowan");
        LogIn("rowan");
        // A brawler fights with knuckles: they are put on as soon as the character exists,
        // before the screen reads the list again.
        ui.Tap("CharacterSelection/SelectionPanel/CreateButton");
        stepper.StepSeconds(1);
        TypeInto("CharacterSelection/CreationPanel/NameField", "Rowan");
        ui.Tap("CharacterSelection/CreationPanel/ConfirmButton");
        ASSERT_TRUE(Within([&] { return HasCharacter("Rowan"); }));
        const auto id = server.accounts().CheckPassword("u-1", Password)->characters.at(0)->Id;
        server.accounts().UpdateCharacter(id, [](app::AccountStore::CharData& c) {
            c.EquippedItemsData.at(1) = std::make_shared<GM::Item::ItemInfo>(Knuckles);
        });
        WaitForCharacterList();
        EnterWorld(0, "Greenvale");
        ASSERT_TRUE(Within([&] {
            auto players = server.world().Players();
            return players.size() == 1 && players[0].inView;
        }));
        ASSERT_TRUE(Within([] {
            auto* own = world::PlayerController::Instance.get();
            return own && own->IsValidBody();
        }));
        const auto weapon = Own().CharData->GetEquippedItem(1);
        ASSERT_TRUE(weapon && weapon->Id == Knuckles);
    }
    static world::PlayerController& Own() { return *world::PlayerController::Instance; }
    // Where the client shows a monster, on the screen.
    // A tap on a body in the world, through an eye looking down at it (the map's own camera
    // follows the own body and need not see it); held over a fixed step, where the targeting
    // reads the pointer.
    void TapOn(const engine::Transform& body) {
        if (!eye) {
            for (engine::Camera* other : engine::Camera::allCameras())
                other->SetEnabled(false);
            auto* object = engine::GameObject::Create("Eye");
            object->SetTag("MainCamera");
            eye = object->AddComponent<engine::Camera>();
        }
        const engine::Vector3 at = body.position() + engine::Vector3{0, 1, 0};
        eye->transform().SetPosition(at + engine::Vector3{0, 12, -12});
        eye->transform().LookAt(at);
        const engine::Vector3 screen = eye->WorldToScreenPoint(at);
        ui.input().SetMousePosition({screen.x, screen.y});
        ui.input().SetMouseButton(0, true);
        stepper.Step(1.0 / 30);
        ui.input().SetMouseButton(0, false);
        stepper.Step(1.0 / 30);
    }
    app::GameWorld::CrowRecord ServerWolf() {
        for (const auto& crow : server.world().Crows()) {
            if (crow.mobId == Wolf && crow.map == 3)
                return crow;
        }
        ADD_FAILURE() << "no wolf in the wood";
        return {};
    }
    app::GameWorld::CrowRecord ServerCrow(std::uint16_t id) {
        for (const auto& crow : server.world().Crows()) {
            if (crow.clientId == id)
                return crow;
        }
        return {};
    }
    std::shared_ptr<const app::AccountStore::CharData> Stored() {
        return server.accounts().Character(server.world().Players().at(0).characterId);
    }

    engine::Camera* eye = nullptr;
};

TEST_F(CombatPlayTest, WalkThroughAGateKillAWolfAndPickUpItsLoot) {
    Play();

    // Through the gate to the wood: the walk the map's click-to-move starts.
    ASSERT_TRUE(Own().OnManualMovement({90, 0, 0}));
    // Standing in the gate asks whether to go; the dialog's button says yes.
    ASSERT_TRUE(Within(
        [&] {
            if (ui.Find("UIGameplay(Clone)/Dialog/Continue") &&
                ui.IsShown("UIGameplay(Clone)/Dialog/Continue"))
                ui.Tap("UIGameplay(Clone)/Dialog/Continue");
            return engine::SceneManager::IsLoaded("WhisperWoods");
        },
        60));
    ASSERT_TRUE(Within([&] {
        auto players = server.world().Players();
        return players.at(0).map == 3 && players.at(0).inView;
    }));
    EXPECT_FALSE(engine::SceneManager::IsLoaded("Greenvale"));
    EXPECT_EQ(Stored()->SaveMap, 3);
    ASSERT_TRUE(Within([] {
        auto* own = world::PlayerController::Instance.get();
        return own && own->IsValidBody();
    }));

    // A tap on the wolf makes it the target; the attack button walks up and fights it.
    const std::uint16_t wolf = ServerWolf().clientId;
    ASSERT_TRUE(Within([&] {
        auto* handler = world::PlayerHandler::Instance.get();
        return handler && handler->GetCrow(wolf);
    }));
    ASSERT_TRUE(Within([&] {
        TapOn(world::PlayerHandler::Instance->GetCrow(wolf)->transform());
        return ui.IsShown("UIGameplay(Clone)/HUD/TargetInfo/HP");
    }));
    ui.Tap("UIGameplay(Clone)/HUD/AttackButton");
    ASSERT_TRUE(Within([&] { return ServerCrow(wolf).hp < 120; }, 60));
    // The target panel follows the wolf's health as the server's blows arrive.
    ASSERT_TRUE(Within([&] {
        return ui.SliderValue("UIGameplay(Clone)/HUD/TargetInfo/HP") == ServerCrow(wolf).hp;
    }));
    ASSERT_TRUE(Within(
        [&] {
            if (ServerCrow(wolf).hp > 0 &&
                !Own().IsAction(ZOR::Mobile::Enumerators::ActionEnums::GLAT_ATTACK))
                ui.Tap("UIGameplay(Clone)/HUD/AttackButton");
            return ServerCrow(wolf).hp == 0;
        },
        120));

    // Its loot lies on the ground; the loot button picks it up, one piece a press.
    ASSERT_TRUE(Within([] {
        auto* handler = world::PlayerHandler::Instance.get();
        return handler && handler->itemDrops().size() == 1 && handler->moneyDrops().size() == 1;
    }));
    for (std::size_t left = 2; left > 0; --left) {
        ui.Tap("UIGameplay(Clone)/HUD/Loot");
        ASSERT_TRUE(Within([&] {
            auto* handler = world::PlayerHandler::Instance.get();
            return handler->itemDrops().size() + handler->moneyDrops().size() == left - 1;
        }));
    }
    // The player's purse (the HUD's gold line reads it once the item component publishes itself
    // to the HUD) and the inventory.
    ASSERT_TRUE(Within([&] { return Own().CharData->Money == 1012; }));
    const auto* purse = Own().GetComponent<items::InventoryData>();
    ASSERT_NE(purse, nullptr);
    EXPECT_EQ(purse->money, 1012);
    const auto* inventory = items::InstanceContainer::instance->inventory.get();
    ASSERT_NE(inventory, nullptr);
    EXPECT_EQ(inventory->GetSlots().at(0).item.mainId, Draught.MainId);
    EXPECT_EQ(inventory->GetSlots().at(0).item.subId, Draught.SubId);

    const auto stored = Stored();
    EXPECT_EQ(stored->Money, 1012);
    ASSERT_NE(stored->GetInventoryItem(0), nullptr);
    EXPECT_EQ(stored->GetInventoryItem(0)->Id, Draught);
    EXPECT_EQ(stored->Experience, 18);
}

}  // namespace
