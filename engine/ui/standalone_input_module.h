#pragma once

#include "engine/core/component.h"
#include "engine/ui/event_system.h"

namespace engine {

// The scene's handle on the UI event system and its mouse, touch and keyboard input. Scenes
// that expect one make one; the routing itself runs every frame (EventSystem) whether or not
// a scene holds it.
class StandaloneInputModule final : public Component {
public:
    EventSystem& eventSystem() const { return EventSystem::current(); }
};

}  // namespace engine
