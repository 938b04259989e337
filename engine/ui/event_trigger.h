#pragma once

#include <functional>
#include <vector>

#include "engine/ui/ui_behaviour.h"
#include "engine/ui/ui_event.h"

namespace engine {

// Listeners for chosen pointer and selection events on any widget (tap, enter, exit, down,
// up, begin drag, drag, end drag, drop, ...). It takes only the kinds it has entries for;
// any drag entry makes it the object dragged.
class EventTrigger final : public UIBehaviour {
public:
    struct Entry {
        EventTriggerType eventID = EventTriggerType::PointerClick;
        UIEvent<BaseEventData&> callback;
    };
    std::vector<Entry> triggers;

    // Adds a listener to the entry of that kind, making the entry when there is none.
    void AddListener(EventTriggerType type, std::function<void(BaseEventData&)> listener);

    bool HandlesEvent(EventTriggerType type) const override;
    void Dispatch(EventTriggerType type, BaseEventData& data) override;
};

}  // namespace engine
