/*
 * Publishes one live copy of each component through its static instance and keeps an input module
 * present as scenes come and go. EventSystemManager remembers the handles of the loaded scenes and
 * compares them each frame; a duplicate copy stops before that work. GuiTexture only fills an
 * empty instance.
 */
#include "ui/dialog/scene_singletons.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/scene_manager.h"
#include "engine/core/singleton.h"
#include "engine/ui/standalone_input_module.h"

namespace ui {

void EventSystemManager::Awake() {
    if (!engine::KeepFirstInstance(instance, *this))
        return;
    EnsureEventSystem();
    RememberScenes();
}

void EventSystemManager::Update() {
    if (instance.get() != this)
        return;
    const int count = engine::SceneManager::sceneCount();
    bool fresh = false;
    for (int i = 0; i < count && !fresh; ++i) {
        const int handle = engine::SceneManager::GetSceneAt(i).handle();
        fresh = std::find(seenScenes_.begin(), seenScenes_.end(), handle) == seenScenes_.end();
    }
    // An unload alone changes just the count: with handles 1 and 2 remembered and only 1 loaded,
    // nothing is fresh, so the list is rewritten without a new search.
    if (!fresh && static_cast<std::size_t>(count) == seenScenes_.size())
        return;
    // A swap of one scene for another in a single frame keeps the count but still counts as fresh.
    if (fresh)
        EnsureEventSystem();
    RememberScenes();
}

void EventSystemManager::RememberScenes() {
    seenScenes_.clear();
    for (int i = 0; i < engine::SceneManager::sceneCount(); ++i)
        seenScenes_.push_back(engine::SceneManager::GetSceneAt(i).handle());
}

void EventSystemManager::EnsureEventSystem() {
    if (engine::Object::FindObjectOfType<engine::StandaloneInputModule>(true))
        return;
    engine::GameObject::Create("EventSystem")->AddComponent<engine::StandaloneInputModule>();
}

void Instance::Awake() {
    engine::KeepFirstInstance(instance, *this);
}

void GuiTexture::Awake() {
    if (!instance)
        instance = this;
}

}  // namespace ui
