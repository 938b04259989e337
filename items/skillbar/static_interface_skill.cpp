/*
 * Ties each usable slot of a skill container to a view in the skill window and, where there is
 * one, a button on the HUD. CreateSkillSlots pairs them by index; after that the window events
 * carry the view and the HUD events carry the index. A tap goes straight to the slot, while an
 * aiming drag runs through start, drag and end, which share skillIndicator, initialClickPosition
 * and maxDragDistance from the base class. World code reaches the same slots through
 * ISkillHotkeys, which is set in Awake and withdrawn in OnDestroy.
 */
#include "items/skillbar/static_interface_skill.h"

#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/input/joystick.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "items/containers/instance_container.h"
#include "models/assets/default_charset.h"
#include "world/player/drag_aim.h"
#include "world/player/enemy_target_checker.h"
#include "world/player/player_controller.h"
#include "world/player/player_enemy_clicker.h"
#include "world/player/player_follow_to_attack.h"
#include "world/skills/skill_data.h"

namespace items {

namespace {

const engine::Color NoIcon{0.38039216f, 0.38039216f, 0.38039216f, 1};

// Null both when there is no player and when the player lacks the component, so callers need one
// check. A non-null result also proves that PlayerController::Instance is set, which the drag
// handlers rely on when they use the player untested.
world::PlayerFollowToAttack* Follow() {
    world::PlayerController* player = world::PlayerController::Instance.get();
    return player ? player->GetComponent<world::PlayerFollowToAttack>() : nullptr;
}

// The aiming finger while targeting is on; the first touch marks that targeting came first.
bool GetTargetTouch(world::PlayerFollowToAttack& follow, engine::Vector2& touch) {
    // With targeting off AimingTouch is not called at all, so touch may be read only after a true
    // result.
    if (!follow.isTargetingEnabled || !world::AimingTouch(follow.joystickActive, touch))
        return false;
    if (!follow.joystickActive)
        follow.targetingPressedFirst = true;
    return true;
}

// Leaves a plain grey square rather than hiding the image; a later OnSlotUpdate sets the colour
// back to white. A missing view, child or image is skipped.
void ClearIcon(engine::GameObject* view) {
    engine::GameObject* icon = view ? view->GetChild(0) : nullptr;
    if (auto* image = icon ? icon->GetComponent<engine::Image>() : nullptr) {
        image->sprite.clear();
        image->texture.reset();
        image->color = NoIcon;
    }
}

}  // namespace

void StaticInterfaceSkill::Awake() {
    world::ISkillHotkeys::Instance.Set(this);
}

void StaticInterfaceSkill::OnDestroy() {
    // Another bar may have published itself since this one woke, so a bar withdraws only its own
    // registration.
    if (world::ISkillHotkeys::Instance.get() == this)
        world::ISkillHotkeys::Instance.Reset();
    // The override hides the base teardown, which drops the slot subscriptions and destroys the
    // aim indicator.
    UserInterfaceSkill::OnDestroy();
}

// Null for a missing container, an index past its end or an empty entry. The container keeps
// ownership of the slot.
SkillSlot* StaticInterfaceSkill::Slot(std::size_t index) const {
    if (!skillWindow || index >= skillWindow->GetSlots().size())
        return nullptr;
    return skillWindow->GetSlots()[index].get();
}

void StaticInterfaceSkill::BindOuter(engine::GameObject& button, engine::EventTriggerType type,
                                     std::size_t index,
                                     void (StaticInterfaceSkill::*op)(std::size_t)) {
    AddEvent(button, type,
             [self = engine::Ref<StaticInterfaceSkill>(this), index, op](engine::BaseEventData&) {
                 if (StaticInterfaceSkill* bar = self.get())
                     (bar->*op)(index);
             });
}

void StaticInterfaceSkill::CreateSkillSlots() {
    // Enabled again: the views are bound already.
    if (!skillWindow || !slotsOnInterface.empty())
        return;
    using T = engine::EventTriggerType;
    const auto& container = skillWindow->GetSlots();
    for (std::size_t i = 0; i < container.size(); ++i) {
        // Both view lists may be shorter than the container: with 10 slots and 8 views, slots 8
        // and 9 get null here and are passed over.
        engine::GameObject* view = i < slots.size() ? slots[i].get() : nullptr;
        engine::GameObject* outer = i < outerSlots.size() ? outerSlots[i].get() : nullptr;
        const auto& slot = container[i];
        if (!slot || !view)
            continue;
        // Set before the test for a button, so a slot without one holds an empty handle and
        // repainting skips its HUD part.
        slot->outerSlotDisplay = engine::Ref<engine::GameObject>(outer);
        RegisterView(*view, slot);
        // Bind takes a member of the base class, hence the cast. The call stays valid because Bind
        // invokes it on this same object, which is a StaticInterfaceSkill.
        Bind(*view, T::PointerDown,
             static_cast<void (UserInterfaceSkill::*)(engine::GameObject&)>(
                 &StaticInterfaceSkill::OnClickRemove));
        if (!outer)
            continue;
        BindOuter(*outer, T::PointerClick, i, &StaticInterfaceSkill::OnClick);
        BindOuter(*outer, T::BeginDrag, i, &StaticInterfaceSkill::OnDragTargetStart);
        BindOuter(*outer, T::EndDrag, i, &StaticInterfaceSkill::OnDragTargetEnd);
        BindOuter(*outer, T::Drag, i, &StaticInterfaceSkill::OnTargetDrag);
    }
}

void StaticInterfaceSkill::OnClickRemove(engine::GameObject& view) {
    SkillSlot* slot = SlotOf(&view);
    if (!slot || !slot->GetSkillObject())
        return;
    // The views are blanked by hand because OnSlotUpdate returns at once for a slot without a
    // skill and would leave the old icon standing.
    ClearIcon(slot->slotDisplay.get());
    engine::GameObject* outer = slot->outerSlotDisplay.get();
    ClearIcon(outer);
    // Child 2 is the cool-down fill; an unfinished cool-down would otherwise stay drawn on the
    // emptied button.
    engine::GameObject* fill = outer ? outer->GetChild(2) : nullptr;
    if (auto* image = fill ? fill->GetComponent<engine::Image>() : nullptr)
        image->SetFillAmount(0);
    // OnSlotUpdate hides this caption by making it transparent, so restoring the colour is enough
    // to show its text again.
    if (engine::GameObject* inner = slot->slotDisplay.get()) {
        if (auto* caption = inner->GetComponentInChildren<engine::Label>())
            caption->color = engine::Color::white();
    }
    slot->RemoveSkill();
}

void StaticInterfaceSkill::OnClick(std::size_t index) {
    SkillSlot* slot = Slot(index);
    if (slot && slot->GetSkillObject())
        slot->OnSkill();
}

void StaticInterfaceSkill::OnDragTargetStart(std::size_t index) {
    world::PlayerFollowToAttack* follow = Follow();
    engine::Vector2 touch;
    if (!follow || !GetTargetTouch(*follow, touch))
        return;
    const SkillSlot* slot = Slot(index);
    if (!slot || !slot->GetSkillObject() || !follow->attackIndicatorTemplate)
        return;
    // A new drag replaces the indicator still held, so the bar has one at most.
    if (engine::GameObject* old = skillIndicator.get())
        engine::Object::Destroy(old);
    const world::PlayerController* player = world::PlayerController::Instance.get();
    float radius = AimRadius;
    skillIndicator = engine::Ref<engine::GameObject>(
        world::CreateAimIndicator(*follow->attackIndicatorTemplate, player->GetPosition(),
                                  player->transform().parent(), radius));
    maxDragDistance = radius;
    // The start point is kept flat (z 0) for OnTargetDrag to subtract: a start at (500, 300) and a
    // finger now at (530, 340) give a delta of (30, 40, 0).
    initialClickPosition = {touch.x, touch.y, 0};
}

void StaticInterfaceSkill::OnTargetDrag(std::size_t) {
    world::PlayerFollowToAttack* follow = Follow();
    engine::Vector2 touch;
    engine::GameObject* indicator = skillIndicator.get();
    if (!follow || !indicator || !GetTargetTouch(*follow, touch))
        return;
    // Measured from the start of the drag, not from the previous event, so moving the finger back
    // to where it began brings the delta back to zero.
    const engine::Vector3 delta = engine::Vector3{touch.x, touch.y, 0} - initialClickPosition;
    world::DragAimPoint(world::PlayerController::Instance->GetPosition(), delta,
                        follow->indicatorSensitivity, maxDragDistance, indicator);
}

void StaticInterfaceSkill::OnDragTargetEnd(std::size_t index) {
    world::PlayerFollowToAttack* follow = Follow();
    engine::Vector2 touch;
    engine::GameObject* indicator = skillIndicator.get();
    if (!follow || !indicator || !GetTargetTouch(*follow, touch))
        return;
    world::EnemyTargetChecker* checker = world::AimChecker(*indicator);
    engine::GameObject* enemy = checker ? checker->enemyTarget.get() : nullptr;
    // A release over no enemy also writes here and clears the earlier target; without a checker
    // the target is left as it was.
    if (checker)
        follow->enemy = engine::Ref<engine::GameObject>(enemy);
    // The target, its flag, the crow type and the unit pointer are all set before the cast, so
    // DoCastSkill runs with the new enemy in place.
    if (enemy) {
        if (auto* stick = engine::Object::FindObjectOfType<engine::Joystick>())
            stick->ResetToCenter();
        if (auto* clicker = follow->GetComponent<world::PlayerEnemyClicker>())
            clicker->hasTarget = true;
        follow->crowType = ZOR::Mobile::Enumerators::CrowType::CROWMOB;
        if (auto* charset = ZOR::Mobile::GameModels::DefaultCharset::instance.get())
            charset->OnUnitPointer(&enemy->transform());
        if (SkillSlot* slot = Slot(index)) {
            // The caster comes from SetSkillHotkeyData. While it is unset, the release still
            // selects the enemy but casts nothing.
            if (world::SkillData* caster = slot->skillHotkeyData.get())
                caster->DoCastSkill(slot);
        }
        // The checker needs no test here, since a non-null enemy can only have come from it.
        checker->OffTargetThis(*enemy);
    }
    // Must follow GetTargetTouch above, which can set this flag again during the release itself.
    follow->targetingPressedFirst = false;
    if (checker)
        checker->isEnemyWithinCollider = false;
    // Destroyed last, because the checker used above was obtained from the indicator.
    engine::Object::Destroy(indicator);
    skillIndicator.reset();
}

world::ISkillSlot* StaticInterfaceSkill::GetSkillInSkillWinow(
    const ZOR::Mobile::GameModels::SNativeID& id) {
    return skillWindow ? skillWindow->GetSkillInSkillWinow(id) : nullptr;
}

std::size_t StaticInterfaceSkill::SlotCount() const {
    return skillWindow ? skillWindow->GetSlots().size() : 0;
}

world::ISkillSlot* StaticInterfaceSkill::SlotAt(std::size_t index) {
    return Slot(index);
}

// Checked against the button list, not the container, so an index can have a button here and still
// give null from SlotAt.
engine::GameObject* StaticInterfaceSkill::HotkeyButton(std::size_t index) const {
    return index < outerSlots.size() ? outerSlots[index].get() : nullptr;
}

void StaticInterfaceSkill::LoadSkillList(std::string_view resource) {
    const InstanceContainer* holder = InstanceContainer::instance.get();
    // A container of another type fails the cast, and then nothing is loaded.
    if (auto* window = holder ? dynamic_cast<SkillWindowObject*>(holder->skill.get()) : nullptr)
        window->Load(resource);
}

void StaticInterfaceSkill::LoadHotkey() {
    if (skillWindow)
        skillWindow->LoadHotkey();
}

void StaticInterfaceSkill::SetSkillHotkeyData(world::SkillData* caster) {
    if (!skillWindow)
        return;
    for (const auto& slot : skillWindow->GetSlots()) {
        if (slot)
            slot->skillHotkeyData = engine::Ref<world::SkillData>(caster);
    }
}

void StaticInterfaceSkill::DisableSkillToMove() {
    if (skillWindow)
        skillWindow->DisableSkillToMove();
}

}  // namespace items
