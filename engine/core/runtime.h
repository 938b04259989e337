#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/async_operation.h"
#include "engine/core/clock.h"
#include "engine/core/data_asset.h"
#include "engine/core/object_template.h"
#include "engine/core/random.h"
#include "engine/core/ref.h"
#include "engine/core/scene_manager.h"
#include "engine/core/task.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector.h"

namespace engine {

class Component;
class GameObject;
class Object;
class Transform;

struct SceneData {
    int handle = 0;
    std::string name;
    int buildIndex = -1;
    bool loaded = false;
    bool keptAcrossLoads = false;  // the hidden scene of DontDestroyOnLoad objects
    std::vector<std::unique_ptr<GameObject>> roots;
};

struct TaskState {
    Task root;
    Component* owner = nullptr;
    std::shared_ptr<LifeFlag> ownerLife;
    Task::Handle current;
    TaskWait wait;
    bool running = false;
    bool finished = false;
    bool stopped = false;
    bool failed = false;
};

// A per-run engine system owned by the runtime (HTTP, input, physics, tweens and the like).
// Each joins the frame at the stages it overrides; services run in the order they were made.
class Service {
public:
    virtual ~Service() = default;
    // After each fixed step's FixedUpdate callbacks.
    virtual void FixedStep() {}
    // Before Update: input and event routing.
    virtual void BeforeUpdate() {}
    // After Update, before delayed calls and tasks.
    virtual void Poll() {}
    // After LateUpdate, before drawing.
    virtual void BeforeDraw() {}
};

// Application settings and states kept per run.
struct ApplicationState {
    std::string dataPath = "data";
    std::string persistentDataPath;
    std::string version = "1.0.0";
    int targetFrameRate = -1;
    bool runInBackground = false;
    int sleepTimeout = -2;  // SleepTimeout::SystemSetting
    int internetReachability = 2;
    bool quitRequested = false;
    bool quitting = false;
    std::function<void(const std::string&)> urlOpener;
};

// All the state of one run of the engine: scenes and objects, time, tasks, content, services.
// One is current at a time; static facades (Time, SceneManager, ...) read the current one.
class Runtime {
public:
    explicit Runtime(std::shared_ptr<Clock> clock = std::make_shared<SystemClock>());
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    // The current runtime; one with the system clock is made on first use.
    static Runtime& Current();
    static bool HasCurrent();

    // One frame: starts, fixed steps, input, Update, services and tasks, LateUpdate, draw,
    // deferred destruction and scene operations, quit.
    void Frame();
    bool inFrame() const { return inFrame_; }

    // Hooks for layers that join the frame.
    std::function<void()> inputHook;
    std::function<void()> physicsHook;  // after each fixed step's callbacks
    std::function<void()> drawHook;
    // Run once when the application quits, after OnApplicationQuit.
    std::vector<std::function<void()>> onQuit;

    template <typename T>
    T& GetService() {
        auto it = services_.find(std::type_index(typeid(T)));
        if (it == services_.end()) {
            it = services_.emplace(std::type_index(typeid(T)), std::make_unique<T>()).first;
            serviceOrder_.push_back(it->second.get());
        }
        return static_cast<T&>(*it->second);
    }

    ApplicationState app;
    Clock& clock() { return *clock_; }
    RandomSource& random() { return *random_; }
    void SetRandom(std::shared_ptr<RandomSource> r) { random_ = std::move(r); }

    // --- time
    struct TimeState {
        double startReal = 0;
        double lastReal = 0;
        double real = 0;
        double time = 0;
        double fixedTime = 0;
        float deltaTime = 0;
        float unscaledDeltaTime = 0;
        float fixedDeltaTime = 1.0f / 30.0f;
        float timeScale = 1;
        float maximumDeltaTime = 1.0f / 3.0f;
        std::int64_t frameCount = 0;
        bool inFixed = false;
    } timeState;

    // --- objects (used by GameObject, Component, Object)
    SceneData* TargetSceneForNewObject();
    void OnComponentAttached(Component& c);
    void Activate(GameObject& go);    // after it became active in the hierarchy
    void Deactivate(GameObject& go);  // before it stops being active in the hierarchy
    void EnableComponent(Component& c);
    void DisableComponent(Component& c);
    void RequestDestroy(Object& obj, float delay);
    void DestroyNow(Object& obj);
    void KeepAcrossLoads(GameObject& root);
    GameObject* InstantiateTemplate(const ObjectTemplate& t, Transform* parent, bool place,
                                    Vector3 position, Quaternion rotation);
    // Awake and OnEnable wait while objects are being built.
    bool awakeSuspended() const { return buildDepth_ > 0; }
    void ForEachObject(const std::function<void(GameObject&)>& fn, bool includeInactive);

    // --- tasks and delayed calls
    TaskHandle StartTask(Component& owner, Task task);
    void StopTask(const std::shared_ptr<TaskState>& s);
    void StopTasksOf(const Component& owner);
    void AddInvoke(Component& owner, std::string name, double due, std::function<void()> op);
    void CancelInvokes(const Component& owner, const std::string* name);
    bool IsInvoking(const Component& owner, const std::string* name) const;

    // --- scenes
    std::map<std::string, SceneManager::Builder, std::less<>> sceneBuilders;
    std::vector<std::string> buildList;
    std::vector<std::unique_ptr<SceneData>> scenes;  // loaded and loading, in load order
    SceneData* FindScene(int handle) const;
    SceneData* activeScene = nullptr;
    int loadFrames = 2;
    void QueueLoad(std::string name, LoadSceneMode mode, std::shared_ptr<AsyncOperation::State> op,
                   bool sync);
    void QueueUnload(int handle, std::shared_ptr<AsyncOperation::State> op);
    SceneData& keptScene() { return *kept_; }
    static void SetScene(GameObject& go, SceneData* s);

    // --- content
    std::map<std::string, ObjectTemplate, std::less<>> templates;
    std::map<std::string, std::shared_ptr<DataAsset>, std::less<>> assets;
    std::map<std::string, std::string, std::less<>> texts;

private:
    struct PendingScene {
        std::string name;
        LoadSceneMode mode;
        std::shared_ptr<AsyncOperation::State> op;
        bool unload = false;
        int handle = 0;  // scene being unloaded
        int framesLeft = 0;
    };
    struct Invocation {
        Component* owner;
        std::shared_ptr<LifeFlag> ownerLife;
        std::string name;
        double due;
        std::function<void()> op;
    };
    struct DelayedDestroy {
        Object* obj;
        std::shared_ptr<LifeFlag> life;
        double due;
    };

    void AdvanceTime();
    void RunServices(void (Service::*stage)(), const char* what);
    void Resume(const std::shared_ptr<TaskState>& s);
    void Finish(TaskState& s);
    std::unique_ptr<GameObject> DetachFromOwner(GameObject& go);
    void MarkPending(GameObject& go);
    void RunStarts();
    void RunList(int which);
    void CompactLists();
    void RunTasks();
    void RunInvokes();
    void EndOfFrame();
    void FlushDestroyQueue();
    void RunSceneOperations();
    void BuildScene(const std::string& name, LoadSceneMode mode);
    void UnloadScene(SceneData& s);
    void DestroyTree(GameObject& go);
    void EndComponent(Component& c);
    void ReleaseObject(GameObject& go);
    void Quit();
    void Teardown();

    std::shared_ptr<Clock> clock_;
    std::shared_ptr<RandomSource> random_;
    std::unordered_map<std::type_index, std::unique_ptr<Service>> services_;
    std::vector<Service*> serviceOrder_;

    std::vector<Component*> lists_[3];  // Update, FixedUpdate, LateUpdate
    bool listsDirty_ = false;
    std::vector<Component*> pendingStart_;
    std::vector<std::shared_ptr<TaskState>> tasks_;
    std::vector<Invocation> invokes_;
    std::vector<std::pair<Object*, std::shared_ptr<LifeFlag>>> destroyQueue_;
    std::vector<DelayedDestroy> delayedDestroys_;
    std::vector<PendingScene> pendingScenes_;
    std::unique_ptr<SceneData> kept_;
    int nextSceneHandle_ = 1;
    int buildDepth_ = 0;
    std::vector<SceneData*> buildTargets_;
    bool inFrame_ = false;
    bool tearingDown_ = false;
    Runtime* previous_ = nullptr;
};

}  // namespace engine
