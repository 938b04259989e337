#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/scene.h"

namespace ui {

// Makes sure the loaded scenes hold a UI event system, at wake and after every scene load
// while enabled. Persistent; the first copy wins.
class EventSystemManager : public engine::Component {
public:
    static inline engine::Ref<EventSystemManager> instance;

    void Awake() override;
    void Update() override;

    // Creates "EventSystem" with the standalone input module when no scene holds one.
    static void EnsureEventSystem();

private:
    std::vector<engine::Scene> seen_;
};

// The generic persistent holder the scenes call Instance; its C++ name keeps clear of the
// static Instance members. Persistent; the first copy wins.
class PersistentInstance : public engine::Component {
public:
    static inline engine::Ref<PersistentInstance> instance;

    void Awake() override;
};

// Only publishes itself: the first one that wakes stays.
class GuiTexture : public engine::Component {
public:
    static inline engine::Ref<GuiTexture> instance;

    void Awake() override;
};

// The persistent root of the gameplay interface; the first copy wins.
class UISceneGameplay : public engine::Component {
public:
    static inline engine::Ref<UISceneGameplay> instance;

    void Awake() override;
};

// A HUD button's action: the minimap shown or hidden.
class ButtonScripts : public engine::Component {
public:
    engine::Ref<engine::GameObject> _minimap;

    void OnHideMinimap();
};

}  // namespace ui
