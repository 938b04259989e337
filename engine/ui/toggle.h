#pragma once

#include <vector>

#include "engine/ui/selectable.h"
#include "engine/ui/ui_event.h"

namespace engine {

class ToggleGroup;

// An on / off widget; a tap flips it. Its graphic (the check mark) is enabled while on.
class Toggle final : public Selectable {
public:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    Ref<Graphic> graphic;
    UIEvent<bool> onValueChanged;

    bool isOn() const { return isOn_; }
    void SetIsOn(bool value) { Set(value, true); }
    void SetIsOnWithoutNotify(bool value) { Set(value, false); }

    ToggleGroup* group() const { return group_.get(); }
    void SetGroup(ToggleGroup* group);

    bool HandlesEvent(EventTriggerType type) const override;
    void OnPointerClick(PointerEventData& e) override;
    void OnSubmit(BaseEventData& e) override;

private:
    friend class ToggleGroup;
    void Set(bool value, bool notify);
    void Flip();
    void ShowGraphic();

    bool isOn_ = false;
    Ref<ToggleGroup> group_;
};

// Keeps at most one of its toggles on; with allowSwitchOff clear, the one on cannot be
// switched off by tapping it.
class ToggleGroup final : public Component {
public:
    bool allowSwitchOff = false;

    void NotifyToggleOn(Toggle& toggle, bool notify = true);
    bool AnyTogglesOn() const;
    std::vector<Toggle*> ActiveToggles() const;
    void SetAllTogglesOff(bool notify = true);
    void RegisterToggle(Toggle& t);
    void UnregisterToggle(Toggle& t);

private:
    std::vector<Ref<Toggle>> toggles_;
};

}  // namespace engine
