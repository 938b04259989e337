#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/async_operation.h"
#include "engine/core/scene.h"

namespace engine {

enum class LoadSceneMode { Single, Additive };

// Scenes by name. A scene is built by code registered under its name (code may read a data
// file); registration order is the build index.
class SceneManager {
public:
    using Builder = std::function<void(Scene)>;

    static void Register(std::string name, Builder builder);
    static bool HasScene(std::string_view name);
    static int buildSceneCount();

    // Done at the end of the current frame, after pending destruction (at once when no frame
    // is running).
    static void LoadScene(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
    static void LoadScene(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    static AsyncOperation LoadSceneAsync(std::string_view name,
                                         LoadSceneMode mode = LoadSceneMode::Single);
    static AsyncOperation LoadSceneAsync(int buildIndex,
                                         LoadSceneMode mode = LoadSceneMode::Single);
    static AsyncOperation UnloadSceneAsync(std::string_view name);
    static AsyncOperation UnloadSceneAsync(int buildIndex);
    static AsyncOperation UnloadSceneAsync(Scene scene);

    // Loaded scenes, in load order (objects kept across loads are not in a listed scene).
    static int sceneCount();
    static Scene GetSceneAt(int index);
    static Scene GetSceneByName(std::string_view name);
    static Scene GetSceneByBuildIndex(int buildIndex);
    static bool IsLoaded(std::string_view name);
    static Scene GetActiveScene();
    static bool SetActiveScene(Scene scene);

    // Frames an asynchronous load takes before the scene is built (at least 1; default 2).
    static void SetLoadFrames(int frames);
};

}  // namespace engine
