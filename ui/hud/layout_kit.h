/*
 * Puts interface widgets together in code, each on its own named box under a given parent. Every
 * helper gets its rectangle from Box, directly or through another helper, then adds components to
 * that object and wires them to each other. What comes back is the rectangle or the main
 * component, so a caller can nest further boxes or attach behaviour.
 */
#pragma once

#include <string>
#include <type_traits>
#include <utility>

#include "engine/math/vector.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"

// The widgets the gameplay interface's panels are put together from, as the scene would hold
// them: a box of a size at a place, with one widget on it.
namespace ui::layout {

inline engine::RectTransform& Box(const std::string& name, engine::RectTransform& parent,
                                  engine::Vector2 position, engine::Vector2 size = {120, 40}) {
    auto& rect = engine::RectTransform::Create(name, &parent);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
    return rect;
}

// A box filling its parent.
inline engine::RectTransform& Fill(const std::string& name, engine::RectTransform& parent) {
    // A size delta of zero with the anchors on the parent's opposite corners leaves no margin on
    // any side.
    auto& rect = Box(name, parent, {0, 0}, {0, 0});
    rect.SetAnchors({0, 0}, {1, 1});
    return rect;
}

inline engine::Label* Text(const std::string& name, engine::RectTransform& parent,
                           engine::Vector2 position, const std::string& text = {}) {
    auto* label = Box(name, parent, position).gameObject().AddComponent<engine::Label>();
    // Labels take no pointer hits, so one lying over a button or inside an input field does not
    // catch the click meant for it.
    label->raycastTarget = false;
    if (!text.empty())
        label->SetText(text);
    return label;
}

// With the default handler type the listener branch is discarded at compile time, so a button can
// be made first and bound later through the returned pointer.
template <class Handler = std::nullptr_t>
engine::Button* PushButton(const std::string& name, engine::RectTransform& parent,
                           engine::Vector2 position, engine::Vector2 size = {80, 60},
                           Handler handler = nullptr) {
    auto& rect = Box(name, parent, position, size);
    auto* image = rect.gameObject().AddComponent<engine::Image>();
    auto* button = rect.gameObject().AddComponent<engine::Button>();
    button->targetGraphic = image;
    if constexpr (!std::is_same_v<Handler, std::nullptr_t>)
        button->onClick.AddListener(std::move(handler));
    return button;
}

inline engine::InputField* Field(const std::string& name, engine::RectTransform& parent,
                                 engine::Vector2 position, engine::Vector2 size = {300, 50}) {
    auto& rect = Box(name, parent, position, size);
    rect.gameObject().AddComponent<engine::Image>();
    auto* field = rect.gameObject().AddComponent<engine::InputField>();
    // The field writes into a child label, made before the pointer is assigned because the field
    // does not create one here.
    field->textComponent = Text("Text", rect, {0, 0});
    return field;
}

// Pass false for interactable on a gauge that only displays a value, so the player cannot drag it.
inline engine::Slider* Bar(const std::string& name, engine::RectTransform& parent,
                           engine::Vector2 position, bool interactable) {
    auto& rect = Box(name, parent, position, {300, 20});
    auto& fill = engine::RectTransform::Create("Fill", &rect);
    // The fill lets pointer hits through, like the labels.
    fill.gameObject().AddComponent<engine::Image>()->raycastTarget = false;
    auto* slider = rect.gameObject().AddComponent<engine::Slider>();
    slider->fillRect = &fill;
    slider->SetInteractable(interactable);
    return slider;
}

inline engine::Toggle* Switch(const std::string& name, engine::RectTransform& parent,
                              engine::Vector2 position, engine::ToggleGroup* group = nullptr) {
    auto& rect = Box(name, parent, position, {60, 60});
    rect.gameObject().AddComponent<engine::Image>();
    auto* toggle = rect.gameObject().AddComponent<engine::Toggle>();
    // Without a group the toggle switches independently of the others.
    if (group)
        toggle->SetGroup(group);
    return toggle;
}

}  // namespace ui::layout
