#pragma once

#include <vector>

#include "engine/anim/animator.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/render/camera.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"

namespace ui {

// The name plate over another player: name, school emblem and, when set, the guild logo.
class IGNScript final : public engine::Component {
public:
    engine::Ref<engine::Label> _charName;
    std::vector<engine::Ref<engine::GameObject>> _charSchool;  // by school number
    engine::Ref<engine::RectTransform> _ignBackground;
    engine::Ref<engine::GameObject> _guildLogo;
    bool _haveGuild = false;

    void Start() override;
    void Update() override;
    void CharacterName();
    void CharacterSchool();
    void CharacterHaveGuild();
};

// Turns its object to the camera's orientation after every frame's updates.
class Billboard final : public engine::Component {
public:
    engine::Ref<engine::Camera> targetCamera;
    engine::Ref<engine::Transform> CacheTransform;

    void Awake() override;
    void LateUpdate() override;
    bool SetupCamera();
};

// Points its back at the camera, as dropped items' labels read.
class ItemFollowCamera final : public engine::Component {
public:
    engine::Ref<engine::Camera> _cam;

    void Update() override;
};

// The portrait camera is on exactly while the HUD asks for it.
class CharacterRenderer final : public engine::Component {
public:
    engine::Ref<engine::GameObject> characterRendereCamera;

    void Update() override;
};

class CharacterPreviewAnimator final : public engine::Component {
public:
    static inline engine::Ref<CharacterPreviewAnimator> Instance;
    engine::Ref<engine::Animator> animator;

    void Awake() override;
    void Update() override;
};

// Marks the object of a character model.
class CharacterEntity final : public engine::Component {};

}  // namespace ui
