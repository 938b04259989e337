#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/task.h"

namespace engine {

class GameObject;
class Transform;

// Base of scene components. Override the callbacks you need; the loop calls only those a
// component's class overrides.
class Component : public Object {
public:
    Component() = default;
    ~Component() override;

    // Callbacks, in the order the engine calls them.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}  // step length: Time::fixedDeltaTime()
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationQuit() {}

    GameObject& gameObject() const { return *gameObject_; }
    Transform& transform() const;
    const std::string& name() const;
    const std::string& tag() const;
    bool CompareTag(std::string_view t) const { return tag() == t; }

    bool enabled() const { return enabled_; }
    void SetEnabled(bool value);
    bool isActiveAndEnabled() const;

    template <typename T>
    T* GetComponent() const;
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <typename T>
    T* GetComponentInParent() const;
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;

    // Tasks end when this component is destroyed or its object deactivated.
    TaskHandle StartTask(Task task);
    void StopTask(const TaskHandle& handle);
    void StopAllTasks();

    // Named delayed calls in game time; dropped with the component.
    void Invoke(std::string name, float seconds, std::function<void()> op);
    template <typename T>
    void Invoke(std::string name, void (T::*op)(), float seconds) {
        T* self = static_cast<T*>(this);
        Invoke(std::move(name), seconds, [self, op] { (self->*op)(); });
    }
    void CancelInvoke(std::string_view name);
    void CancelInvoke();
    bool IsInvoking(std::string_view name) const;
    bool IsInvoking() const;

    // Which callbacks the concrete class overrides. A name the class overloads counts as
    // overridden: the call is then made and is merely redundant.
    enum Callback : std::uint8_t { kUpdate = 1, kFixedUpdate = 2, kLateUpdate = 4 };
    template <typename T>
    static constexpr std::uint8_t CallbacksOf() {
        using Base = void (Component::*)();
        std::uint8_t m = kUpdate | kFixedUpdate | kLateUpdate;
        if constexpr (requires { &T::Update; }) {
            if (std::is_same_v<decltype(&T::Update), Base>)
                m &= ~kUpdate;
        }
        if constexpr (requires { &T::FixedUpdate; }) {
            if (std::is_same_v<decltype(&T::FixedUpdate), Base>)
                m &= ~kFixedUpdate;
        }
        if constexpr (requires { &T::LateUpdate; }) {
            if (std::is_same_v<decltype(&T::LateUpdate), Base>)
                m &= ~kLateUpdate;
        }
        return m;
    }

private:
    friend class GameObject;
    friend class Runtime;

    GameObject* gameObject_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool enableCalled_ = false;  // OnEnable ran without a matching OnDisable
    bool started_ = false;
    bool inPendingStart_ = false;
    bool destroyCalled_ = false;
    std::uint8_t callbacks_ = kUpdate | kFixedUpdate | kLateUpdate;
    int listIndex_[3] = {-1, -1, -1};
    int taskCount_ = 0;
    int invokeCount_ = 0;
};

}  // namespace engine

// Template bodies need GameObject; they live at the end of its header.
#include "engine/core/game_object.h"
