/*
 * Lays out the widget trees, finds what lies under each pointer and sends UI events to it. A frame
 * starts in BeforeUpdate: the layout is rebuilt into a hit list and a draw list, then touches or
 * the mouse are processed against the hits, then the keyboard acts on the selected object. Events
 * go through Execute, which calls the handlers on one object, or through ExecuteHierarchy, which
 * first climbs to the nearest object that handles the event. Press, drag and hover state is kept
 * per pointer between frames.
 */
#include "engine/ui/event_system.h"

#include <algorithm>
#include <exception>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/content_size_fitter.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_behaviour.h"

namespace engine {

namespace {

// Rectangles that do not overlap give a width or height of 0, not a negative one.
Rect Intersect(const Rect& a, const Rect& b) {
    float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    float x1 = std::min(a.x + a.width, b.x + b.width);
    float y1 = std::min(a.y + a.height, b.y + b.height);
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

// Reaches from -1e30 to 1e30 on both axes, so intersecting a widget's rectangle with it gives that
// rectangle back.
constexpr Rect kNoClip{-1e30f, -1e30f, 2e30f, 2e30f};

// Applies the same test as Execute, so an object picked by GetEventHandler has a handler to run.
bool HandlesOn(const GameObject& go, EventTriggerType type) {
    for (auto& c : go.components()) {
        auto* b = dynamic_cast<UIBehaviour*>(c.get());
        if (b && b->isActiveAndEnabled() && b->HandlesEvent(type))
            return true;
    }
    return false;
}

}  // namespace

// One pass over the widget trees: sizes and places every rectangle and collects what is drawn
// and hit, in drawing order.
struct LayoutWalk {
    // What a widget hands down to its children. It is passed by value, so a change made for one
    // subtree does not reach its siblings.
    struct State {
        RectGeometry geometry;
        Vector2 localSize;
        Rect clip = kNoClip;
        float alpha = 1;
        int sortingOrder = 0;
        bool blocks = true;
        bool world = false;
    };

    EventSystem& es;
    // One counter for the whole pass, across all roots, so no two drawn graphics share a depth.
    int depth = 0;

    void Visit(GameObject& go, State st, bool root) {
        if (!go.activeSelf())
            return;
        // An object without a rect transform adds nothing itself, but its children are still
        // visited with the state it was given.
        if (RectTransform* rt = FindRectTransform(go)) {
            Canvas* canvas = rt->canvas();
            if (canvas && !canvas->enabled())
                return;
            if (root) {
                st.geometry = canvas->RootGeometry();
                st.localSize = canvas->RootLocalSize();
            } else {
                if (canvas && canvas->overrideSorting)
                    st.sortingOrder = canvas->sortingOrder;
                // Runs before the geometry is worked out because it changes the size delta. At
                // this point localSize is still the parent's, which is what Fit expects.
                if (auto* f = rt->sizeFitter(); f && f->enabled())
                    f->Fit(st.localSize);
                // Both lines need the parent's local size, so it is replaced by the widget's own
                // size last.
                st.geometry = rt->ChildGeometry(st.geometry, st.localSize);
                st.localSize = rt->LocalSizeIn(st.localSize);
            }
            rt->SetLastLayout(st.geometry.screen, st.localSize);
            if (auto* g = rt->canvasGroup(); g && g->enabled()) {
                // Group alphas multiply down the tree: 0.5 inside 0.5 gives 0.25, or 0.5 if the
                // inner group ignores its parents. Blocking works likewise: one group that does
                // not block frees its whole subtree, unless a group below ignores its parents.
                st.alpha = g->ignoreParentGroups ? g->alpha : st.alpha * g->alpha;
                st.blocks = (g->ignoreParentGroups || st.blocks) && g->blocksRaycasts;
            }
            // Nested masks narrow each other. The clip is set before the graphic is recorded, so a
            // mask also clips a graphic on its own object.
            if (auto* m = rt->mask(); m && m->enabled())
                st.clip = Intersect(st.clip, st.geometry.screen);
            if (auto* gr = rt->graphic(); gr && gr->enabled()) {
                es.draws_.push_back({gr, st.geometry.screen, st.clip, st.alpha * gr->color.a,
                                     st.sortingOrder, depth});
                // The hit area is the visible part only, so content scrolled out of a viewport
                // takes no hits. Graphics on world-space canvases are drawn but not hit.
                if (gr->raycastTarget && st.blocks && !st.world)
                    es.hits_.push_back(
                        {&go, Intersect(st.geometry.screen, st.clip), st.sortingOrder, depth});
                ++depth;
            }
            // Comes before the visit to the children, so what it sets on them counts in this same
            // pass.
            if (auto* l = rt->layoutGroup(); l && l->enabled())
                l->Arrange(st.localSize);
        }
        for (std::size_t i = 0; i < go.childCount(); ++i)
            Visit(*go.GetChild(i), st, false);
    }
};

EventSystem::EventSystem() : input_(Runtime::Current().GetService<InputState>()) {}

void EventSystem::RegisterCanvas(Canvas& c) {
    // Registering twice keeps a single entry; otherwise a root canvas would be laid out and drawn
    // twice.
    if (std::find(canvases_.begin(), canvases_.end(), &c) == canvases_.end())
        canvases_.push_back(&c);
}

void EventSystem::UnregisterCanvas(Canvas& c) {
    std::erase(canvases_, &c);
}

void EventSystem::RegisterSelectable(Selectable& s) {
    if (std::find(selectables_.begin(), selectables_.end(), &s) == selectables_.end())
        selectables_.push_back(&s);
}

void EventSystem::UnregisterSelectable(Selectable& s) {
    std::erase(selectables_, &s);
}

// Lets queries come at any time in the frame: the first one in a frame not yet laid out pays for
// the rebuild, later ones reuse it.
void EventSystem::EnsureLayout() {
    // Fixed steps run before this frame's layout; what the last frame found may be gone.
    if (layoutFrame_ != Time::frameCount())
        RebuildLayout();
}

void EventSystem::RebuildLayout() {
    layoutFrame_ = Time::frameCount();
    hits_.clear();
    draws_.clear();
    std::vector<Canvas*> roots;
    // Only active roots start a walk; nested canvases are reached from their root.
    for (Canvas* c : canvases_) {
        if (c->isRootCanvas() && c->gameObject().activeInHierarchy())
            roots.push_back(c);
    }
    // Stable, so canvases with equal order stay in the order they were registered.
    std::stable_sort(roots.begin(), roots.end(),
                     [](Canvas* a, Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    LayoutWalk walk{*this};
    for (Canvas* c : roots) {
        LayoutWalk::State st;
        st.sortingOrder = c->sortingOrder;
        st.world = c->renderMode == RenderMode::WorldSpace;
        walk.Visit(c->gameObject(), st, true);
    }
    // Nested canvases with their own order; depth keeps tree order within an order.
    auto bySort = [](const auto& a, const auto& b) {
        return a.sortingOrder != b.sortingOrder ? a.sortingOrder < b.sortingOrder
                                                : a.depth < b.depth;
    };
    // Roots are walked in ascending order, so the list is already sorted unless a nested canvas
    // overrides its order. Depths are unique, which leaves no ties for the unstable sort to
    // shuffle.
    if (!std::is_sorted(hits_.begin(), hits_.end(), bySort))
        std::sort(hits_.begin(), hits_.end(), bySort);
    if (!std::is_sorted(draws_.begin(), draws_.end(), bySort))
        std::sort(draws_.begin(), draws_.end(), bySort);
}

std::vector<RaycastResult> EventSystem::RaycastAll(Vector2 p) {
    EnsureLayout();
    std::vector<RaycastResult> out;
    // The list runs from back to front, so reading it in reverse puts the topmost widget first;
    // ProcessPointer relies on that.
    for (auto it = hits_.rbegin(); it != hits_.rend(); ++it) {
        if (it->rect.Contains(p))
            out.push_back({it->go, p, it->sortingOrder, it->depth});
    }
    return out;
}

bool EventSystem::IsPointerOverGameObject() {
    return IsPointerOverGameObject(-1);
}

bool EventSystem::IsPointerOverGameObject(int pointerId) {
    // Negative ids all mean the mouse position. A finger id that is not touching now gives false.
    Vector2 p = input_.mousePosition();
    if (pointerId >= 0) {
        auto& t = input_.touches();
        auto it = std::find_if(t.begin(), t.end(),
                               [&](const Touch& x) { return x.fingerId == pointerId; });
        if (it == t.end())
            return false;
        p = it->position;
    }
    EnsureLayout();
    for (auto it = hits_.rbegin(); it != hits_.rend(); ++it) {
        if (it->rect.Contains(p))
            return true;
    }
    return false;
}

// Null for a pointer that is not tracked; a finger's entry goes away once its release has been
// processed.
const PointerEventData* EventSystem::pointerData(int pointerId) const {
    auto it = pointers_.find(pointerId);
    return it == pointers_.end() ? nullptr : &it->second.data;
}

bool EventSystem::Execute(GameObject* go, EventTriggerType type, BaseEventData& data) {
    if (!go)
        return false;
    // Gathered before any call, because a handler may add or remove components while it runs. The
    // Refs are tested again before dispatch, so a handler that an earlier one destroyed or
    // disabled is skipped.
    std::vector<Ref<UIBehaviour>> handlers;
    for (auto& c : go->components()) {
        auto* b = dynamic_cast<UIBehaviour*>(c.get());
        if (b && b->isActiveAndEnabled() && b->HandlesEvent(type))
            handlers.emplace_back(b);
    }
    for (auto& h : handlers) {
        if (!h || !h->isActiveAndEnabled())
            continue;
        // A throwing handler is logged and the remaining ones still get the event.
        try {
            h->Dispatch(type, data);
        } catch (const std::exception& e) {
            Log::Error("UI event on {} failed: {}", go->name(), e.what());
        }
    }
    // True when there was a handler to call, even if it was skipped or threw.
    return !handlers.empty();
}

GameObject* EventSystem::GetEventHandler(GameObject* go, EventTriggerType type) {
    for (GameObject* o = go; o; o = o->parent()) {
        if (HandlesOn(*o, type))
            return o;
    }
    return nullptr;
}

// Returns the object that handled the event, which may be an ancestor of `go`, or null if there
// was none.
GameObject* EventSystem::ExecuteHierarchy(GameObject* go, EventTriggerType type,
                                          BaseEventData& data) {
    GameObject* h = GetEventHandler(go, type);
    if (h)
        Execute(h, type, data);
    return h;
}

void EventSystem::SetSelectedGameObject(GameObject* go) {
    // A Select or Deselect handler that tries to change the selection lands here and is refused,
    // so the two events cannot nest.
    if (selecting_) {
        Log::Error("Attempting to select while already selecting an object.");
        return;
    }
    if (selected_.get() == go)
        return;
    selecting_ = true;
    BaseEventData data;
    GameObject* old = selected_.get();
    // Stored before the events go out, so a Deselect handler already sees the new selection.
    selected_ = go;
    if (old)
        Execute(old, EventTriggerType::Deselect, data);
    if (go)
        Execute(go, EventTriggerType::Select, data);
    selecting_ = false;
}

// Moves a pointer's hover from the object it last entered to `newEnter`, where null means it is
// over nothing. Ancestors count as hovered too, and p.hovered lists the objects that still owe an
// exit.
void EventSystem::HandleExitAndEnter(Pointer& p, GameObject* newEnter) {
    auto& d = p.data;
    // Without an old or a new object there is no common ancestor to stop at, so everything hovered
    // gets its exit.
    if (!newEnter || !d.pointerEnter) {
        // Deepest first: up from the object entered, then any left over.
        auto hovered = std::move(p.hovered);
        p.hovered.clear();
        for (GameObject* t = d.pointerEnter.get(); t; t = t->parent()) {
            auto it = std::find_if(hovered.begin(), hovered.end(),
                                   [t](const Ref<GameObject>& h) { return h.get() == t; });
            if (it == hovered.end())
                continue;
            hovered.erase(it);
            Execute(t, EventTriggerType::PointerExit, d);
        }
        for (auto& h : hovered)
            Execute(h.get(), EventTriggerType::PointerExit, d);
        if (!newEnter) {
            d.pointerEnter = nullptr;
            return;
        }
    }
    if (d.pointerEnter.get() == newEnter)
        return;
    // Exits up to the common ancestor, enters below it.
    GameObject* common = nullptr;
    // Finds the nearest object that holds both. Going from A/B/C to A/D, C and B are exited and D
    // is entered, while A gets no event because the pointer stays inside it.
    for (GameObject* a = d.pointerEnter.get(); a && !common; a = a->parent()) {
        for (GameObject* b = newEnter; b; b = b->parent()) {
            if (a == b) {
                common = a;
                break;
            }
        }
    }
    for (GameObject* t = d.pointerEnter.get(); t && t != common; t = t->parent()) {
        Execute(t, EventTriggerType::PointerExit, d);
        std::erase_if(p.hovered, [t](const Ref<GameObject>& h) { return h.get() == t || !h; });
    }
    // Changed between the exits and the enters, so each handler sees the object that matches its
    // event.
    d.pointerEnter = newEnter;
    // The path is collected before sending, so an enter handler that moves objects in the tree
    // does not alter it. Enters go from the deepest object upward.
    std::vector<GameObject*> chain;
    for (GameObject* t = newEnter; t && t != common; t = t->parent())
        chain.push_back(t);
    for (GameObject* t : chain) {
        Execute(t, EventTriggerType::PointerEnter, d);
        p.hovered.emplace_back(t);
    }
}

// Takes one pointer through one frame: ray cast, press, release, hover, drag. `hover` tells when
// it hovers: a finger only while it is down, the left mouse pointer in each frame, the other mouse
// buttons not at all.
void EventSystem::ProcessPointer(Pointer& p, Vector2 position, bool pressed, bool released,
                                 Hover hover) {
    auto& d = p.data;
    // A pointer seen for the first time has no earlier position, so it gets no movement instead of
    // a jump from the origin.
    d.delta = p.seen ? position - d.position : Vector2{};
    p.seen = true;
    d.position = position;
    auto hits = RaycastAll(position);
    d.pointerCurrentRaycast = hits.empty() ? RaycastResult{} : hits.front();
    GameObject* current = d.pointerCurrentRaycast.gameObject.get();

    if (pressed) {
        d.eligibleForClick = true;
        d.delta = {};
        d.dragging = false;
        d.useDragThreshold = true;
        d.pressPosition = position;
        d.pointerPressRaycast = d.pointerCurrentRaycast;
        // Pressing anywhere but on the selected object clears the selection. This comes before
        // PointerDown, so a handler of that event can select its own object and keep it selected.
        if (GetEventHandler(current, EventTriggerType::Select) != selected_.get())
            SetSelectedGameObject(nullptr);
        // A finger has no hover before it lands, so the enter is sent ahead of the PointerDown.
        if (hover == Hover::WhilePressed)
            HandleExitAndEnter(p, current);
        GameObject* press = ExecuteHierarchy(current, EventTriggerType::PointerDown, d);
        GameObject* click = GetEventHandler(current, EventTriggerType::PointerClick);
        // With no PointerDown handler, the object that would take the click counts as pressed.
        if (!press)
            press = click;
        float now = Time::unscaledTime();
        // Counts quick presses on the same object, by the time since the previous press: presses
        // at 1.0, 1.2 and 1.6 s count 1, 2, 1. Unscaled time keeps this working while the game is
        // paused.
        if (press && press == p.lastPress.get() && now - d.clickTime < 0.3f)
            ++d.clickCount;
        else
            d.clickCount = 1;
        d.clickTime = now;
        d.pointerPress = press;
        p.lastPress = press;
        d.rawPointerPress = current;
        p.pointerClick = click;
        // The drag target is chosen at the press and kept, even if the pointer leaves it.
        // InitializePotentialDrag lets it clear useDragThreshold, which was reset above for each
        // press.
        d.pointerDrag = GetEventHandler(current, EventTriggerType::Drag);
        if (d.pointerDrag)
            Execute(d.pointerDrag.get(), EventTriggerType::InitializePotentialDrag, d);
    }
    // A held finger hovers what it moves over, so a drag ends over the widget under it.
    if (hover == Hover::WhilePressed && !pressed)
        HandleExitAndEnter(p, current);
    if (released) {
        // Goes to the object that took the press, wherever the pointer is now.
        Execute(d.pointerPress.get(), EventTriggerType::PointerUp, d);
        GameObject* click = GetEventHandler(current, EventTriggerType::PointerClick);
        // A click needs the same handler under the pointer at press and at release, and no drag
        // begun in between.
        if (d.eligibleForClick && click && click == p.pointerClick.get())
            Execute(click, EventTriggerType::PointerClick, d);
        // Drop goes to what lies under the pointer, before the dragged object hears EndDrag. The
        // drag object is tested again afterwards because a Drop handler may have destroyed it.
        if (d.pointerDrag && d.dragging)
            ExecuteHierarchy(current, EventTriggerType::Drop, d);
        if (d.pointerDrag && d.dragging)
            Execute(d.pointerDrag.get(), EventTriggerType::EndDrag, d);
        // Mouse pointers live on between presses, so nothing of this press may remain for the next
        // one.
        d.eligibleForClick = false;
        d.pointerPress = nullptr;
        d.rawPointerPress = nullptr;
        d.pointerDrag = nullptr;
        d.dragging = false;
        p.pointerClick = nullptr;
        // A lifted finger is over nothing, so all it hovered gets an exit.
        if (hover == Hover::WhilePressed)
            HandleExitAndEnter(p, nullptr);
    }
    if (hover == Hover::Always)
        HandleExitAndEnter(p, current);

    // Drag while held.
    if (!released && d.pointerDrag) {
        if (d.pointerDrag && !d.dragging) {
            float threshold = static_cast<float>(pixelDragThreshold);
            // Compares squares to avoid a root: with a threshold of 10, a move of (6, 8) gives 36
            // + 64 = 100 and starts the drag.
            if (!d.useDragThreshold ||
                (position - d.pressPosition).sqrMagnitude() >= threshold * threshold) {
                Execute(d.pointerDrag.get(), EventTriggerType::BeginDrag, d);
                d.dragging = true;
                // A drag is not a tap.
                d.eligibleForClick = false;
                // When another object takes the drag, such as a list around a button, the pressed
                // one gets its PointerUp now. Clearing pointerPress keeps the later release from
                // sending it again.
                if (d.pointerPress.get() != d.pointerDrag.get()) {
                    Execute(d.pointerPress.get(), EventTriggerType::PointerUp, d);
                    d.pointerPress = nullptr;
                    d.rawPointerPress = nullptr;
                }
            }
        }
        // Can follow BeginDrag in the same frame. A pointer held still sends no Drag.
        if (d.dragging && d.pointerDrag && d.IsPointerMoving())
            Execute(d.pointerDrag.get(), EventTriggerType::Drag, d);
    }
}

void EventSystem::ProcessNavigation() {
    GameObject* sel = selected_.get();
    // An object that was deactivated loses the selection before any key can reach it.
    if (sel && !sel->activeInHierarchy()) {
        SetSelectedGameObject(nullptr);
        sel = nullptr;
    }
    if (!sel) {
        return;
    }
    BaseEventData base;
    Execute(sel, EventTriggerType::UpdateSelected, base);
    // The UpdateSelected handler may have moved the selection; the arrow keys would then go to the
    // wrong object.
    if (!sendNavigationEvents || selected_.get() != sel)
        return;
    AxisEventData axis;
    // One direction per frame; with several keys pressed at once, left wins, then right, up and
    // down.
    if (input_.GetKeyDown(KeyCode::LeftArrow))
        axis.moveDir = MoveDirection::Left;
    else if (input_.GetKeyDown(KeyCode::RightArrow))
        axis.moveDir = MoveDirection::Right;
    else if (input_.GetKeyDown(KeyCode::UpArrow))
        axis.moveDir = MoveDirection::Up;
    else if (input_.GetKeyDown(KeyCode::DownArrow))
        axis.moveDir = MoveDirection::Down;
    if (axis.moveDir != MoveDirection::None)
        Execute(sel, EventTriggerType::Move, axis);
    if (input_.GetKeyDown(KeyCode::Return) || input_.GetKeyDown(KeyCode::KeypadEnter)) {
        BaseEventData submit;
        // Read again because Move may have changed the selection, in which case the submit goes to
        // the newly selected object.
        if (GameObject* now = selected_.get())
            Execute(now, EventTriggerType::Submit, submit);
    }
}

// The layout comes first, so pointers are tested against this frame's rectangles. While there are
// touches the mouse is not processed.
void EventSystem::BeforeUpdate() {
    RebuildLayout();
    const auto& touches = input_.touches();
    if (!touches.empty()) {
        for (const auto& t : touches) {
            auto& p = pointers_[t.fingerId];
            p.data.pointerId = t.fingerId;
            bool pressed = t.phase == TouchPhase::Began;
            bool released = t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
            ProcessPointer(p, t.position, pressed, released, Hover::WhilePressed);
            // Dropped after the release, so a later touch that reuses the id starts with no old
            // position or press.
            if (released)
                pointers_.erase(t.fingerId);
        }
    } else {
        Vector2 m = input_.mousePosition();
        // Each button is a pointer of its own at the shared position, with ids -1, -2 and -3. Only
        // the left one hovers, or each widget would be entered three times.
        for (int b = 0; b < 3; ++b) {
            auto& p = pointers_[-1 - b];
            p.data.pointerId = -1 - b;
            p.data.button = static_cast<InputButton>(b);
            ProcessPointer(p, m, input_.GetMouseButtonDown(b), input_.GetMouseButtonUp(b),
                           b == 0 ? Hover::Always : Hover::Never);
        }
        if (input_.mouseScrollDelta() != Vector2{}) {
            // The left pointer was processed just above, so its ray cast is current. The scroll
            // amount is cleared after sending, so later events of this pointer do not carry it.
            auto& p = pointers_[-1];
            p.data.scrollDelta = input_.mouseScrollDelta();
            ExecuteHierarchy(p.data.pointerCurrentRaycast.gameObject.get(),
                             EventTriggerType::Scroll, p.data);
            p.data.scrollDelta = {};
        }
    }
    // After the pointers, so keys act on what a press in this frame has selected.
    ProcessNavigation();
}

// A second pass picks up what changed since BeforeUpdate; with the flag off, drawing uses the
// layout made there.
void EventSystem::BeforeDraw() {
    if (layoutBeforeDraw)
        RebuildLayout();
}

}  // namespace engine
