#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "engine/core/runtime.h"
#include "engine/math/rect.h"
#include "engine/ui/event_data.h"

namespace engine {

class Canvas;
class Graphic;
class InputState;
class Selectable;
struct LayoutWalk;

// The UI's part of each frame: lays out every canvas in the virtual screen, then turns this
// frame's input into widget events: hits by rectangle in sorting order (raycast targets only,
// nothing under a group that does not block), pointer enter and exit, down, up before click,
// drag past a threshold with drop onto the widget under the pointer, scroll, selection,
// arrow-key navigation and Return / keypad Enter as submit. Made on first use.
class EventSystem final : public Service {
public:
    EventSystem();
    static EventSystem& current() { return Runtime::Current().GetService<EventSystem>(); }

    void BeforeUpdate() override;
    void BeforeDraw() override;

    // Pixels a pressed pointer moves before a drag begins.
    int pixelDragThreshold = 10;
    bool sendNavigationEvents = true;
    // Set by a drawing backend: lays out again before drawing.
    bool layoutBeforeDraw = false;

    GameObject* currentSelectedGameObject() const { return selected_.get(); }
    void SetSelectedGameObject(GameObject* go);

    // Widgets under a screen point, topmost first, as laid out in this frame (laid out first
    // when asked before the frame's UI stage, from a fixed step).
    std::vector<RaycastResult> RaycastAll(Vector2 screenPoint);
    // Whether the mouse (or the finger with the id) is over a widget that takes hits.
    bool IsPointerOverGameObject();
    bool IsPointerOverGameObject(int pointerId);

    // Lays out every canvas now; done at the start of each frame.
    void RebuildLayout();

    // What the last layout pass found to draw, in drawing order.
    struct DrawItem {
        Graphic* graphic;
        Rect screenRect;
        Rect clip;
        float alpha;
        int sortingOrder;
        int depth;  // tree order
    };
    const std::vector<DrawItem>& drawList() const { return draws_; }

    // Sending events: to the handlers on one object, or to the first object from `go` up
    // through its parents that has one. Failures are logged; the others still run.
    static bool Execute(GameObject* go, EventTriggerType type, BaseEventData& data);
    static GameObject* GetEventHandler(GameObject* go, EventTriggerType type);
    static GameObject* ExecuteHierarchy(GameObject* go, EventTriggerType type, BaseEventData& data);

    // Kept by the widgets.
    void RegisterCanvas(Canvas& c);
    void UnregisterCanvas(Canvas& c);
    void RegisterSelectable(Selectable& s);
    void UnregisterSelectable(Selectable& s);
    const std::vector<Selectable*>& selectables() const { return selectables_; }

    // Pointer state by id (mouse -1, -2, -3; fingers by id).
    const PointerEventData* pointerData(int pointerId) const;

private:
    friend struct LayoutWalk;
    struct Hit {
        GameObject* go;
        Rect rect;
        int sortingOrder;
        int depth;
    };
    struct Pointer {
        PointerEventData data;
        Ref<GameObject> pointerClick;
        Ref<GameObject> lastPress;
        std::vector<Ref<GameObject>> hovered;
        bool seen = false;
    };

    // Enter and exit: the mouse hovers; a finger enters on press and leaves on release.
    enum class Hover { Always, WhilePressed, Never };
    void ProcessPointer(Pointer& p, Vector2 position, bool pressed, bool released, Hover hover);
    void HandleExitAndEnter(Pointer& p, GameObject* newEnter);
    void ProcessNavigation();
    void EnsureLayout();

    InputState& input_;
    std::vector<Canvas*> canvases_;
    std::vector<Selectable*> selectables_;
    std::vector<Hit> hits_;
    std::vector<DrawItem> draws_;
    std::map<int, Pointer> pointers_;
    Ref<GameObject> selected_;
    bool selecting_ = false;
    std::int64_t layoutFrame_ = -1;
};

}  // namespace engine
