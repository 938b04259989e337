/*
 * Each query looks its handle up in the current runtime again, so a handle may outlive its scene;
 * without a runtime or a match, the answer is false, empty, zero or -1.
 */
#include "engine/core/scene.h"

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"

namespace engine {
namespace {
SceneData* Data(int handle) {
    return Runtime::HasCurrent() ? Runtime::Current().FindScene(handle) : nullptr;
}
}  // namespace

bool Scene::IsValid() const {
    return Data(handle_) != nullptr;
}

bool Scene::isLoaded() const {
    SceneData* s = Data(handle_);
    return s && s->loaded;
}

const std::string& Scene::name() const {
    // Static because the method returns a reference, which must stay valid after the call.
    static const std::string empty;
    SceneData* s = Data(handle_);
    return s ? s->name : empty;
}

int Scene::buildIndex() const {
    SceneData* s = Data(handle_);
    return s ? s->buildIndex : -1;
}

std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> out;
    if (SceneData* s = Data(handle_)) {
        for (auto& r : s->roots)
            out.push_back(r.get());
    }
    return out;
}

std::size_t Scene::rootCount() const {
    SceneData* s = Data(handle_);
    return s ? s->roots.size() : 0;
}

}  // namespace engine
