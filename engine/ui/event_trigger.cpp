/*
 * Keeps a list of entries, one event kind and its callback each, and answers from that list which
 * kinds the widget takes and who is called.
 */
#include "engine/ui/event_trigger.h"

#include <algorithm>

namespace engine {

void EventTrigger::AddListener(EventTriggerType type,
                               std::function<void(BaseEventData&)> listener) {
    auto it = std::find_if(triggers.begin(), triggers.end(),
                           [type](const Entry& e) { return e.eventID == type; });
    if (it == triggers.end()) {
        triggers.push_back({type, {}});
        // push_back may reallocate and leave the old iterator dangling, so it is fetched again.
        it = std::prev(triggers.end());
    }
    it->callback.AddListener(std::move(listener));
}

bool EventTrigger::HandlesEvent(EventTriggerType type) const {
    auto has = [this](EventTriggerType t) {
        return std::any_of(triggers.begin(), triggers.end(),
                           [t](const Entry& e) { return e.eventID == t; });
    };
    // Having any one drag kind claims the whole gesture: an entry for EndDrag alone still answers
    // true for Drag.
    if (type == EventTriggerType::Drag || type == EventTriggerType::InitializePotentialDrag)
        return has(EventTriggerType::BeginDrag) || has(EventTriggerType::Drag) ||
               has(EventTriggerType::EndDrag) || has(type);
    return has(type);
}

void EventTrigger::Dispatch(EventTriggerType type, BaseEventData& data) {
    // Copied: a listener may change the entries.
    auto events = triggers;
    // No early exit: the public list may hold several entries of one kind, and each is invoked.
    for (const auto& e : events) {
        if (e.eventID == type)
            e.callback.Invoke(data);
    }
}

}  // namespace engine
