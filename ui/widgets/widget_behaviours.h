#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/circular_scrolling_list.h"
#include "engine/ui/rect_transform.h"

namespace ui {

// Cuts a growing rectangle back to a width.
class MaxWidthConstraint final : public engine::Component {
public:
    float maxWidth = 200;

    void Awake() override;
    void Update() override;

private:
    engine::Ref<engine::RectTransform> rect_;
};

// Opens its scroll view at the top.
class ScrollController final : public engine::Component {
public:
    void Awake() override;
};

// A world-space label that faces the camera and keeps its size on screen up to a distance.
class WorldSpaceUiConstantSize final : public engine::Component {
public:
    float initialDistance = 3000;
    float scaleValue = 0.025f;

    void Awake() override;
    void Update() override;

private:
    engine::Ref<engine::Camera> camera_;
    engine::Ref<engine::Canvas> canvas_;
};

// Locks and unlocks the circular skill list; its own image shows the state.
class LockSkillScroll final : public engine::Component {
public:
    bool locked = false;

    void Start() override;
    void LockScroll();

private:
    engine::Ref<engine::CircularScrollingList> list_;
};

class ButtonEmote final : public engine::Component {
public:
    void OnEmoteClick();
};

}  // namespace ui
