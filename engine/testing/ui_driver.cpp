/*
 * Turns gestures into mouse, touch, key and text input on the runtime's InputState, and reads
 * widgets back. An action sets the input and then steps, so a press and its release fall in
 * different frames. Paths are resolved by Find. Get and Need throw when an object or component is
 * absent, so a reading never passes off a default as a widget's value.
 */
#include "engine/testing/ui_driver.h"

#include <stdexcept>

#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/label.h"
#include "engine/ui/selectable.h"
#include "engine/ui/slider.h"

namespace engine::testing {

UiDriver::UiDriver(Stepper& stepper) : stepper_(stepper) {}

InputState& UiDriver::input() const {
    return stepper_.runtime().GetService<InputState>();
}

// Splits at the first slash: "Canvas/Panel/Button" looks for a root named "Canvas" and hands
// "Panel/Button" to FindChild. When several roots share the name, the first visited that contains
// the rest of the path wins.
GameObject* UiDriver::Find(std::string_view path) const {
    auto slash = path.find('/');
    std::string_view root = path.substr(0, slash);
    std::string_view rest =
        slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    GameObject* found = nullptr;
    GameObject::ForEachLoaded(
        [&](GameObject& g) {
            // Once there is a hit, the remaining visits return at once. Objects with a parent are
            // skipped because the first name must be a root.
            if (found || g.parent() || g.name() != root)
                return;
            GameObject* hit = rest.empty() ? &g : g.FindChild(rest);
            if (hit)
                found = hit;
        },
        true);
    return found;
}

GameObject& UiDriver::Get(std::string_view path) const {
    if (GameObject* g = Find(path))
        return *g;
    throw std::runtime_error("No widget at " + std::string(path));
}

Vector2 UiDriver::CenterOf(std::string_view path) const {
    return CenterOf(Get(path));
}

Vector2 UiDriver::CenterOf(const GameObject& go) const {
    auto* rt = FindRectTransform(go);
    if (!rt)
        throw std::runtime_error("No rectangle on " + go.name());
    return rt->ComputeGeometry().screen.center();
}

void UiDriver::TapAt(Vector2 point) {
    auto& in = input();
    in.SetMousePosition(point);
    in.SetMouseButton(0, true);
    stepper_.Step();
    in.SetMouseButton(0, false);
    stepper_.Step();
}

// The press has a frame of its own before the hold starts, so at 1/60 s per frame a hold of 0.5 s
// keeps the button down for 31 frames.
void UiDriver::HoldAt(Vector2 point, double seconds) {
    auto& in = input();
    in.SetMousePosition(point);
    in.SetMouseButton(0, true);
    stepper_.Step();
    stepper_.StepSeconds(seconds);
    in.SetMouseButton(0, false);
    stepper_.Step();
}

void UiDriver::DragBetween(Vector2 from, Vector2 to, int steps) {
    auto& in = input();
    // At least one step, so the division below is valid and the pointer reaches the end point.
    steps = std::max(1, steps);
    in.SetMousePosition(from);
    in.SetMouseButton(0, true);
    stepper_.Step();
    for (int i = 1; i <= steps; ++i) {
        // With 4 steps t is 0.25, 0.5, 0.75 and 1, so the mouse is at `to` for a frame before the
        // release.
        float t = static_cast<float>(i) / static_cast<float>(steps);
        in.SetMousePosition(from + (to - from) * t);
        stepper_.Step();
    }
    in.SetMouseButton(0, false);
    stepper_.Step();
}

void UiDriver::MoveMouse(Vector2 point) {
    input().SetMousePosition(point);
    stepper_.Step();
}

void UiDriver::Scroll(Vector2 point, Vector2 delta) {
    auto& in = input();
    in.SetMousePosition(point);
    in.AddScroll(delta);
    stepper_.Step();
}

void UiDriver::Type(std::string_view text) {
    input().AddText(text);
    stepper_.Step();
}

void UiDriver::PressKey(KeyCode key) {
    auto& in = input();
    in.SetKey(key, true);
    stepper_.Step();
    in.SetKey(key, false);
    stepper_.Step();
}

// Both keys go down in the same frame and come up together in the next, so the modifier is held
// whenever the key is.
void UiDriver::PressKeyWith(KeyCode modifier, KeyCode key) {
    auto& in = input();
    in.SetKey(modifier, true);
    in.SetKey(key, true);
    stepper_.Step();
    in.SetKey(key, false);
    in.SetKey(modifier, false);
    stepper_.Step();
}

void UiDriver::Pinch(Vector2 center, float startDistance, float endDistance, int steps) {
    auto& in = input();
    steps = std::max(1, steps);
    // The fingers lie on a horizontal line, half the distance to each side: centre x 500 and
    // distance 200 give 400 and 600.
    auto place = [&](float d) {
        in.SetTouch(0, {center.x - d / 2, center.y});
        in.SetTouch(1, {center.x + d / 2, center.y});
    };
    // Both fingers rest at the start distance for one frame before they move.
    place(startDistance);
    stepper_.Step();
    for (int i = 1; i <= steps; ++i) {
        float t = static_cast<float>(i) / static_cast<float>(steps);
        place(startDistance + (endDistance - startDistance) * t);
        stepper_.Step();
    }
    // Both touches end before the step, so no frame is run with a single finger.
    in.EndTouch(0);
    in.EndTouch(1);
    stepper_.Step();
}

namespace {
// Fetches the component a reading depends on, or throws naming the object. The reference is to the
// object's own component and must not outlive it.
template <typename T>
T& Need(GameObject& go) {
    if (T* t = go.GetComponent<T>())
        return *t;
    throw std::runtime_error("Missing widget part on " + go.name());
}
}  // namespace

std::string UiDriver::LabelText(std::string_view path) const {
    return Need<Label>(Get(path)).shownText();
}

std::string UiDriver::ImageSprite(std::string_view path) const {
    return Need<Image>(Get(path)).sprite;
}

float UiDriver::FillAmount(std::string_view path) const {
    return Need<Image>(Get(path)).fillAmount();
}

float UiDriver::SliderValue(std::string_view path) const {
    return Need<Slider>(Get(path)).value();
}

std::string UiDriver::FieldText(std::string_view path) const {
    return Need<InputField>(Get(path)).text();
}

bool UiDriver::IsInteractable(std::string_view path) const {
    return Need<Selectable>(Get(path)).IsInteractable();
}

// Throws for a path that does not exist; false means the object was found but is hidden.
bool UiDriver::IsShown(std::string_view path) const {
    GameObject& go = Get(path);
    if (!go.activeInHierarchy())
        return false;
    // A disabled canvas leaves its objects active, so the chain is walked up to the root, starting
    // with the object itself.
    for (GameObject* o = &go; o; o = o->parent()) {
        if (auto* c = o->GetComponent<Canvas>(); c && !c->enabled())
            return false;
    }
    return true;
}

}  // namespace engine::testing
