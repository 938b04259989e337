/*
 * Switches a widget on and off and, through an optional group, switches the others off when one
 * comes on. Clicks and submits go through Flip to Set, which asks the group's rule, stores the
 * state, shows the graphic, tells the group and then its own listeners. The group lists the
 * toggles that registered with it, which they do when enabled.
 */
#include "engine/ui/toggle.h"

#include <algorithm>

namespace engine {

void Toggle::OnEnable() {
    Selectable::OnEnable();
    if (group_)
        group_->RegisterToggle(*this);
    ShowGraphic();
}

void Toggle::OnDisable() {
    Selectable::OnDisable();
    if (group_)
        group_->UnregisterToggle(*this);
}

void Toggle::OnDestroy() {
    if (group_)
        group_->UnregisterToggle(*this);
}

void Toggle::SetGroup(ToggleGroup* group) {
    if (group_)
        group_->UnregisterToggle(*this);
    group_ = group;
    // An inactive toggle is not registered now; OnEnable does it later.
    if (group_ && isActiveAndEnabled()) {
        group_->RegisterToggle(*this);
        if (isOn_)
            group_->NotifyToggleOn(*this);
    }
}

void Toggle::ShowGraphic() {
    if (graphic)
        graphic->SetEnabled(isOn_);
}

void Toggle::Set(bool value, bool notify) {
    if (isOn_ == value)
        return;
    // In a group that does not allow it, the one toggle on stays on.
    if (!value && group_ && group_->isActiveAndEnabled() && !group_->allowSwitchOff) {
        // isOn_ is still true here, so ActiveToggles includes this toggle and it has to be left
        // out of the count.
        bool othersOn = false;
        for (Toggle* t : group_->ActiveToggles())
            othersOn |= t != this;
        if (!othersOn)
            return;
    }
    isOn_ = value;
    ShowGraphic();
    // The group goes first, so switching from A to B sends A's false before B's true.
    if (isOn_ && group_ && isActiveAndEnabled())
        group_->NotifyToggleOn(*this, notify);
    if (notify)
        onValueChanged.Invoke(isOn_);
}

void Toggle::Flip() {
    if (isActiveAndEnabled() && IsInteractable())
        SetIsOn(!isOn_);
}

bool Toggle::HandlesEvent(EventTriggerType type) const {
    return type == EventTriggerType::PointerClick || type == EventTriggerType::Submit ||
           Selectable::HandlesEvent(type);
}

void Toggle::OnPointerClick(PointerEventData& e) {
    if (e.button == InputButton::Left)
        Flip();
}

void Toggle::OnSubmit(BaseEventData&) {
    Flip();
}

void ToggleGroup::RegisterToggle(Toggle& t) {
    if (std::none_of(toggles_.begin(), toggles_.end(), [&](auto& r) { return r.get() == &t; }))
        toggles_.emplace_back(&t);
}

void ToggleGroup::UnregisterToggle(Toggle& t) {
    // Also clears out empty references. Calling it twice does no harm, as when OnDestroy follows
    // OnDisable.
    std::erase_if(toggles_, [&](auto& r) { return !r || r.get() == &t; });
}

void ToggleGroup::NotifyToggleOn(Toggle& toggle, bool notify) {
    // Listeners may register or unregister toggles, so the loop walks a copy. isOn_ is written
    // directly because Set could refuse the change.
    auto copy = toggles_;
    for (auto& r : copy) {
        if (r && r.get() != &toggle && r->isOn_) {
            r->isOn_ = false;
            r->ShowGraphic();
            if (notify)
                r->onValueChanged.Invoke(false);
        }
    }
}

bool ToggleGroup::AnyTogglesOn() const {
    return std::any_of(toggles_.begin(), toggles_.end(), [](auto& r) { return r && r->isOn(); });
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> out;
    for (auto& r : toggles_) {
        if (r && r->isOn())
            out.push_back(r.get());
    }
    return out;
}

void ToggleGroup::SetAllTogglesOff(bool notify) {
    bool old = allowSwitchOff;
    // Raised for the loop, otherwise Set would refuse to switch off the last toggle that is on.
    allowSwitchOff = true;
    auto copy = toggles_;
    for (auto& r : copy) {
        if (r)
            r->Set(false, notify);
    }
    allowSwitchOff = old;
}

}  // namespace engine
