/*
 * Plays the upgrade ritual on its own game object, sends the grind request at the end and later
 * shows the result caption. OnEnable starts Ritual, which calls Animate for the growth and then
 * times the spin, the blinks and the shrinking, whose completion schedules UpgradeVerdict. With
 * the skip toggle on, Animate sends the request at once. Both result methods go through Result,
 * and the caption's task finally deactivates the object so that the next activation can begin a
 * new ritual.
 */
#include "items/upgrade/upgrade_item_effect.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "items/containers/request_sink.h"
#include "items/upgrade/item_upgrade_manager.h"
#include "protocol/messages/requests/grinding_requests.h"
#include "ui/hud/ui_hud_functions.h"

namespace items {

namespace {

void SetInteractable(const engine::Ref<engine::Button>& button, bool value) {
    if (engine::Button* b = button.get())
        b->SetInteractable(value);
}

// The upgrade window's grind button, which the ritual holds off.
void SetWindowGrindButton(bool interactable) {
    if (const ItemUpgradeManager* window = ItemUpgradeManager::Instance.get())
        SetInteractable(window->grindButton, interactable);
}

void SetShown(const engine::Ref<engine::Label>& label, bool shown) {
    if (engine::Label* l = label.get())
        l->gameObject().SetActive(shown);
}

void SetAlpha(const engine::Ref<engine::Label>& label, float alpha) {
    if (engine::Label* l = label.get())
        l->color.a = alpha;
}

// Resumes once game time reaches `at`; the steps are timed from the start, so frame rounding
// does not add up over the ritual.
engine::WaitUntil Until(double at) {
    return engine::WaitUntil([at] { return engine::Time::timeAsDouble() >= at; });
}

}  // namespace

void UpgradeItemEffect::Awake() {
    instance = this;
    IUpgradeItemEffect::Instance.Set(this);
}

void UpgradeItemEffect::OnEnable() {
    // Drops a verdict still pending from an earlier run, which would otherwise send a request in
    // the middle of this one.
    CancelInvoke();
    ritual_ = StartTask(Ritual());
}

void UpgradeItemEffect::OnDisable() {
    // Both calls are needed: the shrink tween's completion schedules the verdict, and a verdict
    // already scheduled waits as an invoke.
    engine::Tween::Cancel(gameObject());
    CancelInvoke();
}

void UpgradeItemEffect::Animate() {
    engine::Tween::Cancel(gameObject());
    transform().SetLocalEulerAngles({0, 0, 0});
    SetWindowGrindButton(false);
    if (skipAnimationToggle && skipAnimationToggle->isOn()) {
        UpgradeVerdict();
        return;
    }
    transform().SetLocalScale(startScale);
    engine::Tween::Scale(gameObject(), normalScale, enlargeSpeed).SetEase(engine::Ease::OutQuad);
}

engine::Task UpgradeItemEffect::Ritual() {
    co_await engine::NextFrame{};
    Animate();
    // Animate has already sent the request in this case, so going on would send a second one.
    if (skipAnimationToggle && skipAnimationToggle->isOn())
        co_return;
    // A point in game time that each step moves forward. With the default fields growth ends after
    // 1 s, no spin follows, and three blinks of 0.5 s tinted and 0.5 s restored take 3 s, so the
    // shrinking starts 4 s after Animate.
    double at = engine::Time::timeAsDouble() + enlargeSpeed + spinDelay;
    engine::WaitUntil grown = Until(at);
    co_await grown;
    if (spinRotations > 0) {
        engine::Tween::RotateAround(gameObject(), {0, 0, 1}, -360, spinSpeed)
            .SetEase(engine::Ease::InOutQuad)
            .SetRepeat(spinRotations);
        at += static_cast<double>(spinSpeed) * spinRotations;
    }
    at += blinkDelay;
    engine::WaitUntil spun = Until(at);
    co_await spun;
    engine::Image* image = GetComponent<engine::Image>();
    const engine::Color colour = image ? image->color : engine::Color::white();
    // A blinkSpeed of zero or less gives blinks of no length instead of a division by zero.
    const double blinkSeconds = blinkSpeed > 0 ? blinkDuration / blinkSpeed : 0.0;
    for (int k = 0; k < BlinkCount; ++k) {
        if (image)
            image->color = blinkColor;
        at += blinkSeconds;
        engine::WaitUntil tinted = Until(at);
        co_await tinted;
        if (image)
            image->color = colour;
        at += blinkSeconds;
        engine::WaitUntil restored = Until(at);
        co_await restored;
    }
    const engine::Ref<UpgradeItemEffect> self(this);
    engine::Tween::Scale(gameObject(), startScale, enlargeSpeed)
        .SetEase(engine::Ease::OutQuad)
        .SetOnComplete([self] {
            if (UpgradeItemEffect* effect = self.get())
                effect->Invoke("UpgradeVerdict", &UpgradeItemEffect::UpgradeVerdict,
                               static_cast<float>(VerdictDelaySeconds));
        });
}

void UpgradeItemEffect::UpgradeVerdict() {
    SendRequest(ZOR::Mobile::Server::Shared::Models::Requests::PlayerGrindingRequest{});
}

void UpgradeItemEffect::UpgradeSucess() {
    Result(successText, failText);
}

void UpgradeItemEffect::UpgradeFail() {
    Result(failText, successText);
}

void UpgradeItemEffect::Result(const engine::Ref<engine::Label>& shown,
                               const engine::Ref<engine::Label>& other) {
    SetShown(other, false);
    // A caption task still running would deactivate the object at its end and cut the new caption
    // short.
    if (result_.isRunning())
        StopTask(result_);
    // The caption needs an active object to run its task. On an inactive one it is only hidden,
    // but the grind buttons below come back in both cases.
    if (isActiveAndEnabled()) {
        // The last fade left the alpha near 0, so it is restored before the label is shown.
        SetAlpha(shown, 1);
        SetShown(shown, true);
        result_ = StartTask(ShowResult(shown));
    } else {
        SetShown(shown, false);
    }
    if (const ui::UIHUDFunctions* hub = ui::UIHUDFunctions::Instance.get())
        SetInteractable(hub->grindButton, true);
    SetWindowGrindButton(true);
}

engine::Task UpgradeItemEffect::ShowResult(engine::Ref<engine::Label> shown) {
    co_await engine::WaitForSeconds(ResultSeconds);
    double elapsed = 0;
    while (elapsed < FadeSeconds) {
        co_await engine::NextFrame{};
        elapsed += engine::Time::deltaTime();
        // The caption fades evenly over half a second: 0.125 s in, alpha is 0.75. The last frame
        // usually overshoots, and the lower bound keeps alpha from going negative.
        SetAlpha(shown, static_cast<float>(std::max(0.0, 1.0 - elapsed / FadeSeconds)));
    }
    SetShown(shown, false);
    // Activating the ritual object again triggers OnEnable only if it was inactive before, so this
    // comes last and readies it for the next grind.
    gameObject().SetActive(false);
}

}  // namespace items
