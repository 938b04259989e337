#pragma once

#include <functional>
#include <string>

namespace engine {

class GameObject;

// A prototype to instantiate: fills a fresh object (components, children) before it wakes.
class ObjectTemplate {
public:
    using Builder = std::function<void(GameObject&)>;
    ObjectTemplate() = default;
    ObjectTemplate(std::string name, Builder build)
        : name_(std::move(name)), build_(std::move(build)) {}

    const std::string& name() const { return name_; }
    void Build(GameObject& target) const {
        if (build_)
            build_(target);
    }

private:
    std::string name_;
    Builder build_;
};

}  // namespace engine
