#pragma once

#include <cstdint>
#include <string>

#include "engine/core/component.h"
#include "engine/core/object_template.h"
#include "engine/core/ref.h"
#include "engine/core/task.h"
#include "engine/core/transform.h"
#include "engine/math/vector.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/label.h"
#include "world/actors/i_pop_up_damage.h"

namespace world {

// One floating damage number: fades, grows and drifts, then removes itself.
class PopupDamage : public engine::Component {
public:
    engine::Ref<engine::Canvas> canvas;
    engine::Ref<engine::Label> text;
    engine::Ref<engine::CanvasGroup> textCanvasGroup;
    float fadeSpeed = 2;
    float flingSpeed = 5;
    float fontSizeTransition = 1;
    engine::Vector3 direction{};
    float currentFontSize = 0;

    // The parts left unset by the template are taken from the object and its children.
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void setTextDamage(std::int32_t damage);
    void setTextDamage(const std::string& value);

private:
    engine::Task Fade();
};

// Makes one pop-up per hit over the struck object. The first copy that wakes is the instance.
class PopUpDamageEntity : public engine::Component, public IPopUpDamage {
public:
    static inline engine::Ref<PopUpDamageEntity> instance;

    const engine::ObjectTemplate* popupDamage = nullptr;
    const engine::ObjectTemplate* popupDamages = nullptr;
    engine::Vector3 popupDamageOffset{};

    void Awake() override;

    void OnPopUpDamage(std::int32_t damage, engine::Transform& struck);
    void DoPopUpDamage(std::int32_t damage, engine::Transform& struck) override;

    // The label of a hit: "MISS" for zero or less.
    static std::string DamageText(std::int32_t damage);
    // The singleton's pop-up over the object; nothing without a singleton.
    static void Show(std::int32_t damage, engine::Transform& struck);
};

}  // namespace world
