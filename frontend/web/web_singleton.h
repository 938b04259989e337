#pragma once

#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/ref.h"

namespace RestClient::Core::Singletons {

// One component of type T reached from anywhere: the held one while it lives, else the first
// found in the loaded scenes, else a new object "_" + T's name with a fresh T.
// T names itself with `static constexpr std::string_view TypeName`.
template <typename T>
class Singleton : public engine::Component {
public:
    static T& Instance() {
        if (T* live = _instance.get(); live && !live->isPendingDestroy())
            return *live;
        auto found = engine::Object::FindObjectsOfType<T>();
        if (!found.empty()) {
            _instance = engine::Ref<T>(found.front());
            if (found.size() > 1) {
                engine::Log::Error("There is more than one " + std::string(T::TypeName) +
                                   " in the scene.");
            }
        } else {
            auto* holder = engine::GameObject::Create("_" + std::string(T::TypeName));
            _instance = engine::Ref<T>(holder->template AddComponent<T>());
        }
        return *_instance;
    }

private:
    static inline engine::Ref<T> _instance;
};

}  // namespace RestClient::Core::Singletons
