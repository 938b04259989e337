/*
 * Separates incoming events from what game code reads. The setters write pending values, and
 * BeforeUpdate turns them into the snapshot that the queries use, so answers don't change in the
 * middle of an update. Keeping the key set of the previous snapshot as well is what lets single
 * presses and releases be told from held keys. Mouse buttons are handled as keys, and the named
 * axes are worked out from the same snapshot.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <stdexcept>

namespace engine {

std::size_t InputState::Slot(KeyCode key) {
    auto v = static_cast<std::size_t>(key);
    // Slot 0 stands for "no key": codes out of range land there, and callers ignore it.
    return v < kKeys ? v : 0;
}

void InputState::SetKey(KeyCode key, bool down) {
    if (auto s = Slot(key))
        pendingKeys_[s] = down;
}

void InputState::SetMouseButton(int button, bool down) {
    // Buttons 0 to 2 are mapped by adding to Mouse0, so the three mouse codes must stay
    // consecutive in KeyCode.
    if (button >= 0 && button <= 2)
        SetKey(static_cast<KeyCode>(static_cast<int>(KeyCode::Mouse0) + button), down);
}

void InputState::SetMousePosition(Vector2 position) {
    pendingMouse_ = position;
}

void InputState::AddScroll(Vector2 delta) {
    pendingScroll_ += delta;
}

void InputState::AddText(std::string_view utf8) {
    pendingText_ += utf8;
}

void InputState::SetTouch(int fingerId, Vector2 position) {
    auto it = std::find_if(pendingTouches_.begin(), pendingTouches_.end(),
                           [&](const PendingTouch& t) { return t.fingerId == fingerId; });
    if (it == pendingTouches_.end())
        pendingTouches_.push_back({fingerId, position});
    else
        *it = {fingerId, position, false};
}

void InputState::EndTouch(int fingerId) {
    for (auto& t : pendingTouches_) {
        if (t.fingerId == fingerId)
            t.ended = true;
    }
}

void InputState::BeforeUpdate() {
    // Must come before keys_ is overwritten. A key held in snapshots 5 to 7 then reads as down in
    // 5 only and as up in 8 only.
    previousKeys_ = keys_;
    keys_ = pendingKeys_;
    mouse_ = pendingMouse_;
    // Scroll and text are amounts gathered since the last call, so they start again from empty,
    // while keys and the mouse position carry over.
    scroll_ = std::exchange(pendingScroll_, {});
    text_ = std::exchange(pendingText_, {});

    std::vector<Touch> next;
    for (const auto& p : pendingTouches_) {
        auto old = std::find_if(touches_.begin(), touches_.end(),
                                [&](const Touch& t) { return t.fingerId == p.fingerId; });
        Touch t;
        t.fingerId = p.fingerId;
        t.position = p.position;
        // A finger id that comes back after its touch ended counts as new, so it begins with no
        // movement instead of a jump from the old position.
        bool known = old != touches_.end() && old->phase != TouchPhase::Ended &&
                     old->phase != TouchPhase::Canceled;
        t.deltaPosition = known ? p.position - old->position : Vector2{};
        if (p.ended)
            t.phase = TouchPhase::Ended;
        else if (!known)
            t.phase = TouchPhase::Began;
        else
            t.phase = t.deltaPosition == Vector2{} ? TouchPhase::Stationary : TouchPhase::Moved;
        next.push_back(t);
    }
    touches_ = std::move(next);
    // Ended touches are dropped only now, after the snapshot has reported them once as Ended.
    std::erase_if(pendingTouches_, [](const PendingTouch& t) { return t.ended; });
}

bool InputState::GetKey(KeyCode key) const {
    auto s = Slot(key);
    return s && keys_[s];
}
bool InputState::GetKeyDown(KeyCode key) const {
    auto s = Slot(key);
    return s && keys_[s] && !previousKeys_[s];
}
bool InputState::GetKeyUp(KeyCode key) const {
    auto s = Slot(key);
    return s && !keys_[s] && previousKeys_[s];
}
bool InputState::anyKey() const {
    return keys_.any();
}
bool InputState::anyKeyDown() const {
    return (keys_ & ~previousKeys_).any();
}
bool InputState::GetMouseButton(int button) const {
    return button >= 0 && button <= 2 &&
           GetKey(static_cast<KeyCode>(static_cast<int>(KeyCode::Mouse0) + button));
}
bool InputState::GetMouseButtonDown(int button) const {
    return button >= 0 && button <= 2 &&
           GetKeyDown(static_cast<KeyCode>(static_cast<int>(KeyCode::Mouse0) + button));
}
bool InputState::GetMouseButtonUp(int button) const {
    return button >= 0 && button <= 2 &&
           GetKeyUp(static_cast<KeyCode>(static_cast<int>(KeyCode::Mouse0) + button));
}

float Input::GetAxis(std::string_view name) {
    auto& s = state();
    // Opposite keys cancel out and two keys for the same side count once: A with D gives 0, A with
    // LeftArrow gives -1.
    auto pair = [&](KeyCode neg1, KeyCode neg2, KeyCode pos1, KeyCode pos2) {
        float v = 0;
        if (s.GetKey(pos1) || s.GetKey(pos2))
            v += 1;
        if (s.GetKey(neg1) || s.GetKey(neg2))
            v -= 1;
        return v;
    };
    if (name == "Mouse ScrollWheel")
        return s.mouseScrollDelta().y;
    if (name == "Horizontal")
        return pair(KeyCode::LeftArrow, KeyCode::A, KeyCode::RightArrow, KeyCode::D);
    if (name == "Vertical")
        return pair(KeyCode::DownArrow, KeyCode::S, KeyCode::UpArrow, KeyCode::W);
    return 0;
}

Touch Input::GetTouch(int index) {
    const auto& t = state().touches();
    if (index < 0 || static_cast<std::size_t>(index) >= t.size())
        throw std::out_of_range("Index out of bounds.");
    return t[static_cast<std::size_t>(index)];
}

}  // namespace engine
