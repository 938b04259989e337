#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace ui {

// Makes sure every loaded scene has a UI event system. Persistent; the first copy wins.
class EventSystemManager : public engine::Component {
public:
    static inline engine::Ref<EventSystemManager> instance;

    void Awake() override;
    // Watches for scenes loaded since the last frame.
    void Update() override;

    // A new object "EventSystem" with the event system's input module when no loaded scene
    // holds one.
    static void EnsureEventSystem();

private:
    std::vector<int> seenScenes_;
    void RememberScenes();
};

// A generic persistent holder. The first copy wins.
class Instance : public engine::Component {
public:
    static inline engine::Ref<Instance> instance;
    void Awake() override;
};

// Only publishes itself: the first one to wake.
class GuiTexture : public engine::Component {
public:
    static inline engine::Ref<GuiTexture> instance;
    void Awake() override;
};

}  // namespace ui
