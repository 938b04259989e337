/*
 * Sets up the HUD's scene-wide singletons and keeps an event system present. Three of the Awake
 * methods pass their static instance to engine::KeepFirstInstance, while GuiTexture only claims an
 * empty one. EventSystemManager compares the scene list with its own record on each update and
 * checks again when a new scene has loaded.
 */
#include "ui/hud/scene_singletons.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/core/singleton.h"
#include "engine/ui/standalone_input_module.h"

namespace ui {

void EventSystemManager::Awake() {
    // A copy that isn't kept stops here and makes no check.
    if (!engine::KeepFirstInstance(instance, *this))
        return;
    EnsureEventSystem();
}

void EventSystemManager::Update() {
    if (instance.get() != this)
        return;
    // A scene that finished loading since the last frame.
    std::erase_if(seen_, [](const engine::Scene& scene) { return !scene.isLoaded(); });
    // Unloaded scenes were just dropped, so one that loads again counts as new. Two scenes that
    // load together still cause a single check.
    bool loadedOne = false;
    for (int i = 0; i < engine::SceneManager::sceneCount(); ++i) {
        const engine::Scene scene = engine::SceneManager::GetSceneAt(i);
        if (!scene.isLoaded() || std::find(seen_.begin(), seen_.end(), scene) != seen_.end())
            continue;
        seen_.push_back(scene);
        loadedOne = true;
    }
    if (loadedOne)
        EnsureEventSystem();
}

void EventSystemManager::EnsureEventSystem() {
    if (engine::Object::FindObjectOfType<engine::StandaloneInputModule>(true))
        return;
    engine::GameObject::Create("EventSystem")->AddComponent<engine::StandaloneInputModule>();
}

void PersistentInstance::Awake() {
    engine::KeepFirstInstance(instance, *this);
}

void GuiTexture::Awake() {
    if (!instance)
        instance = this;
}

void UISceneGameplay::Awake() {
    engine::KeepFirstInstance(instance, *this);
}

void ButtonScripts::OnHideMinimap() {
    if (engine::GameObject* minimap = _minimap.get())
        minimap->SetActive(!minimap->activeSelf());
}

}  // namespace ui
