#pragma once

#include <memory>
#include <stdexcept>
#include <type_traits>

namespace engine {

// Shared between an object and the handles to it; cleared when the object is destroyed.
struct LifeFlag {
    bool alive = true;
};

// Thrown when an empty handle is dereferenced.
class MissingReferenceException : public std::runtime_error {
public:
    MissingReferenceException()
        : std::runtime_error(
              "The object of type has been destroyed but you are still trying to "
              "access it.") {}
};

// Weak handle to an engine object (GameObject or Component). Reads as empty once the object
// has been destroyed.
template <typename T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* p) : ptr_(p), life_(p ? p->lifeFlag() : nullptr) {}
    Ref(T& p) : Ref(&p) {}
    template <typename U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) : Ref(other.get()) {}

    T* get() const { return life_ && life_->alive ? ptr_ : nullptr; }
    explicit operator bool() const { return get() != nullptr; }
    T* operator->() const { return &deref(); }
    T& operator*() const { return deref(); }
    void reset() {
        ptr_ = nullptr;
        life_.reset();
    }

    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
    friend bool operator==(const Ref& a, std::nullptr_t) { return a.get() == nullptr; }
    friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }

private:
    T& deref() const {
        T* p = get();
        if (!p)
            throw MissingReferenceException();
        return *p;
    }

    T* ptr_ = nullptr;
    std::shared_ptr<LifeFlag> life_;
};

}  // namespace engine
