#include "engine/core/runtime.h"

#include <algorithm>
#include <cstdlib>
#include <exception>
#include <random>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"

namespace engine {
namespace {

Runtime* g_current = nullptr;

std::string DefaultPersistentPath() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) {
        return std::string(xdg) + "/zor-client";
    }
    if (const char* home = std::getenv("HOME"); home && *home) {
        return std::string(home) + "/.local/share/zor-client";
    }
    return "persistent";
}

// Runs one callback of game code; a failure is logged and the loop goes on.
template <typename Fn>
void Guarded(const char* what, Fn&& fn) {
    try {
        fn();
    } catch (const std::exception& e) {
        Log::Error("{} failed: {}", what, e.what());
    } catch (...) {
        Log::Error("{} failed with an unknown error", what);
    }
}

}  // namespace

Runtime::Runtime(std::shared_ptr<Clock> clock)
    : clock_(std::move(clock)),
      random_(Random::CreateSource(std::random_device{}())),
      kept_(std::make_unique<SceneData>()) {
    previous_ = g_current;
    g_current = this;
    timeState.startReal = timeState.lastReal = clock_->Now();
    kept_->handle = nextSceneHandle_++;
    kept_->name = "DontDestroyOnLoad";
    kept_->loaded = true;
    kept_->keptAcrossLoads = true;
    app.persistentDataPath = DefaultPersistentPath();
}

Runtime::~Runtime() {
    Teardown();
    if (g_current == this)
        g_current = previous_;
}

Runtime& Runtime::Current() {
    if (!g_current) {
        // Lives for the rest of the process; reachable through g_current.
        new Runtime();
    }
    return *g_current;
}

bool Runtime::HasCurrent() {
    return g_current != nullptr;
}

void Runtime::Teardown() {
    tearingDown_ = true;
    for (auto& s : tasks_) {
        if (s)
            StopTask(s);
    }
    tasks_.clear();
    invokes_.clear();
    while (!scenes.empty())
        UnloadScene(*scenes.back());
    std::vector<GameObject*> kept;
    for (auto& r : kept_->roots)
        kept.push_back(r.get());
    std::vector<std::shared_ptr<LifeFlag>> lives;
    for (auto* g : kept)
        lives.push_back(g->lifeFlag());
    for (std::size_t i = 0; i < kept.size(); ++i) {
        if (lives[i]->alive)
            DestroyNow(*kept[i]);
    }
    for (auto& s : tasks_) {
        if (s)
            StopTask(s);
    }
    tasks_.clear();
    services_.clear();
    serviceOrder_.clear();
}

// ---------------------------------------------------------------- frame

void Runtime::Frame() {
    if (inFrame_) {
        Log::Error("A frame was started inside a frame");
        return;
    }
    if (app.quitting)
        return;
    inFrame_ = true;
    AdvanceTime();
    RunStarts();
    auto& ts = timeState;
    while (ts.fixedDeltaTime > 0 && ts.fixedTime + ts.fixedDeltaTime <= ts.time + 1e-6) {
        ts.fixedTime += ts.fixedDeltaTime;
        ts.inFixed = true;
        RunStarts();
        RunList(1);
        if (physicsHook)
            Guarded("Physics step", physicsHook);
        RunServices(&Service::FixedStep, "Service fixed step");
        ts.inFixed = false;
    }
    if (inputHook)
        Guarded("Input", inputHook);
    RunServices(&Service::BeforeUpdate, "Service input");
    RunList(0);
    RunServices(&Service::Poll, "Service poll");
    RunInvokes();
    RunTasks();
    RunList(2);
    RunServices(&Service::BeforeDraw, "Service late");
    if (drawHook)
        Guarded("Draw", drawHook);
    EndOfFrame();
    inFrame_ = false;
    if (app.quitRequested && !app.quitting)
        Quit();
}

void Runtime::RunServices(void (Service::*stage)(), const char* what) {
    // Indexed: a stage may make a new service.
    for (std::size_t i = 0; i < serviceOrder_.size(); ++i) {
        Service* s = serviceOrder_[i];
        Guarded(what, [s, stage] { (s->*stage)(); });
    }
}

void Runtime::AdvanceTime() {
    auto& ts = timeState;
    double now = clock_->Now();
    double unscaled = std::max(0.0, now - ts.lastReal);
    ts.lastReal = now;
    ts.real = now - ts.startReal;
    double clamped = std::min(unscaled, static_cast<double>(ts.maximumDeltaTime));
    double scaled = clamped * ts.timeScale;
    ts.time += scaled;
    ts.deltaTime = static_cast<float>(scaled);
    ts.unscaledDeltaTime = static_cast<float>(unscaled);
    ++ts.frameCount;
}

void Runtime::RunStarts() {
    for (std::size_t i = 0; i < pendingStart_.size(); ++i) {
        Component* c = pendingStart_[i];
        if (!c)
            continue;
        pendingStart_[i] = nullptr;
        c->inPendingStart_ = false;
        if (c->started_ || !c->enableCalled_ || c->pendingDestroy_)
            continue;
        c->started_ = true;
        Guarded("Start", [c] { c->Start(); });
    }
    pendingStart_.clear();
}

void Runtime::RunList(int which) {
    auto& list = lists_[which];
    for (std::size_t i = 0; i < list.size(); ++i) {
        Component* c = list[i];
        if (!c || !c->started_ || c->pendingDestroy_)
            continue;
        try {
            switch (which) {
                case 0:
                    c->Update();
                    break;
                case 1:
                    c->FixedUpdate();
                    break;
                default:
                    c->LateUpdate();
                    break;
            }
        } catch (const std::exception& e) {
            Log::Error("{} of {} failed: {}",
                       which == 0   ? "Update"
                       : which == 1 ? "FixedUpdate"
                                    : "LateUpdate",
                       c->name(), e.what());
        } catch (...) {
            Log::Error("A callback of {} failed with an unknown error", c->name());
        }
    }
}

void Runtime::CompactLists() {
    if (!listsDirty_)
        return;
    listsDirty_ = false;
    for (int k = 0; k < 3; ++k) {
        auto& list = lists_[k];
        list.erase(std::remove(list.begin(), list.end(), nullptr), list.end());
        for (std::size_t i = 0; i < list.size(); ++i)
            list[i]->listIndex_[k] = static_cast<int>(i);
    }
}

void Runtime::EndOfFrame() {
    double now = timeState.time;
    for (std::size_t i = 0; i < delayedDestroys_.size();) {
        auto& d = delayedDestroys_[i];
        if (!d.life->alive) {
            delayedDestroys_.erase(delayedDestroys_.begin() + static_cast<std::ptrdiff_t>(i));
        } else if (d.due <= now) {
            Object* obj = d.obj;
            delayedDestroys_.erase(delayedDestroys_.begin() + static_cast<std::ptrdiff_t>(i));
            RequestDestroy(*obj, 0);
        } else {
            ++i;
        }
    }
    FlushDestroyQueue();
    RunSceneOperations();
    FlushDestroyQueue();
    CompactLists();
    tasks_.erase(std::remove_if(tasks_.begin(), tasks_.end(),
                                [](const auto& s) { return !s || s->finished; }),
                 tasks_.end());
}

void Runtime::FlushDestroyQueue() {
    while (!destroyQueue_.empty()) {
        auto queue = std::move(destroyQueue_);
        destroyQueue_.clear();
        for (auto& [obj, life] : queue) {
            if (life->alive)
                DestroyNow(*obj);
        }
    }
}

void Runtime::Quit() {
    app.quitting = true;
    ForEachObject(
        [](GameObject& go) {
            for (std::size_t i = 0; i < go.components_.size(); ++i) {
                Component* c = go.components_[i].get();
                if (c->awoken_ && !c->destroyCalled_) {
                    Guarded("OnApplicationQuit", [c] { c->OnApplicationQuit(); });
                }
            }
        },
        false);
    for (auto& fn : onQuit)
        Guarded("Quit", fn);
}

// ---------------------------------------------------------------- objects

SceneData* Runtime::TargetSceneForNewObject() {
    if (!buildTargets_.empty())
        return buildTargets_.back();
    if (!activeScene) {
        auto s = std::make_unique<SceneData>();
        s->handle = nextSceneHandle_++;
        s->name = "Untitled";
        s->loaded = true;
        activeScene = s.get();
        scenes.push_back(std::move(s));
    }
    return activeScene;
}

void Runtime::OnComponentAttached(Component& c) {
    GameObject& go = *c.gameObject_;
    if (awakeSuspended() || !go.activeInHierarchy())
        return;
    c.awoken_ = true;
    Guarded("Awake", [&c] { c.Awake(); });
    if (c.enabled_ && !c.enableCalled_ && !c.destroyCalled_ && go.activeInHierarchy()) {
        EnableComponent(c);
    }
}

void Runtime::Activate(GameObject& go) {
    if (awakeSuspended())
        return;
    for (std::size_t i = 0; i < go.components_.size(); ++i) {
        Component* c = go.components_[i].get();
        if (c->destroyCalled_)
            continue;
        if (!c->awoken_) {
            c->awoken_ = true;
            Guarded("Awake", [c] { c->Awake(); });
        }
        if (c->enabled_ && !c->enableCalled_ && !c->destroyCalled_ && go.activeInHierarchy()) {
            EnableComponent(*c);
        }
    }
    for (std::size_t i = 0; i < go.children_.size(); ++i) {
        GameObject* child = go.children_[i].get();
        if (child->activeSelf_ && go.activeInHierarchy())
            Activate(*child);
    }
}

void Runtime::Deactivate(GameObject& go) {
    for (std::size_t i = 0; i < go.components_.size(); ++i) {
        Component* c = go.components_[i].get();
        DisableComponent(*c);
        if (c->taskCount_ > 0)
            StopTasksOf(*c);
    }
    for (std::size_t i = 0; i < go.children_.size(); ++i) {
        GameObject* child = go.children_[i].get();
        if (child->activeSelf_)
            Deactivate(*child);
    }
}

void Runtime::EnableComponent(Component& c) {
    if (c.enableCalled_)
        return;
    c.enableCalled_ = true;
    for (int k = 0; k < 3; ++k) {
        if (c.callbacks_ & (1 << k)) {
            c.listIndex_[k] = static_cast<int>(lists_[k].size());
            lists_[k].push_back(&c);
        }
    }
    if (!c.started_ && !c.inPendingStart_) {
        c.inPendingStart_ = true;
        pendingStart_.push_back(&c);
    }
    Guarded("OnEnable", [&c] { c.OnEnable(); });
}

void Runtime::DisableComponent(Component& c) {
    if (!c.enableCalled_)
        return;
    c.enableCalled_ = false;
    for (int k = 0; k < 3; ++k) {
        if (c.listIndex_[k] >= 0) {
            lists_[k][static_cast<std::size_t>(c.listIndex_[k])] = nullptr;
            c.listIndex_[k] = -1;
            listsDirty_ = true;
        }
    }
    Guarded("OnDisable", [&c] { c.OnDisable(); });
}

void Runtime::MarkPending(GameObject& go) {
    go.pendingDestroy_ = true;
    for (auto& c : go.components_)
        c->pendingDestroy_ = true;
    for (auto& child : go.children_)
        MarkPending(*child);
}

void Runtime::SetScene(GameObject& go, SceneData* s) {
    go.scene_ = s;
    for (auto& child : go.children_)
        SetScene(*child, s);
}

void Runtime::RequestDestroy(Object& obj, float delay) {
    if (!obj.isAlive())
        return;
    if (delay > 0) {
        delayedDestroys_.push_back({&obj, obj.lifeFlag(), timeState.time + delay});
        return;
    }
    if (obj.pendingDestroy_)
        return;
    if (auto* go = dynamic_cast<GameObject*>(&obj)) {
        MarkPending(*go);
    } else if (dynamic_cast<Transform*>(&obj)) {
        Log::Error("Destroying a Transform is not permitted; destroy its game object instead");
        return;
    } else {
        obj.pendingDestroy_ = true;
    }
    destroyQueue_.emplace_back(&obj, obj.lifeFlag());
}

void Runtime::EndComponent(Component& c) {
    if (c.awoken_ && !c.destroyCalled_) {
        c.destroyCalled_ = true;
        Guarded("OnDestroy", [&c] { c.OnDestroy(); });
    }
    c.destroyCalled_ = true;
    if (c.taskCount_ > 0)
        StopTasksOf(c);
    if (c.invokeCount_ > 0)
        CancelInvokes(c, nullptr);
    if (c.inPendingStart_) {
        std::replace(pendingStart_.begin(), pendingStart_.end(), &c,
                     static_cast<Component*>(nullptr));
        c.inPendingStart_ = false;
    }
    c.MarkDead();
}

void Runtime::DestroyTree(GameObject& go) {
    for (std::size_t i = 0; i < go.components_.size(); ++i)
        EndComponent(*go.components_[i]);
    for (std::size_t i = 0; i < go.children_.size(); ++i)
        DestroyTree(*go.children_[i]);
    go.MarkDead();
}

std::unique_ptr<GameObject> Runtime::DetachFromOwner(GameObject& go) {
    auto& owners = go.parent_ ? go.parent_->children_ : go.scene_->roots;
    auto it = std::find_if(owners.begin(), owners.end(), [&](auto& p) { return p.get() == &go; });
    if (it == owners.end())
        return nullptr;
    std::unique_ptr<GameObject> self = std::move(*it);
    owners.erase(it);
    return self;
}

void Runtime::DestroyNow(Object& obj) {
    if (!obj.isAlive())
        return;
    if (auto* go = dynamic_cast<GameObject*>(&obj)) {
        if (go->activeInHierarchy())
            Deactivate(*go);
        DestroyTree(*go);
        auto self = DetachFromOwner(*go);
        // `self` frees the object, its components and children here.
        return;
    }
    auto* c = dynamic_cast<Component*>(&obj);
    if (!c || dynamic_cast<Transform*>(c))
        return;
    DisableComponent(*c);
    EndComponent(*c);
    auto& comps = c->gameObject_->components_;
    auto it = std::find_if(comps.begin(), comps.end(), [&](auto& p) { return p.get() == c; });
    if (it != comps.end())
        comps.erase(it);
}

void Runtime::KeepAcrossLoads(GameObject& target) {
    GameObject* root = &target;
    while (root->parent_)
        root = root->parent_;
    if (root->scene_ == kept_.get())
        return;
    auto self = DetachFromOwner(*root);
    if (!self)
        return;
    kept_->roots.push_back(std::move(self));
    SetScene(*root, kept_.get());
}

GameObject* Runtime::InstantiateTemplate(const ObjectTemplate& t, Transform* parent, bool place,
                                         Vector3 position, Quaternion rotation) {
    ++buildDepth_;
    GameObject* go = nullptr;
    try {
        go = GameObject::Create(t.name() + "(Clone)", parent);
        t.Build(*go);
    } catch (const std::exception& e) {
        Log::Error("Template {} failed to build: {}", t.name(), e.what());
    }
    if (go && place)
        go->transform().SetPositionAndRotation(position, rotation);
    --buildDepth_;
    if (go && !awakeSuspended() && go->activeInHierarchy())
        Activate(*go);
    return go;
}

void Runtime::ForEachObject(const std::function<void(GameObject&)>& fn, bool includeInactive) {
    std::vector<GameObject*> all;
    auto collect = [&](auto&& self, GameObject& go) -> void {
        if (!includeInactive && !go.activeSelf_)
            return;
        all.push_back(&go);
        for (auto& c : go.children_)
            self(self, *c);
    };
    for (auto& s : scenes) {
        for (auto& r : s->roots)
            collect(collect, *r);
    }
    for (auto& r : kept_->roots)
        collect(collect, *r);
    std::vector<std::shared_ptr<LifeFlag>> lives;
    lives.reserve(all.size());
    for (auto* g : all)
        lives.push_back(g->lifeFlag());
    for (std::size_t i = 0; i < all.size(); ++i) {
        if (lives[i]->alive)
            fn(*all[i]);
    }
}

// ---------------------------------------------------------------- tasks

TaskHandle Runtime::StartTask(Component& owner, Task task) {
    if (!task.valid())
        return {};
    if (owner.destroyCalled_ || !owner.gameObject_->activeInHierarchy()) {
        Log::Warning("A task could not be started because the game object '{}' is inactive",
                     owner.name());
        return {};
    }
    auto s = std::make_shared<TaskState>();
    s->root = std::move(task);
    s->owner = &owner;
    s->ownerLife = owner.lifeFlag();
    s->current = s->root.handle();
    s->root.handle().promise().state = s.get();
    s->wait.frame = timeState.frameCount;
    ++owner.taskCount_;
    tasks_.push_back(s);
    Resume(s);
    return TaskHandle(s);
}

void Runtime::Resume(const std::shared_ptr<TaskState>& s) {
    s->running = true;
    s->current.resume();
    s->running = false;
    if (s->root.handle().done() || s->failed || s->stopped)
        Finish(*s);
}

void Runtime::Finish(TaskState& s) {
    if (s.finished)
        return;
    s.finished = true;
    if (s.ownerLife->alive)
        --s.owner->taskCount_;
    // Destroying the frames runs the destructors of the task's locals.
    Task dead = std::move(s.root);
    s.current = {};
}

void Runtime::StopTask(const std::shared_ptr<TaskState>& s) {
    if (!s || s->finished)
        return;
    s->stopped = true;
    if (s->running)
        return;  // it ends when it next suspends
    Finish(*s);
}

void Runtime::StopTasksOf(const Component& owner) {
    for (std::size_t i = 0; i < tasks_.size(); ++i) {
        auto s = tasks_[i];
        if (s && s->owner == &owner && !s->finished)
            StopTask(s);
    }
}

void Runtime::RunTasks() {
    auto& ts = timeState;
    std::size_t n = tasks_.size();
    for (std::size_t i = 0; i < n; ++i) {
        auto s = tasks_[i];
        if (!s || s->finished)
            continue;
        if (!s->ownerLife->alive) {
            StopTask(s);
            continue;
        }
        if (s->wait.frame >= ts.frameCount)
            continue;
        bool ready = false;
        try {
            switch (s->wait.kind) {
                case TaskWait::Kind::NextFrame:
                    ready = true;
                    break;
                case TaskWait::Kind::GameTime:
                    ready = ts.time >= s->wait.until;
                    break;
                case TaskWait::Kind::RealTime:
                    ready = ts.real >= s->wait.until;
                    break;
                case TaskWait::Kind::Until:
                    ready = s->wait.condition();
                    break;
                case TaskWait::Kind::While:
                    ready = !s->wait.condition();
                    break;
            }
        } catch (const std::exception& e) {
            Log::Error("A task's wait condition failed: {}", e.what());
            StopTask(s);
            continue;
        }
        if (ready)
            Resume(s);
    }
}

void Runtime::AddInvoke(Component& owner, std::string name, double due, std::function<void()> op) {
    ++owner.invokeCount_;
    invokes_.push_back({&owner, owner.lifeFlag(), std::move(name), due, std::move(op)});
}

void Runtime::CancelInvokes(const Component& owner, const std::string* name) {
    for (std::size_t i = 0; i < invokes_.size();) {
        auto& v = invokes_[i];
        if (v.owner == &owner && (!name || v.name == *name)) {
            if (v.ownerLife->alive)
                --v.owner->invokeCount_;
            invokes_.erase(invokes_.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            ++i;
        }
    }
}

bool Runtime::IsInvoking(const Component& owner, const std::string* name) const {
    return std::any_of(invokes_.begin(), invokes_.end(), [&](const Invocation& v) {
        return v.owner == &owner && v.ownerLife->alive && (!name || v.name == *name);
    });
}

void Runtime::RunInvokes() {
    double now = timeState.time;
    std::vector<Invocation> due;
    for (std::size_t i = 0; i < invokes_.size();) {
        auto& v = invokes_[i];
        if (!v.ownerLife->alive || v.due <= now) {
            if (v.ownerLife->alive) {
                --v.owner->invokeCount_;
                due.push_back(std::move(v));
            }
            invokes_.erase(invokes_.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            ++i;
        }
    }
    std::stable_sort(due.begin(), due.end(),
                     [](const Invocation& a, const Invocation& b) { return a.due < b.due; });
    for (auto& v : due) {
        if (!v.ownerLife->alive)
            continue;
        try {
            v.op();
        } catch (const std::exception& e) {
            Log::Error("Delayed call {} of {} failed: {}", v.name, v.owner->name(), e.what());
        }
    }
}

// ---------------------------------------------------------------- scenes

SceneData* Runtime::FindScene(int handle) const {
    if (handle == 0)
        return nullptr;
    if (kept_ && kept_->handle == handle)
        return kept_.get();
    for (auto& s : scenes) {
        if (s->handle == handle)
            return s.get();
    }
    return nullptr;
}

void Runtime::QueueLoad(std::string name, LoadSceneMode mode,
                        std::shared_ptr<AsyncOperation::State> op, bool sync) {
    if (sync && !inFrame_) {
        // Same order as at the end of a frame: pending destruction first.
        FlushDestroyQueue();
        BuildScene(name, mode);
        op->progress = 1;
        op->isDone = true;
        return;
    }
    PendingScene p;
    p.name = std::move(name);
    p.mode = mode;
    p.op = std::move(op);
    p.framesLeft = sync ? 0 : std::max(1, loadFrames);
    pendingScenes_.push_back(std::move(p));
}

void Runtime::QueueUnload(int handle, std::shared_ptr<AsyncOperation::State> op) {
    PendingScene p;
    p.unload = true;
    p.handle = handle;
    p.op = std::move(op);
    pendingScenes_.push_back(std::move(p));
}

void Runtime::RunSceneOperations() {
    if (pendingScenes_.empty())
        return;
    auto ops = std::move(pendingScenes_);
    pendingScenes_.clear();
    std::vector<std::shared_ptr<AsyncOperation::State>> done;
    for (auto& p : ops) {
        if (p.unload) {
            if (SceneData* s = FindScene(p.handle); s && !s->keptAcrossLoads)
                UnloadScene(*s);
            p.op->progress = 1;
            p.op->isDone = true;
            done.push_back(p.op);
            continue;
        }
        if (--p.framesLeft > 0) {
            int total = std::max(1, loadFrames);
            p.op->progress =
                0.9f * static_cast<float>(total - p.framesLeft) / static_cast<float>(total);
            pendingScenes_.push_back(std::move(p));
            continue;
        }
        BuildScene(p.name, p.mode);
        p.op->progress = 1;
        p.op->isDone = true;
        done.push_back(p.op);
    }
    for (auto& op : done) {
        auto callbacks = std::move(op->completed);
        op->completed.clear();
        for (auto& fn : callbacks)
            Guarded("Scene operation completion", fn);
    }
}

void Runtime::BuildScene(const std::string& name, LoadSceneMode mode) {
    auto it = sceneBuilders.find(name);
    if (it == sceneBuilders.end()) {
        Log::Error("Scene '{}' couldn't be loaded because it is not in the build list", name);
        return;
    }
    if (mode == LoadSceneMode::Single) {
        while (!scenes.empty())
            UnloadScene(*scenes.back());
        activeScene = nullptr;
    }
    auto sd = std::make_unique<SceneData>();
    sd->handle = nextSceneHandle_++;
    sd->name = name;
    auto b = std::find(buildList.begin(), buildList.end(), name);
    sd->buildIndex = b == buildList.end() ? -1 : static_cast<int>(b - buildList.begin());
    sd->loaded = true;
    SceneData* raw = sd.get();
    scenes.push_back(std::move(sd));
    if (!activeScene)
        activeScene = raw;
    auto builder = it->second;
    buildTargets_.push_back(raw);
    ++buildDepth_;
    try {
        builder(Scene(raw->handle));
    } catch (const std::exception& e) {
        Log::Error("Scene '{}' failed to build: {}", name, e.what());
    }
    --buildDepth_;
    buildTargets_.pop_back();
    if (awakeSuspended())
        return;
    std::vector<GameObject*> roots;
    for (auto& r : raw->roots)
        roots.push_back(r.get());
    for (auto* r : roots) {
        if (r->isAlive() && r->activeSelf_)
            Activate(*r);
    }
}

void Runtime::UnloadScene(SceneData& s) {
    // Callbacks first for every object, then the whole scene is freed at once.
    for (std::size_t i = 0; i < s.roots.size(); ++i) {
        GameObject* r = s.roots[i].get();
        if (!r->isAlive())
            continue;
        if (r->activeInHierarchy())
            Deactivate(*r);
        DestroyTree(*r);
    }
    auto freed = std::move(s.roots);
    s.roots.clear();
    s.loaded = false;
    auto it = std::find_if(scenes.begin(), scenes.end(), [&](auto& p) { return p.get() == &s; });
    if (it == scenes.end())
        return;
    bool wasActive = activeScene == &s;
    auto hold = std::move(*it);
    scenes.erase(it);
    if (wasActive)
        activeScene = scenes.empty() ? nullptr : scenes.front().get();
}

}  // namespace engine
