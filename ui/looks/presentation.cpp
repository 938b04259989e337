/*
 * Small display components: a name plate, two ways of turning an object with the camera, and the
 * switches for the character preview. The plate writes name and school once at Start but applies
 * its guild layout on each Update.
 */
#include "ui/looks/presentation.h"

#include "engine/anim/animator.h"
#include "engine/core/object.h"
#include "engine/ui/markup.h"
#include "ui/hud/ui_hud_functions.h"
#include "world/registry/unit.h"

namespace ui {

void IGNScript::Start() {
    CharacterName();
    CharacterSchool();
}

void IGNScript::Update() {
    CharacterHaveGuild();
}

void IGNScript::CharacterName() {
    const auto* unit = GetComponentInParent<world::Unit>();
    // Escaping keeps markup characters in a name from being read as label formatting.
    if (engine::Label* label = _charName.get(); label && unit)
        label->SetText(engine::EscapeMarkup(unit->charName));
}

void IGNScript::CharacterSchool() {
    const auto* unit = GetComponentInParent<world::Unit>();
    // Without a unit -1 matches no emblem, so all are hidden. School 1 shows only emblem 1; school
    // 3 shows none, even if a fourth emblem exists.
    const int school = unit ? unit->school : -1;
    for (std::size_t i = 0; i < _charSchool.size(); ++i)
        if (engine::GameObject* emblem = _charSchool[i].get())
            emblem->SetActive(school >= 0 && school <= 2 && static_cast<int>(i) == school);
}

void IGNScript::CharacterHaveGuild() {
    if (!_haveGuild)
        return;
    if (engine::RectTransform* background = _ignBackground.get()) {
        // Both offsets at zero: the plate fills its anchors.
        background->SetSizeDelta({0, 0});
        background->SetAnchoredPosition({0, 0});
    }
    if (engine::GameObject* logo = _guildLogo.get())
        logo->SetActive(true);
}

void Billboard::Awake() {
    CacheTransform = &transform();
}

bool Billboard::SetupCamera() {
    // Looked up again whenever the reference is empty, so a main camera that appears later is
    // still found.
    if (!targetCamera)
        targetCamera = engine::Camera::main();
    return static_cast<bool>(targetCamera);
}

void Billboard::LateUpdate() {
    if (!SetupCamera())
        return;
    const engine::Transform& eye = targetCamera->transform();
    // Takes over the camera's viewing direction instead of aiming at its position, so the object
    // stays parallel to the view plane.
    if (engine::Transform* own = CacheTransform.get())
        own->SetRotation(engine::Quaternion::LookRotation(eye.forward(), eye.up()));
}

void ItemFollowCamera::Update() {
    if (!_cam)
        _cam = engine::Object::FindObjectOfType<engine::Camera>();
    if (!_cam)
        return;
    transform().LookAt(_cam->transform().position());
    // LookAt turns the forward axis to the camera; the half turn then points it away.
    transform().Rotate({0, 180, 0});
}

void CharacterRenderer::Update() {
    const UIHUDFunctions* hub = UIHUDFunctions::Instance.get();
    // A missing hub counts as switched off.
    if (engine::GameObject* camera = characterRendereCamera.get())
        camera->SetActive(hub && hub->characterRendererActivator);
}

void CharacterPreviewAnimator::Awake() {
    Instance = this;
    // An animator assigned beforehand takes precedence over the object's own.
    if (!animator)
        animator = GetComponent<engine::Animator>();
}

void CharacterPreviewAnimator::Update() {
    if (engine::Animator* a = animator.get())
        a->SetBool("CharacterSelected", true);
}

}  // namespace ui
