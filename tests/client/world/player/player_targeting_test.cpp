/*
 * Covers how the own character picks a target, by a tap through the camera, the attack button or a
 * drag from that button, and what follows from the choice. A tap is cast as a ray onto tagged
 * bodies; the clicker keeps whether there is a target, the follow component keeps which one, and
 * the HUD doubles log what is shown. The drag tests place an aiming indicator whose checker
 * chooses among the enemies it touches. Tests that need HUD widgets create them before the player.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/input/input.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/sphere_collider.h"
#include "engine/platform/preferences.h"
#include "engine/render/camera.h"
#include "engine/render/circle_indicator.h"
#include "engine/testing/ui_driver.h"
#include "engine/ui/button.h"
#include "tests/client/world/player/player_fixture.h"
#include "tests/engine/ui_screen.h"
#include "world/player/enemy_target_checker.h"

namespace {

using ActionEnums = ZOR::Mobile::Enumerators::ActionEnums;
using CrowType = ZOR::Mobile::Enumerators::CrowType;
using engine::Vector3;
using Strings = std::vector<std::string>;

// Taps through the main camera onto tagged bodies.
class PlayerTargeting : public fixtures::Player {
protected:
    // The camera looks down at the origin from (0, 20, -20), so points near it are in view. The
    // player isn't made here: each test calls MakePlayer itself, after any canvas it needs.
    PlayerTargeting() {
        auto* cam = engine::GameObject::Create("Main Camera");
        cam->SetTag("MainCamera");
        camera = cam->AddComponent<engine::Camera>();
        cam->transform().SetPosition({0, 20, -20});
        cam->transform().LookAt(Vector3{0, 0, 0});
    }
    // A body the ray can hit, with its registry entry.
    engine::GameObject& Body(engine::GameObject& object, const char* tag) {
        // The box of 2 units a side gives the ray something to hit, and the tag tells the clicker
        // what kind of body it is. The object is returned so that a caller can go on to set its
        // layer.
        object.SetTag(tag);
        object.AddComponent<engine::BoxCollider>()->SetSize({2, 2, 2});
        return object;
    }
    // The world point is projected at the time of the tap, so tests can name places instead of
    // pixels. Press and release get a step each; in a single step the press would be gone before
    // it was read.
    void TapAt(Vector3 world) {
        const Vector3 screen = camera->WorldToScreenPoint(world);
        ui.input().SetMousePosition({screen.x, screen.y});
        ui.input().SetMouseButton(0, true);
        stepper.Step();
        ui.input().SetMouseButton(0, false);
        stepper.Step();
    }
    engine::Vector2 ScreenOf(Vector3 world) const {
        const Vector3 s = camera->WorldToScreenPoint(world);
        return {s.x, s.y};
    }

    engine::testing::UiDriver ui{stepper};
    engine::Camera* camera = nullptr;
};

// A tap sets both the clicker's and the follow's target, and the tag decides the kind: Enemy
// becomes CROWMOB and EnvPlayer becomes CROWPC.
TEST_F(PlayerTargeting, TappingAMonsterOrAPlayerMakesItTheTargetAndFillsThePanel) {
    MakePlayer({0, 0, -5});
    auto* crow = AddCrow(9, {4, 0, 0});
    Body(crow->gameObject(), "Enemy");
    auto* avatar = AddAvatar(2, {-4, 0, 0});
    Body(avatar->gameObject(), "EnvPlayer");

    TapAt({4, 0, 0});
    EXPECT_TRUE(clicker->hasTarget);
    EXPECT_EQ(clicker->target.get(), &crow->gameObject());
    EXPECT_EQ(follow->enemy.get(), &crow->gameObject());
    EXPECT_EQ(follow->crowType, CrowType::CROWMOB);
    ASSERT_FALSE(hudLink->calls.empty());
    // rfind with start 0 returns 0 just when the text begins with the prefix, so the rest of the
    // panel line is left open.
    EXPECT_EQ(hudLink->calls.back().rfind("TargetPanel monster", 0), 0u);

    hudLink->calls.clear();
    TapAt({-4, 0, 0});
    EXPECT_EQ(follow->enemy.get(), &avatar->gameObject());
    EXPECT_EQ(follow->crowType, CrowType::CROWPC);
    // Tapping a player also names it as the partner. That call may stand anywhere in the log,
    // while the panel must come last.
    EXPECT_NE(std::find(hudLink->calls.begin(), hudLink->calls.end(), "Partner Player2 2"),
              hudLink->calls.end());
    EXPECT_EQ(hudLink->calls.back(), "TargetPanel player Player2 0/0");

    // An empty spot keeps the target.
    TapAt({0, 0, 8});
    EXPECT_EQ(follow->enemy.get(), &avatar->gameObject());
}

TEST_F(PlayerTargeting, ATapOverTheHudSelectsNothingButOneOverTheTouchPadDoes) {
    auto& canvas = engine::testing::MakeCanvas("Canvas");
    MakePlayer({0, 0, -5});
    auto* crow = AddCrow(9, {4, 0, 0});
    Body(crow->gameObject(), "Enemy");
    const engine::Vector2 at = ScreenOf({4, 0, 0});
    // The 40 by 40 widget is centred on the monster's screen point, so the same tap meets the
    // widget and the body behind it.
    auto& button = engine::testing::MakeImage("Button", canvas, at.x - 20, at.y - 20, 40, 40);
    TapAt({4, 0, 0});
    EXPECT_FALSE(clicker->hasTarget);

    // The same widget tagged as the touch pad lets the tap through.
    button.gameObject().SetTag("TouchPad");
    // The clicker compares against this panel, so the reference is set along with the tag.
    clicker->nonBlockingPanel = engine::Ref<engine::GameObject>(&button.gameObject());
    TapAt({4, 0, 0});
    EXPECT_TRUE(clicker->hasTarget);
}

TEST_F(PlayerTargeting, AnNpcOpensItsTalkOnlyInSightAndWithNoTalkOpen) {
    MakePlayer({0, 0, -5});
    // The mask has bit 8 set to match the layer 8 given to the body below; on another layer the
    // NPC would not be found.
    clicker->whatIsNPC = 1 << 8;
    auto* npc = AddCrow(30, {3, 0, 0}, false);
    Body(npc->gameObject(), "NPC").SetLayer(8);
    // A target is flagged beforehand to show that opening a talk drops it, while a tap that is
    // refused leaves it alone.
    clicker->hasTarget = true;

    hudLink->mainViewHidden = true;  // a talk is open
    TapAt({3, 0, 0});
    EXPECT_TRUE(hudLink->calls.empty() || hudLink->calls.back().rfind("NpcTalk", 0) != 0);
    EXPECT_TRUE(clicker->hasTarget);

    hudLink->mainViewHidden = false;
    TapAt({3, 0, 0});
    EXPECT_FALSE(clicker->hasTarget);
    EXPECT_EQ(follow->crowType, CrowType::CROWNPC);
    EXPECT_EQ(follow->GetNpcId(), 30);
    EXPECT_EQ(hudLink->calls.back(), "NpcTalk crow30");

    // Farther than 40 units: nothing.
    hudLink->calls.clear();
    // The player now stands about 60 units from the NPC, compared with under 6 before. The camera
    // and the NPC stay put, so the range is measured from the player and not from the camera.
    player->SetPosition({0, 0, -60});
    stepper.Step();
    TapAt({3, 0, 0});
    EXPECT_TRUE(hudLink->calls.empty() || hudLink->calls.back().rfind("NpcTalk", 0) != 0);
}

// With no target chosen the press is INVALID and tells the user so, in contrast to a chosen target
// that turns out to be unusable, which is dropped silently.
TEST_F(PlayerTargeting, TheAttackButtonWithoutATargetShowsTheNoTargetLine) {
    MakePlayer();
    EXPECT_EQ(follow->OnButtonPress(), world::PlayerAttackSkillActionEnum::INVALID);
    ASSERT_EQ(hud->feedback.size(), 1u);
    EXPECT_EQ(hud->feedback[0], "CHARACTERSTAGE_NO_TARGET_MOB|DISABLE");
}

TEST_F(PlayerTargeting, TheAttackButtonRunsThePressAndOutlivesTheBody) {
    // The button is built and tagged before MakePlayer so that the new player can find it and
    // attach its press.
    auto& canvas = engine::testing::MakeCanvas("Canvas");
    auto& button = engine::testing::MakeImage("AttackButton", canvas, 10, 10, 80, 80);
    button.gameObject().SetTag("AttackButton");
    button.gameObject().AddComponent<engine::Button>();
    MakePlayer();
    ui.Tap("Canvas/AttackButton");
    EXPECT_EQ(hud->feedback, (Strings{"CHARACTERSTAGE_NO_TARGET_MOB|DISABLE"}));

    // A new map replaces the body; the HUD's button stays and its old handlers do nothing.
    engine::Object::Destroy(&player->gameObject());
    stepper.Step();
    ui.Tap("Canvas/AttackButton");
    EXPECT_EQ(hud->feedback.size(), 1u);
}

TEST_F(PlayerTargeting, AnotherPlayerIsAttackedOnlyOnAPkMap) {
    MakePlayer();
    ZOR::Mobile::GameModels::AnimationInfo attack;
    attack.MainType = ZOR::Mobile::Enumerators::AnimationMainTypeEnum::AN_ATTACK;
    player->CharConst.Animations = {attack};
    player->ReSetSTATE(world::PlayerController::EM_ACT_PEACEMODE);
    auto* avatar = AddAvatar(2, {1, 0, 0});
    follow->SetEnemy(CrowType::CROWPC, &avatar->gameObject());
    clicker->hasTarget = true;
    // Outside a PK zone the press refuses and also clears the clicker's target flag, which is why
    // the flag is set again before the second half.
    EXPECT_EQ(follow->OnButtonPress(), world::PlayerAttackSkillActionEnum::INVALID);
    EXPECT_FALSE(clicker->hasTarget);
    EXPECT_TRUE(sink.attacks.empty());
    EXPECT_TRUE(hud->feedback.empty());  // silent

    // Only the map flag and the target flag change; the follow component still holds the avatar
    // from before, so the same press now attacks it.
    handler->currentMap->pkZone = true;
    clicker->hasTarget = true;
    EXPECT_EQ(follow->OnButtonPress(), world::PlayerAttackSkillActionEnum::OK);
    ASSERT_EQ(sink.attacks.size(), 1u);
    EXPECT_EQ(sink.attacks[0].CrowType, CrowType::CROWPC);
    EXPECT_EQ(sink.attacks[0].TargetID, 2);
}

// Drag aiming from the attack button, with the marker's closest-enemy choice.
class PlayerDragAiming : public PlayerTargeting {
protected:
    PlayerDragAiming() {
        // The template rebuilds the indicator's layout: Circle is child 0, Marker is child 1 and
        // the checker hangs under Marker so that it travels with it. The order matters because a
        // test fetches the marker by index. The checker's sphere is a trigger, so it reports
        // contact without pushing bodies.
        engine::Resources::RegisterTemplate(
            "Aiming", engine::ObjectTemplate("Aiming", [](engine::GameObject& root) {
                auto* circle = engine::GameObject::Create("Circle");
                circle->transform().SetParent(&root.transform(), false);
                circle->AddComponent<engine::CircleIndicator>();
                auto* marker = engine::GameObject::Create("Marker");
                marker->transform().SetParent(&root.transform(), false);
                marker->AddComponent<engine::CircleIndicator>();
                auto* checker = engine::GameObject::Create("Checker");
                checker->transform().SetParent(&marker->transform(), false);
                checker->AddComponent<engine::SphereCollider>()->SetIsTrigger(true);
                checker->AddComponent<world::EnemyTargetChecker>();
            }));
        MakePlayer();
        // This is set after MakePlayer because the follow component belongs to the player.
        follow->attackIndicatorTemplate = engine::Resources::LoadTemplate("Aiming");
        ZOR::Mobile::GameModels::AnimationInfo attack;
        attack.MainType = ZOR::Mobile::Enumerators::AnimationMainTypeEnum::AN_ATTACK;
        player->CharConst.Animations = {attack};
        player->ReSetSTATE(world::PlayerController::EM_ACT_PEACEMODE);
    }
    // A tagged enemy with its hidden target marker.
    doubles::RecordingCrow* Enemy(std::uint16_t id, Vector3 at) {
        // The marker child starts inactive and carries the name the checker searches for, so a
        // test can see from its active flag which enemy is chosen.
        auto* crow = AddCrow(id, at);
        Body(crow->gameObject(), "Enemy");
        auto* marker = engine::GameObject::Create(world::EnemyTargetChecker::MarkerName);
        marker->transform().SetParent(&crow->transform(), false);
        marker->SetActive(false);
        return crow;
    }
    // Takes crows made by Enemy; one without the marker child would give a null transform here.
    engine::GameObject* MarkerOf(doubles::RecordingCrow* crow) {
        return &crow->transform().Find(world::EnemyTargetChecker::MarkerName)->gameObject();
    }
    void Touch(engine::Vector2 at) {
        ui.input().SetTouch(0, at);
        stepper.Step();
    }
    // The indicator exists only during a drag, so this returns null before the start and once the
    // end has been carried out.
    world::EnemyTargetChecker* Checker() {
        auto* indicator = follow->attackIndicator.get();
        return indicator ? indicator->GetComponentInChildren<world::EnemyTargetChecker>() : nullptr;
    }
};

// Follows one drag from start to attack: the start creates the indicator, dragging moves the
// marker, the checker chooses an enemy and the end attacks it.
TEST_F(PlayerDragAiming, TheMarkerStaysWithinSixtyUnitsAndTheClosestEnemyIsAttacked) {
    auto* near = Enemy(3, {1, 0, 1});
    auto* far = Enemy(4, {2, 0, 2});
    Touch({500, 500});
    follow->OnAtkDragTargetStart();
    ASSERT_NE(follow->attackIndicator.get(), nullptr);
    EXPECT_TRUE(follow->targetingPressedFirst);
    EXPECT_FLOAT_EQ(follow->maxDragDistance, 60);

    // A long drag is held on the circle.
    Touch({500, 5000});
    follow->OnAtkTargetDrag();
    engine::Transform* marker = follow->attackIndicator->transform().GetChild(1);
    EXPECT_NEAR(Vector3::Distance(marker->position(), player->GetPosition()), 60.0f, 1e-3f);

    // Both enemies touch the marker; the nearer is chosen and shows its marker.
    world::EnemyTargetChecker* checker = Checker();
    ASSERT_NE(checker, nullptr);
    // The checker is moved by hand to the origin, where the enemies are about 1.4 and 2.8 units
    // away. The contact passed in is the farther one, yet the nearer is chosen: the contact only
    // starts a search through all bodies in touch.
    checker->transform().SetPosition({0, 0, 0});
    checker->OnTriggerEnter(*far->GetComponent<engine::BoxCollider>());
    EXPECT_EQ(checker->enemyTarget.get(), &near->gameObject());
    EXPECT_TRUE(MarkerOf(near)->activeSelf());
    EXPECT_FALSE(MarkerOf(far)->activeSelf());

    // Ending the drag does the work of a tap and a button press in one: it sets the target, sends
    // the attack and hides the enemy's marker.
    follow->OnAtkDragTargetEnd();
    EXPECT_TRUE(clicker->hasTarget);
    EXPECT_EQ(follow->enemy.get(), &near->gameObject());
    ASSERT_EQ(sink.attacks.size(), 1u);
    EXPECT_EQ(sink.attacks[0].TargetID, 3);
    EXPECT_FALSE(MarkerOf(near)->activeSelf());
    EXPECT_FALSE(follow->targetingPressedFirst);
    // The indicator is destroyed with the step, not within the call that ends the drag.
    stepper.Step();
    EXPECT_EQ(follow->attackIndicator.get(), nullptr);
}

// Both enemies are 2 units away on opposite sides. The later one has to be strictly nearer to
// replace the earlier, so the choice does not flip between equals even when the second one reports
// the contact.
TEST_F(PlayerDragAiming, OfTwoEnemiesAtTheSameDistanceTheFirstListedStays) {
    auto* first = Enemy(3, {2, 0, 0});
    auto* second = Enemy(4, {-2, 0, 0});
    Touch({500, 500});
    follow->OnAtkDragTargetStart();
    world::EnemyTargetChecker* checker = Checker();
    ASSERT_NE(checker, nullptr);
    checker->transform().SetPosition({0, 0, 0});
    checker->OnTriggerEnter(*second->GetComponent<engine::BoxCollider>());
    EXPECT_EQ(checker->enemyTarget.get(), &first->gameObject());
    // The chosen enemy leaving the trigger drops it.
    checker->OnTriggerExit(*first->GetComponent<engine::BoxCollider>());
    EXPECT_EQ(checker->enemyTarget.get(), nullptr);
    EXPECT_FALSE(checker->isEnemyWithinCollider);
    EXPECT_FALSE(MarkerOf(first)->activeSelf());
}

TEST_F(PlayerDragAiming, WithTargetingStoredOffDraggingDoesNothing) {
    // The preference is read again as the steps run, so a change takes hold after one step without
    // a new player.
    engine::Preferences::SetInt("Targeting", 0);
    stepper.Step();
    EXPECT_FALSE(follow->isTargetingEnabled);
    Touch({500, 500});
    follow->OnAtkDragTargetStart();
    EXPECT_EQ(follow->attackIndicator.get(), nullptr);
    // Deleting the key shows that targeting is on when nothing is stored, and keeps the setting
    // from leaking into later tests.
    engine::Preferences::DeleteKey("Targeting");
    stepper.Step();
    EXPECT_TRUE(follow->isTargetingEnabled);
    EXPECT_FLOAT_EQ(follow->indicatorSensitivity, 0.5f);
}

}  // namespace
