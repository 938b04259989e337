#pragma once

#include <string>
#include <vector>

namespace engine {

class GameObject;
struct SceneData;

// Value handle to a loaded (or loading) scene. Compares by identity; an invalid handle names
// no scene.
class Scene {
public:
    Scene() = default;
    explicit Scene(int handle) : handle_(handle) {}

    bool IsValid() const;
    bool isLoaded() const;
    const std::string& name() const;  // empty when invalid
    int buildIndex() const;           // -1 when not from the build list
    int handle() const { return handle_; }
    std::vector<GameObject*> GetRootGameObjects() const;
    std::size_t rootCount() const;

    friend bool operator==(const Scene& a, const Scene& b) { return a.handle_ == b.handle_; }

private:
    int handle_ = 0;
};

}  // namespace engine
