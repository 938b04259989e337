/*
 * Turns a hit into a short-lived floating number. Show forwards to the registered
 * PopUpDamageEntity, which creates a pop-up near the struck object and writes its label. Once
 * enabled, the pop-up's PopupDamage runs Fade, which ends by deactivating the object; that
 * triggers OnDisable, where the object is destroyed. A pop-up therefore serves one hit and cannot
 * be switched off and reused.
 */
#include "world/actors/pop_up_damage.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/math/color.h"

namespace world {

namespace {

// Fading stops here, not at 0. From alpha 1 at the default fadeSpeed of 2 that takes about (1 -
// 0.1) / 2 = 0.45 seconds.
constexpr float kFadedAlpha = 0.1f;

}  // namespace

void PopupDamage::Awake() {
    if (!text)
        text = engine::Ref<engine::Label>(GetComponentInChildren<engine::Label>(true));
    if (!textCanvasGroup)
        textCanvasGroup =
            engine::Ref<engine::CanvasGroup>(GetComponentInChildren<engine::CanvasGroup>(true));
    if (!canvas)
        canvas = engine::Ref<engine::Canvas>(GetComponentInChildren<engine::Canvas>(true));
    // Remembers the size before Fade enlarges it, so that OnDisable can put it back.
    if (engine::Label* label = text.get())
        currentFontSize = label->fontSize;
}

void PopupDamage::OnEnable() {
    StartTask(Fade());
}

// Whatever disables the object also ends it, whether that is Fade finishing or an outside call.
void PopupDamage::OnDisable() {
    if (engine::Label* label = text.get()) {
        label->fontSize = currentFontSize;
        label->transform().SetLocalPosition({});
    }
    StopAllTasks();
    engine::Object::Destroy(&gameObject());
}

engine::Task PopupDamage::Fade() {
    float alpha = 1;
    if (engine::CanvasGroup* group = textCanvasGroup.get())
        group->alpha = alpha;
    while (alpha > kFadedAlpha) {
        // Waiting before the first subtraction lets the number appear at full alpha for one frame.
        co_await engine::NextFrame{};
        const float dt = engine::Time::deltaTime();
        alpha -= fadeSpeed * dt;
        // The references are resolved again in each pass, since the parts may have gone while the
        // task was suspended.
        if (engine::CanvasGroup* group = textCanvasGroup.get())
            group->alpha = alpha;
        if (engine::Label* label = text.get()) {
            // flingSpeed scales the growth as well as the drift: with the defaults, a frame of 0.1
            // seconds adds 1 * 0.1 * 5 = 0.5 to the font size. With the default zero direction the
            // label grows but does not move.
            label->fontSize += fontSizeTransition * dt * flingSpeed;
            auto& t = label->transform();
            t.SetLocalPosition(t.localPosition() + direction * (dt * flingSpeed));
        }
    }
    gameObject().SetActive(false);
}

void PopupDamage::setTextDamage(std::int32_t damage) {
    setTextDamage(std::to_string(damage));
}

void PopupDamage::setTextDamage(const std::string& value) {
    if (engine::Label* label = text.get())
        label->SetText(value);
}

void PopUpDamageEntity::Awake() {
    // Later copies leave the instance alone and stay.
    if (!instance) {
        // The typed reference serves Show, the interface one serves callers that know just
        // IPopUpDamage; both are set together so they name the same object.
        instance = engine::Ref<PopUpDamageEntity>(this);
        IPopUpDamage::Instance.Set(this);
    }
}

std::string PopUpDamageEntity::DamageText(std::int32_t damage) {
    return damage <= 0 ? "MISS" : std::to_string(damage);
}

void PopUpDamageEntity::Show(std::int32_t damage, engine::Transform& struck) {
    if (PopUpDamageEntity* entity = instance.get())
        entity->OnPopUpDamage(damage, struck);
}

void PopUpDamageEntity::OnPopUpDamage(std::int32_t damage, engine::Transform& struck) {
    DoPopUpDamage(damage, struck);
}

void PopUpDamageEntity::DoPopUpDamage(std::int32_t damage, engine::Transform& struck) {
    // A random shift sideways and upwards keeps quick successive hits from covering each other.
    // The z part of the offset stays as configured.
    popupDamageOffset.x = static_cast<float>(engine::Random::Range(-6, 6));
    popupDamageOffset.y = static_cast<float>(engine::Random::Range(15, 20));
    if (!popupDamages)
        return;
    engine::GameObject* popup = engine::Object::Instantiate(
        *popupDamages, struck.position() + popupDamageOffset, struck.rotation());
    // Without a tagged page the pop-up is still shown, just without a parent.
    if (engine::GameObject* page = engine::GameObject::FindWithTag("EffectListPage"))
        popup->transform().SetParent(&page->transform(), true);
    PopupDamage* shown = popup->GetComponentInChildren<PopupDamage>(true);
    if (!shown)
        return;
    shown->setTextDamage(DamageText(damage));
    engine::Label* label = shown->text.get();
    // Objects tagged Player get a near-white to light blue gradient, the first two corners taking
    // the upper colour; other objects keep the template's colours.
    if (label && struck.gameObject().CompareTag("Player")) {
        const engine::Color top{0.9882353f, 0.99607843f, 1, 1};
        const engine::Color bottom{0.078431375f, 0.70980394f, 1, 1};
        label->enableVertexGradient = true;
        label->colorGradient = {top, top, bottom, bottom};
    }
}

}  // namespace world
