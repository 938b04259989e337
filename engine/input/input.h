#pragma once

#include <array>
#include <bitset>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/runtime.h"
#include "engine/input/key_code.h"
#include "engine/input/touch.h"
#include "engine/math/vector.h"

namespace engine {

// The input of one run. The backend (or a test) writes the device state at any time; at the
// start of each frame it becomes this frame's state, with keys and buttons that went down or
// up since the previous frame. Game code reads it through Input.
class InputState final : public Service {
public:
    // --- written by the backend or by tests
    void SetKey(KeyCode key, bool down);
    void SetMouseButton(int button, bool down);  // 0 left, 1 right, 2 middle
    void SetMousePosition(Vector2 position);
    void AddScroll(Vector2 delta);
    void AddText(std::string_view utf8);  // characters typed
    // Fingers by id; a finger lifted stays for one frame in phase Ended.
    void SetTouch(int fingerId, Vector2 position);
    void EndTouch(int fingerId);

    void BeforeUpdate() override;

    // --- this frame
    bool GetKey(KeyCode key) const;
    bool GetKeyDown(KeyCode key) const;
    bool GetKeyUp(KeyCode key) const;
    bool anyKey() const;
    bool anyKeyDown() const;
    bool GetMouseButton(int button) const;
    bool GetMouseButtonDown(int button) const;
    bool GetMouseButtonUp(int button) const;
    Vector2 mousePosition() const { return mouse_; }
    Vector2 mouseScrollDelta() const { return scroll_; }
    const std::string& inputString() const { return text_; }
    const std::vector<Touch>& touches() const { return touches_; }

private:
    static constexpr std::size_t kKeys = 512;
    static std::size_t Slot(KeyCode key);
    struct PendingTouch {
        int fingerId;
        Vector2 position;
        bool ended = false;
    };

    std::bitset<kKeys> pendingKeys_, keys_, previousKeys_;
    Vector2 pendingMouse_, mouse_;
    Vector2 pendingScroll_, scroll_;
    std::string pendingText_, text_;
    std::vector<PendingTouch> pendingTouches_;
    std::vector<Touch> touches_;
};

// What the player does this frame, read by game code.
class Input {
public:
    static InputState& state() { return Runtime::Current().GetService<InputState>(); }

    static bool GetKey(KeyCode key) { return state().GetKey(key); }
    static bool GetKeyDown(KeyCode key) { return state().GetKeyDown(key); }
    static bool GetKeyUp(KeyCode key) { return state().GetKeyUp(key); }
    // By key name (see KeyFromName); an unknown name reads as not pressed.
    static bool GetKey(std::string_view name) { return GetKey(KeyFromName(name)); }
    static bool GetKeyDown(std::string_view name) { return GetKeyDown(KeyFromName(name)); }
    static bool GetKeyUp(std::string_view name) { return GetKeyUp(KeyFromName(name)); }
    static bool anyKey() { return state().anyKey(); }
    static bool anyKeyDown() { return state().anyKeyDown(); }

    static bool GetMouseButton(int button) { return state().GetMouseButton(button); }
    static bool GetMouseButtonDown(int button) { return state().GetMouseButtonDown(button); }
    static bool GetMouseButtonUp(int button) { return state().GetMouseButtonUp(button); }
    static Vector2 mousePosition() { return state().mousePosition(); }
    static Vector2 mouseScrollDelta() { return state().mouseScrollDelta(); }
    static const std::string& inputString() { return state().inputString(); }

    // "Mouse ScrollWheel" (scroll this frame), "Horizontal" and "Vertical" (arrows and WASD,
    // -1, 0 or 1); 0 for any other name.
    static float GetAxis(std::string_view name);
    static float GetAxisRaw(std::string_view name) { return GetAxis(name); }

    static int touchCount() { return static_cast<int>(state().touches().size()); }
    // Throws std::out_of_range for an index outside 0 .. touchCount() - 1.
    static Touch GetTouch(int index);
    static bool touchSupported() { return true; }
};

}  // namespace engine
