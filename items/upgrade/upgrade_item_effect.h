#pragma once

#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/task.h"
#include "engine/math/color.h"
#include "engine/math/vector.h"
#include "engine/ui/label.h"
#include "engine/ui/toggle.h"
#include "items/upgrade/i_upgrade_item_effect.h"

namespace items {

// The upgrade ritual: each time its object becomes active it grows, spins, blinks and shrinks,
// then asks the server to grind; the server's answer shows the success or failure text.
// Deactivating the object stops the ritual, and no request is sent then.
class UpgradeItemEffect : public engine::Component, public IUpgradeItemEffect {
public:
    static constexpr double ResultSeconds = 2.0;
    static constexpr double FadeSeconds = 0.5;
    static constexpr double VerdictDelaySeconds = 0.5;
    static constexpr int BlinkCount = 3;

    static inline engine::Ref<UpgradeItemEffect> instance;

    bool successResult = false;
    // Seconds per turn and per scale change.
    float spinSpeed = 1;
    float enlargeSpeed = 1;
    float spinDelay = 0;
    std::int32_t spinRotations = 0;
    float blinkDuration = 0.5f;
    float blinkDelay = 0;
    float blinkSpeed = 1;
    engine::Color blinkColor{0, 0, 1, 1};
    engine::Vector3 startScale{0, 0, 0};
    engine::Vector3 normalScale{1, 1, 1};
    engine::Ref<engine::Label> successText, failText;
    engine::Ref<engine::Toggle> skipAnimationToggle;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void Animate();
    // Asks the server to grind.
    void UpgradeVerdict();
    void ToggleResult() { successResult = !successResult; }

    // IUpgradeItemEffect.
    void UpgradeSucess() override;
    void UpgradeFail() override;

private:
    engine::Task Ritual();
    engine::Task ShowResult(engine::Ref<engine::Label> shown);
    void Result(const engine::Ref<engine::Label>& shown, const engine::Ref<engine::Label>& other);

    engine::TaskHandle ritual_;
    engine::TaskHandle result_;
};

}  // namespace items
