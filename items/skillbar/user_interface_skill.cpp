/*
 * Connects the slots of a skill container to their views: pointer events on a view become changes
 * to its slot, and a slot's onAfterUpdated event repaints its view. A derived panel registers its
 * views in CreateSkillSlots, which OnEnable calls before it subscribes and paints. Dragging passes
 * through OnDragStart, OnDrag and OnDragEnd, with the hovered view, the hovered panel and the drag
 * image kept in the static SkillMouseData, so a drop can cross from one panel to another. Update
 * relinks views when the container is replaced.
 */
#include "items/skillbar/user_interface_skill.h"

#include <string>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/ui/event_trigger.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/markup.h"
#include "engine/ui/rect_transform.h"
#include "world/player/player_controller.h"

namespace items {

using ZOR::Mobile::Enumerators::SkillRoleEnum;

namespace {

// Hides a hot-key view's caption while keeping its text, so that a change of colour alone can
// bring it back.
const engine::Color Transparent{1, 1, 1, 0};
const engine::Color NotLearned{0.3396226f, 0.3396226f, 0.3396226f, 1};

// Passes null through at each step, so callers can hand in an empty view and test the final result
// alone.
engine::Image* ChildImage(engine::GameObject* view, std::size_t index) {
    engine::GameObject* child = view ? view->GetChild(index) : nullptr;
    return child ? child->GetComponent<engine::Image>() : nullptr;
}

engine::Label* ChildLabel(engine::GameObject* view, std::size_t index) {
    engine::GameObject* child = view ? view->GetChild(index) : nullptr;
    return child ? child->GetComponent<engine::Label>() : nullptr;
}

engine::Label* Caption(engine::GameObject* view) {
    return view ? view->GetComponentInChildren<engine::Label>() : nullptr;
}

void ShowIcon(engine::GameObject* view, const std::string& icon, const engine::Color& color) {
    if (engine::Image* image = ChildImage(view, 0)) {
        image->sprite = icon;
        image->color = color;
    }
}

}  // namespace

void UserInterfaceSkill::OnEnable() {
    // Comes first because it fills slotsOnInterface, which the repaint at the end of this method
    // walks.
    CreateSkillSlots();
    // Enabling can happen repeatedly; without this a slot would gain another handler each time and
    // repaint once for each of them.
    Unsubscribe();
    if (skillWindow) {
        const engine::Ref<UserInterfaceSkill> self(this);
        for (const auto& slot : skillWindow->GetSlots()) {
            if (!slot)
                continue;
            slot->parent = self;
            const auto id = slot->onAfterUpdated.Add([self](SkillSlot& changed) {
                if (UserInterfaceSkill* panel = self.get())
                    panel->OnSlotUpdate(changed);
            });
            // The id is the only way to remove the handler later, so it is stored beside a weak
            // pointer that doesn't keep the slot alive.
            subscriptions_.emplace_back(slot, id);
        }
    }
    // Unlike the slot subscriptions, these two handlers are not removed and added again, so the
    // flag stops them from piling up.
    if (!interfaceBound_) {
        interfaceBound_ = true;
        const engine::Ref<UserInterfaceSkill> self(this);
        AddEvent(gameObject(), engine::EventTriggerType::PointerEnter, [self](auto&) {
            if (UserInterfaceSkill* panel = self.get())
                panel->OnEnterInterface();
        });
        AddEvent(gameObject(), engine::EventTriggerType::PointerExit, [self](auto&) {
            if (UserInterfaceSkill* panel = self.get())
                panel->OnExitInterface();
        });
    }
    // The views show their slots from the start, not only after the next change.
    for (const auto& [view, slot] : slotsOnInterface) {
        if (slot)
            OnSlotUpdate(*slot);
    }
}

void UserInterfaceSkill::OnDestroy() {
    // The container shares ownership of the slots, so they can outlive the panel and must not keep
    // its handlers.
    Unsubscribe();
    if (engine::GameObject* indicator = skillIndicator.get())
        engine::Object::Destroy(indicator);
}

void UserInterfaceSkill::Unsubscribe() {
    for (const auto& [weak, id] : subscriptions_) {
        // A slot that is already gone took its handlers with it, leaving nothing to remove.
        if (const auto slot = weak.lock())
            slot->onAfterUpdated.Remove(id);
    }
    subscriptions_.clear();
}

void UserInterfaceSkill::Update() {
    // Compares by address through a weak pointer, so the old container is not kept alive. The
    // previous pointer starts empty, so a container already set is relinked on the first update
    // too.
    if (skillWindow.get() != _previousSkillWindow.lock().get())
        UpdateSkillWindowLinks();
    _previousSkillWindow = skillWindow;
    // Keeps the aim indicator centred on the player while the player walks during a drag.
    if (engine::GameObject* indicator = skillIndicator.get()) {
        if (const world::PlayerController* player = world::PlayerController::Instance.get())
            indicator->transform().SetPosition(player->GetPosition());
    }
}

void UserInterfaceSkill::UpdateSkillWindowLinks() {
    if (!skillWindow)
        return;
    const auto& slots = skillWindow->GetSlots();
    // Views beyond the container's end are mapped to null: with 8 views and 5 slots, views 5 to 7
    // lose their slot and SlotOf gives null for them.
    for (std::size_t n = 0; n < slotsOnInterface.size(); ++n)
        slotsOnInterface[n].second = n < slots.size() ? slots[n] : nullptr;
}

void UserInterfaceSkill::AddEvent(engine::GameObject& view, engine::EventTriggerType type,
                                  std::function<void(engine::BaseEventData&)> callback) {
    auto* trigger = view.GetComponent<engine::EventTrigger>();
    if (!trigger) {
        engine::Log::Warning("{} has no EventTrigger; its {} event is not bound.", view.name(),
                             static_cast<int>(type));
        return;
    }
    trigger->AddListener(type, std::move(callback));
}

void UserInterfaceSkill::Bind(engine::GameObject& view, engine::EventTriggerType type,
                              void (UserInterfaceSkill::*op)(engine::GameObject&)) {
    AddEvent(view, type,
             [self = engine::Ref<UserInterfaceSkill>(this),
              target = engine::Ref<engine::GameObject>(&view), op](engine::BaseEventData&) {
                 // Both handles are looked up when the event fires, and the call is dropped if
                 // either the panel or the view is gone.
                 UserInterfaceSkill* panel = self.get();
                 engine::GameObject* v = target.get();
                 if (panel && v)
                     (panel->*op)(*v);
             });
}

void UserInterfaceSkill::RegisterView(engine::GameObject& view,
                                      const std::shared_ptr<SkillSlot>& slot) {
    using T = engine::EventTriggerType;
    Bind(view, T::PointerEnter, &UserInterfaceSkill::OnEnter);
    // OnExit takes no view and OnDrag takes the event data, so neither fits Bind and both are
    // bound by hand.
    AddEvent(view, T::PointerExit, [self = engine::Ref<UserInterfaceSkill>(this)](auto&) {
        if (UserInterfaceSkill* panel = self.get())
            panel->OnExit();
    });
    Bind(view, T::BeginDrag, &UserInterfaceSkill::OnDragStart);
    Bind(view, T::EndDrag, &UserInterfaceSkill::OnDragEnd);
    AddEvent(view, T::Drag, [self = engine::Ref<UserInterfaceSkill>(this)](auto& data) {
        if (UserInterfaceSkill* panel = self.get())
            panel->OnDrag(data);
    });
    slot->slotDisplay = engine::Ref<engine::GameObject>(&view);
    // The position in this list matters: UpdateSkillWindowLinks pairs entry n with slot n of a new
    // container.
    slotsOnInterface.emplace_back(engine::Ref<engine::GameObject>(&view), slot);
}

SkillSlot* UserInterfaceSkill::SlotOf(const engine::GameObject* view) const {
    // Without this test a null argument would match the first entry whose view has been destroyed,
    // since that handle gives null as well.
    if (!view)
        return nullptr;
    for (const auto& [mapped, slot] : slotsOnInterface) {
        if (mapped.get() == view)
            return slot.get();
    }
    return nullptr;
}

void UserInterfaceSkill::OnEnter(engine::GameObject& view) {
    SkillMouseData::slotHoveredOver = engine::Ref<engine::GameObject>(&view);
}

void UserInterfaceSkill::OnExit() {
    SkillMouseData::slotHoveredOver.reset();
}

void UserInterfaceSkill::OnEnterInterface() {
    SkillMouseData::interfaceMouseIsOverSkill = engine::Ref<UserInterfaceSkill>(this);
}

void UserInterfaceSkill::OnExitInterface() {
    SkillMouseData::interfaceMouseIsOverSkill.reset();
}

void UserInterfaceSkill::OnDragStart(engine::GameObject& view) {
    const SkillSlot* slot = SlotOf(&view);
    // Zero expSkills means the skill is not learned, so it can't be dragged; OnDragEnd repeats
    // this test.
    if (!slot || slot->expSkills == 0)
        return;
    const SkillSlot::SkillObject* definition = slot->GetSkillObject();
    if (!definition || definition->skillRole == SkillRoleEnum::PASSIVE)
        return;
    CreateTempSkill(*definition);
}

void UserInterfaceSkill::CreateTempSkill(const SkillSlot::SkillObject& definition) {
    if (engine::GameObject* old = SkillMouseData::tempSkillBeingDragged.get())
        engine::Object::Destroy(old);
    engine::Transform* holder = &transform();
    // Climbs at most five parents and stops early at the root: a panel with three ancestors ends
    // on the third.
    for (int i = 0; i < DragImageAncestor && holder->parent(); ++i)
        holder = holder->parent();
    auto& rect = engine::RectTransform::Create("TempSkill",
                                               &engine::RectTransform::Of(holder->gameObject()));
    rect.SetSizeDelta({DragImageSize, DragImageSize});
    auto* image = rect.gameObject().AddComponent<engine::Image>();
    image->sprite = definition.IconSource;
    // The image travels under the pointer. If it took raycasts, it would cover the slots beneath,
    // and the drop target would not get its enter event.
    image->raycastTarget = false;
    SkillMouseData::tempSkillBeingDragged = engine::Ref<engine::GameObject>(&rect.gameObject());
}

void UserInterfaceSkill::OnDrag(engine::BaseEventData& data) {
    engine::GameObject* image = SkillMouseData::tempSkillBeingDragged.get();
    const auto* pointer = dynamic_cast<const engine::PointerEventData*>(&data);
    // No image exists when OnDragStart turned the skill down, for example a passive one, and the
    // event then moves nothing.
    if (image && pointer)
        engine::RectTransform::Of(*image).SetScreenPosition(pointer->position);
}

void UserInterfaceSkill::OnDragEnd(engine::GameObject& view) {
    SkillSlot* slot = SlotOf(&view);
    if (!slot || slot->expSkills == 0)
        return;
    // The drag image goes before the outcome is decided, so the returns below can't leave it on
    // the screen.
    if (engine::GameObject* image = SkillMouseData::tempSkillBeingDragged.get())
        engine::Object::Destroy(image);
    SkillMouseData::tempSkillBeingDragged.reset();
    UserInterfaceSkill* over = SkillMouseData::interfaceMouseIsOverSkill.get();
    if (!over && slot->IsHotkey()) {
        // Dragging a skill off the bar removes it.
        slot->RemoveSkill();
        return;
    }
    engine::GameObject* hovered = SkillMouseData::slotHoveredOver.get();
    // The view is looked up in the panel under the pointer, as this panel's own list doesn't hold
    // the views of another.
    SkillSlot* target = over && hovered ? over->SlotOf(hovered) : nullptr;
    if (!target || !skillWindow)
        return;
    skillWindow->SwapSkills(*slot, *target);
    // The target's button may still show the cool-down of the skill it held before the swap. An
    // empty outer display gives no image and is skipped.
    if (engine::Image* fill = ChildImage(target->outerSlotDisplay.get(), 2))
        fill->SetFillAmount(0);
}

void UserInterfaceSkill::OnSlotUpdate(SkillSlot& slot) {
    const SkillSlot::SkillObject* definition = slot.GetSkillObject();
    if (!definition)
        return;
    engine::GameObject* view = slot.slotDisplay.get();
    if (slot.IsHotkey()) {
        ShowIcon(view, definition->IconSource, engine::Color::white());
        // The inner caption is made transparent but the HUD caption below is emptied, because
        // OnClickRemove restores the inner one through its colour.
        if (engine::Label* caption = Caption(view))
            caption->color = Transparent;
        if (engine::GameObject* outer = slot.outerSlotDisplay.get()) {
            ShowIcon(outer, definition->IconSource, engine::Color::white());
            if (engine::Label* caption = Caption(outer))
                caption->SetText("");
        }
        return;
    }
    // Unlike the hot-key branch, which paints white in any case, this dims the icon while
    // expSkills is 0.
    ShowIcon(view, definition->IconSource,
             slot.expSkills != 0 ? engine::Color::white() : NotLearned);
    if (engine::Label* caption = Caption(view))
        caption->SetText("");
    // Escaping makes markup characters in a name show as plain text. A skill named Fireball reads
    // "[Fireball]Rank. 1".
    if (engine::Label* name = ChildLabel(view, 3))
        name->SetText("[" + engine::EscapeMarkup(definition->Name) + RankText);
    if (engine::Label* requirement = ChildLabel(view, 4))
        requirement->SetText(PointNeededText);
}

}  // namespace items
