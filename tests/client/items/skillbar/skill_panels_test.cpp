/*
 * Drives the skill window, its bar and the HUD buttons with taps and drags, then checks both the
 * slots and what the views show. Panels loads the class list and builds the panels before each
 * test; SkillAiming adds the own character and a template for the aiming indicator. A drop changes
 * a slot of the bar, the bar's view and the HUD button of that slot are repainted, and a tap on
 * the button passes the slot to the caster. Gestures that the driver does not produce are sent by
 * calling the panel's handlers directly. The drag state in SkillMouseData is static, so it is
 * shared by the panels.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "engine/core/object.h"
#include "engine/core/resources.h"
#include "engine/input/input.h"
#include "engine/physics/sphere_collider.h"
#include "engine/platform/preferences.h"
#include "engine/render/circle_indicator.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/markup.h"
#include "items/skillbar/dynamic_interface_skill.h"
#include "items/skillbar/static_interface_skill.h"
#include "tests/client/doubles/recording_skill_caster.h"
#include "tests/client/items/skillbar/skill_bar_fixture.h"
#include "tests/client/world/player/player_fixture.h"
#include "world/player/enemy_target_checker.h"
#include "world/skills/skill_data.h"

namespace {

constexpr const char* Window = "Canvas/HUD/SkillWindow";
constexpr const char* ListPanel = "Canvas/HUD/SkillWindow/SkillList";
constexpr const char* BarViews = "Canvas/HUD/SkillWindow/SkillBar";
constexpr const char* Hotkeys = "Canvas/HUD/SkillHotkeys";

template <class Base>
class Panels : public Base {
protected:
    Panels() {
        // The list has to be loaded before the panels wake, because views are made from filled
        // slots; until then the window holds 24 empty ones.
        this->window->Load("BrawlerCharset");
        this->BuildPanels();
        staticPanel =
            this->driver.Get(BarViews).template GetComponent<items::StaticInterfaceSkill>();
    }
    // After the load the window has 5 slots while the bar has 24. An index past the end makes at()
    // throw.
    items::SkillSlot& W(std::size_t i) { return *this->window->GetSlots().at(i); }
    items::SkillSlot& B(std::size_t i) { return *this->bar->GetSlots().at(i); }
    std::string BarView(int i) const { return std::string(BarViews) + "/Slot" + std::to_string(i); }
    std::string Hotkey(int i) const { return std::string(Hotkeys) + "/Hotkey" + std::to_string(i); }
    engine::Vector2 Center(const std::string& path) const {
        return this->driver.CenterOf(std::string_view(path));
    }
    // Needs a skill object in the slot; an empty slot has one too and reads "65535/65535".
    std::string Id(const items::SkillSlot& slot) const {
        return std::to_string(slot.skill->mainId) + "/" + std::to_string(slot.skill->subId);
    }
    // Child 0 is the icon and child 2 the image whose fill amount the tests set. Child 1 is a
    // label and is read through Caption.
    engine::Image* Part(const std::string& path, std::size_t child) const {
        return this->driver.Get(path).GetChild(child)->template GetComponent<engine::Image>();
    }
    engine::Label* Caption(const std::string& path) const {
        return this->driver.Get(path).GetChild(1)->template GetComponent<engine::Label>();
    }
    // ASSERT_TRUE returns from the function it stands in, which is why this one returns void.
    void OpenWindow() {
        this->driver.Tap("Canvas/HUD/Skills");
        ASSERT_TRUE(this->driver.IsShown(Window));
    }
    // The own player's casting component, over a recording caster.
    world::SkillData* AddCaster(engine::GameObject& body) {
        auto* caster = body.template AddComponent<doubles::RecordingSkillCaster>();
        // Skill 0/1 is Punch, the skill that the casting tests put on the bar.
        caster->logic.Learn({0, 1}, 0);
        auto* skills = body.template AddComponent<world::SkillData>();
        this->stepper.Step();
        return skills;
    }

    items::StaticInterfaceSkill* staticPanel = nullptr;
};

using SkillPanels = Panels<fixtures::SkillBar<>>;

TEST_F(SkillPanels, TheWindowShowsTheClassSkillsUnderTheTabsOfTheirGroups) {
    const engine::GameObject& dex = driver.Get(std::string(ListPanel) + "/Dex");
    const engine::GameObject& pow = driver.Get(std::string(ListPanel) + "/Pow");
    // Punch (group 0) and Kick (group 4) are dex, Guard (group 1) is pow; Mount (group 16)
    // and the empty slot get no view.
    ASSERT_EQ(dex.transform().childCount(), 2u);
    EXPECT_EQ(pow.transform().childCount(), 1u);
    EXPECT_EQ(driver.Get(std::string(ListPanel) + "/Int").transform().childCount(), 0u);
    EXPECT_EQ(driver.Get(std::string(ListPanel) + "/Etc").transform().childCount(), 0u);

    // slotDisplay leads from a slot to its view. It stays null for a slot that gets no view, as
    // checked for Mount.
    engine::GameObject* punch = W(0).slotDisplay.get();
    engine::GameObject* kick = W(2).slotDisplay.get();
    ASSERT_TRUE(punch && kick);
    EXPECT_EQ(punch->transform().parent(), &dex.transform());
    EXPECT_EQ(W(3).slotDisplay.get(), nullptr);
    // Placed by the slot's index in the whole container.
    EXPECT_EQ(kick->transform().localPosition(), (engine::Vector3{-150, 150, 0}));

    // Within a window view child 0 is the icon, 1 the caption, 3 the name with the rank and 4 the
    // hint.
    const auto* icon = punch->GetChild(0)->GetComponent<engine::Image>();
    EXPECT_EQ(icon->sprite, "Icons/0_1");
    EXPECT_EQ(icon->color, engine::Color::white());
    EXPECT_EQ(punch->GetChild(1)->GetComponent<engine::Label>()->text(), "");
    EXPECT_EQ(punch->GetChild(3)->GetComponent<engine::Label>()->text(), "[Punch]Rank. 1");
    EXPECT_EQ(punch->GetChild(4)->GetComponent<engine::Label>()->text(), "Point Needed.");
    // Not learned: grey; the name goes through the markup escaping.
    EXPECT_EQ(kick->GetChild(0)->GetComponent<engine::Image>()->color,
              (engine::Color{0.3396226f, 0.3396226f, 0.3396226f, 1}));
    // The rank reads 1 although Kick has expSkills 0, so the text does not tell whether a skill is
    // learned; the icon's colour does.
    EXPECT_EQ(kick->GetChild(3)->GetComponent<engine::Label>()->text(),
              "[" + engine::EscapeMarkup("Kick <b>") + "]Rank. 1");

    // A scroll read later repaints the view.
    window->UpdateSkillOnScroll({4, 3});
    // The scroll marks slot 2 as learned and raises its event, which turns the icon from grey to
    // white without rebuilding the view.
    EXPECT_EQ(kick->GetChild(0)->GetComponent<engine::Image>()->color, engine::Color::white());
}

TEST_F(SkillPanels, EnablingTheWindowAgainAddsNoViews) {
    engine::GameObject& list = driver.Get(ListPanel);
    // Switching the list off and on enables the panel a second time. It has to keep the views it
    // already made: Punch and Kick must not become four children.
    list.SetActive(false);
    stepper.Step();
    list.SetActive(true);
    stepper.Step();
    EXPECT_EQ(driver.Get(std::string(ListPanel) + "/Dex").transform().childCount(), 2u);
    // Still one repaint per change.
    int repaints = 0;
    // Counts how often the slot raises its event: one update must raise it once, even after the
    // panel was enabled twice.
    W(0).onAfterUpdated.Add([&](items::SkillSlot&) { ++repaints; });
    W(0).UpdateSkillOnScroll(1);
    EXPECT_EQ(repaints, 1);
    EXPECT_EQ(W(0).slotDisplay->GetChild(3)->GetComponent<engine::Label>()->text(),
              "[Punch]Rank. 1");
}

TEST_F(SkillPanels, ASkillDraggedOntoTheBarGoesOnTheHudButtonToo) {
    OpenWindow();
    // The fill of 0.7 and Kick in slot 3 are leftovers for the drop to replace. Without them the
    // check for a fill of 0 would hold on an untouched button.
    Part(Hotkey(3), 2)->SetFillAmount(0.7f);
    B(3).UpdateSlot(MakeSkill(4, 3));
    driver.DragBetween(driver.CenterOf(*W(0).slotDisplay), Center(BarView(3)));
    // The window keeps its skill; the bar slot takes the same object.
    EXPECT_EQ(Id(W(0)), "0/1");
    // Compares pointers: the drop passes on the skill object itself and makes no copy with equal
    // ids.
    EXPECT_EQ(B(3).skill, W(0).skill);
    EXPECT_EQ(Part(BarView(3), 0)->sprite, "Icons/0_1");
    // A filled bar view hides its caption through alpha 0; an emptied one shows it in opaque white
    // again.
    EXPECT_EQ(Caption(BarView(3))->color, (engine::Color{1, 1, 1, 0}));
    EXPECT_EQ(Part(Hotkey(3), 0)->sprite, "Icons/0_1");
    EXPECT_EQ(Caption(Hotkey(3))->text(), "");
    EXPECT_FLOAT_EQ(Part(Hotkey(3), 2)->fillAmount(), 0);
    // The dragged object is looked for only after one more step, by which time its removal must
    // have taken effect.
    stepper.Step();
    EXPECT_EQ(items::SkillMouseData::tempSkillBeingDragged.get(), nullptr);
}

TEST_F(SkillPanels, PassiveAndUnlearnedSkillsDoNotMove) {
    OpenWindow();
    // Guard's view lies under the Pow tab, so that tab must be in front before the view can be
    // dragged. Kick needs the switch back to Dex for the same reason.
    driver.Tap(std::string(ListPanel) + "/PowTab");
    driver.DragBetween(driver.CenterOf(*W(1).slotDisplay), Center(BarView(0)));
    EXPECT_TRUE(B(0).IsEmpty());
    EXPECT_EQ(items::SkillMouseData::tempSkillBeingDragged.get(), nullptr);
    driver.Tap(std::string(ListPanel) + "/DexTab");
    driver.DragBetween(driver.CenterOf(*W(2).slotDisplay), Center(BarView(0)));
    EXPECT_TRUE(B(0).IsEmpty());
}

TEST_F(SkillPanels, ADropOutsideTheBarLeavesBothContainers) {
    OpenWindow();
    // Two kinds of miss: first a slot of the window as the target, then a point near the screen
    // corner, away from the panels.
    driver.DragBetween(driver.CenterOf(*W(0).slotDisplay), driver.CenterOf(*W(2).slotDisplay));
    driver.DragBetween(driver.CenterOf(*W(0).slotDisplay), {5, 5});
    EXPECT_EQ(Id(W(0)), "0/1");
    EXPECT_EQ(Id(W(2)), "4/3");
    EXPECT_EQ(bar->EmptySlotCount(), 24u);
}

TEST_F(SkillPanels, PressingABarViewEmptiesItSoNoDragCarriesIt) {
    OpenWindow();
    B(1).UpdateSlot(MakeSkill(0, 1));
    Part(Hotkey(1), 2)->SetFillAmount(0.5f);
    // The press that begins the drag already empties slot 1, so the release over slot 4 has
    // nothing to put down.
    driver.DragBetween(Center(BarView(1)), Center(BarView(4)));
    EXPECT_TRUE(B(1).IsEmpty());
    EXPECT_TRUE(B(4).IsEmpty());
    // 97/255 in each channel, the tint of an empty view. It is slightly lighter than the 0.3396
    // grey of a skill that is not learned, so the two must not be mixed up.
    const engine::Color none{0.38039216f, 0.38039216f, 0.38039216f, 1};
    EXPECT_EQ(Part(BarView(1), 0)->sprite, "");
    EXPECT_EQ(Part(BarView(1), 0)->color, none);
    EXPECT_EQ(Part(Hotkey(1), 0)->color, none);
    EXPECT_FLOAT_EQ(Part(Hotkey(1), 2)->fillAmount(), 0);
    EXPECT_EQ(Caption(BarView(1))->color, engine::Color::white());
}

TEST_F(SkillPanels, ABarSkillDraggedOffEverySkillPanelLeavesTheBar) {
    // A drag cannot start on the bar by touch (the press empties the slot), so the end of one
    // is sent as the event system would.
    B(2).UpdateSlot(MakeSkill(0, 1));
    // With no panel under the pointer, the end of the drag takes the skill off the bar. The field
    // is static, so the test sets it instead of relying on what earlier input left there.
    items::SkillMouseData::interfaceMouseIsOverSkill.reset();
    staticPanel->OnDragEnd(driver.Get(BarView(2)));
    EXPECT_TRUE(B(2).IsEmpty());
    // Over a panel but no slot: nothing changes.
    B(2).UpdateSlot(MakeSkill(0, 1));
    // Now the pointer counts as over the panel while no slot is hovered, as in a gap between two
    // views. That is a missed drop and the skill stays.
    staticPanel->OnEnterInterface();
    items::SkillMouseData::slotHoveredOver.reset();
    staticPanel->OnDragEnd(driver.Get(BarView(2)));
    EXPECT_EQ(Id(B(2)), "0/1");
}

TEST_F(SkillPanels, AViewWithoutAPointerTriggerGetsNoHandlersAndAWarning) {
    const engine::ObjectTemplate bare("Bare", [](engine::GameObject& go) {
        engine::RectTransform::Of(go).SetSizeDelta({80, 80});
    });
    auto& root = engine::RectTransform::Create("OtherWindow");
    // Stays inactive until the fields below are set, because the panel makes its views from them
    // when it is enabled.
    root.gameObject().SetActive(false);
    auto* panel = root.gameObject().AddComponent<items::DynamicInterfaceSkill>();
    panel->skillWindow = window;
    panel->slotPrefab = &bare;
    // Only the Dex parent is given. Punch and Kick go there, which makes the two views counted at
    // the end; Guard belongs under Pow and has no parent here.
    panel->dexParent = engine::Ref<engine::Transform>(&root.transform());
    root.gameObject().SetActive(true);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "has no EventTrigger"));
    EXPECT_EQ(panel->slotsOnInterface.size(), 2u);
}

TEST_F(SkillPanels, ATapOnAHudButtonHandsItsSlotToTheCaster) {
    auto* body = engine::GameObject::Create("player1");
    world::SkillData* skills = AddCaster(*body);
    B(1).UpdateSlot(MakeSkill(0, 1));
    driver.Tap(Hotkey(2));
    // Button 2 stands for an empty slot, so tapping it selects nothing.
    EXPECT_EQ(skills->selectedSkillSlot, nullptr);
    driver.Tap(Hotkey(1));
    // The caster gets the bar's own slot, not a copy, so it sees later changes to that slot.
    EXPECT_EQ(skills->selectedSkillSlot, &B(1));
}

TEST_F(SkillPanels, TheBarIsTheWorldsHotkeys) {
    world::ISkillHotkeys* hotkeys = world::ISkillHotkeys::Instance.get();
    ASSERT_EQ(hotkeys, staticPanel);
    ASSERT_EQ(hotkeys->SlotCount(), 24u);
    ASSERT_EQ(hotkeyButtons.size(), 24u);
    EXPECT_EQ(hotkeys->SlotAt(5), &B(5));
    // Valid indices are 0 to 23; the first one beyond them gives null instead of throwing.
    EXPECT_EQ(hotkeys->SlotAt(24), nullptr);
    EXPECT_EQ(hotkeys->HotkeyButton(5), hotkeyButtons[5].get());
    EXPECT_EQ(B(5).displayObject(), hotkeyButtons[5].get());
    B(7).UpdateSlot(MakeSkill(4, 3));
    EXPECT_EQ(hotkeys->GetSkillInSkillWinow({4, 3}), &B(7));
    // A saved bar comes back onto the HUD.
    bar->Save();
    // Clear empties the slots without raising their events, and LoadHotkey then brings 4/3 back
    // from the file into slot 7.
    bar->Clear();
    hotkeys->LoadHotkey();
    EXPECT_EQ(Part(Hotkey(7), 0)->sprite, "Icons/4_3");
    // The class list goes into the window's container.
    W(0).UpdateSlot(MakeSkill(9, 9));
    hotkeys->LoadSkillList("BrawlerCharset");
    // 9/9 is not in the class list, so finding 0/1 here shows that the list was loaded over it.
    EXPECT_EQ(Id(W(0)), "0/1");
}

TEST_F(SkillPanels, ViewsAreLinkedAgainByOrderWhenTheContainerChanges) {
    auto other = std::make_shared<items::SkillWindowObject>(InterfaceType::SkillHotkey, "", 24);
    // The new container is picked up in the next step. Views and slots are then paired by
    // position, so the view at index 3 belongs to the new slot 3 and no longer to the old one.
    staticPanel->skillWindow = other;
    stepper.Step();
    EXPECT_EQ(staticPanel->SlotOf(&driver.Get(BarView(3))), other->GetSlots()[3].get());
}

// Aiming from a HUD button with the real own character.
class SkillAiming : public Panels<fixtures::SkillBar<fixtures::Player>> {
protected:
    SkillAiming() {
        engine::Resources::RegisterTemplate(
            "SkillAiming", engine::ObjectTemplate("SkillAiming", [](engine::GameObject& root) {
                // The order of creation counts: Circle becomes child 0 and Marker child 1, and the
                // aiming test reads the marker through GetChild(1).
                engine::GameObject::Create("Circle", &root.transform())
                    ->AddComponent<engine::CircleIndicator>();
                auto* marker = engine::GameObject::Create("Marker", &root.transform());
                marker->AddComponent<engine::SphereCollider>()->SetIsTrigger(true);
                marker->AddComponent<world::EnemyTargetChecker>();
            }));
        // Has to come before the lines that use player and follow.
        MakePlayer();
        follow->attackIndicatorTemplate = engine::Resources::LoadTemplate("SkillAiming");
        skills = AddCaster(player->gameObject());
        B(1).UpdateSlot(MakeSkill(0, 1));
    }
    // Puts finger 0 at the point and runs a step, so that a handler called next finds the touch
    // there.
    void Touch(engine::Vector2 at) {
        driver.input().SetTouch(0, at);
        stepper.Step();
    }
    // Null before aiming starts and again once the indicator has been destroyed.
    engine::GameObject* Indicator() const { return staticPanel->skillIndicator.get(); }
    world::EnemyTargetChecker* Checker() const {
        return Indicator()->GetComponentInChildren<world::EnemyTargetChecker>();
    }

    world::SkillData* skills = nullptr;
};

TEST_F(SkillAiming, TheAimPointStaysWithinEightyUnitsAndTheAimedMonsterIsCast) {
    auto* crow = AddCrow(3, {5, 0, 5});
    Touch({500, 500});
    staticPanel->OnDragTargetStart(1);
    ASSERT_NE(Indicator(), nullptr);
    EXPECT_FLOAT_EQ(staticPanel->maxDragDistance, 80);
    EXPECT_TRUE(follow->targetingPressedFirst);

    // From the start at (500, 500) these points lie 4500 up, 9500 to the left, and 8500 right with
    // 9500 down. All are far beyond the limit, so the marker must stand at exactly 80 units in
    // each direction, up to rounding.
    for (const engine::Vector2 at :
         {engine::Vector2{500, 5000}, engine::Vector2{-9000, 500}, engine::Vector2{9000, -9000}}) {
        Touch(at);
        staticPanel->OnTargetDrag(1);
        EXPECT_NEAR(engine::Vector3::Distance(Indicator()->transform().GetChild(1)->position(),
                                              player->GetPosition()),
                    80.0f, 1e-3f);
    }
    // The indicator follows the player.
    player->transform().SetPosition({2, 0, 0});
    // The indicator moves along in the step, without another drag event.
    stepper.Step();
    EXPECT_EQ(Indicator()->transform().position(), (engine::Vector3{2, 0, 0}));

    // The target is set by hand, standing in for the marker touching the monster. The release
    // reads it from the checker and passes it to the follow component.
    Checker()->enemyTarget = engine::Ref<engine::GameObject>(&crow->gameObject());
    staticPanel->OnDragTargetEnd(1);
    EXPECT_EQ(follow->enemy.get(), &crow->gameObject());
    EXPECT_EQ(follow->crowType, ZOR::Mobile::Enumerators::CrowType::CROWMOB);
    EXPECT_TRUE(clicker->hasTarget);
    EXPECT_EQ(skills->selectedSkillSlot, &B(1));
    // The flag is set from the start of the aiming to its end, so it must be down again after the
    // release.
    EXPECT_FALSE(follow->targetingPressedFirst);
    stepper.Step();
    EXPECT_EQ(Indicator(), nullptr);
}

TEST_F(SkillAiming, ReleasedOverNoMonsterNothingIsCast) {
    Touch({500, 500});
    staticPanel->OnDragTargetStart(1);
    ASSERT_NE(Indicator(), nullptr);
    // The checker has no target here, so the release selects no slot and still takes the indicator
    // down.
    staticPanel->OnDragTargetEnd(1);
    EXPECT_EQ(skills->selectedSkillSlot, nullptr);
    EXPECT_FALSE(clicker->hasTarget);
    stepper.Step();
    EXPECT_EQ(Indicator(), nullptr);
}

TEST_F(SkillAiming, NoAimingFromAnEmptyButtonWithTargetingOffOrWithoutATouch) {
    // Each of the three cases lacks one condition. Here button 1 has a skill but no finger is
    // down; next there is a touch but button 2 is empty; last, touch and skill are both there but
    // the preference is off.
    staticPanel->OnDragTargetStart(1);
    EXPECT_EQ(Indicator(), nullptr);
    Touch({500, 500});
    staticPanel->OnDragTargetStart(2);
    EXPECT_EQ(Indicator(), nullptr);
    engine::Preferences::SetInt("Targeting", 0);
    stepper.Step();
    staticPanel->OnDragTargetStart(1);
    EXPECT_EQ(Indicator(), nullptr);
    // Preferences are not part of the fixture, so the key is removed for the tests that follow.
    engine::Preferences::DeleteKey("Targeting");
}

}  // namespace
