#pragma once

#include <array>
#include <memory>
#include <string_view>

#include "engine/audio/audio_mixer.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"

namespace ui {

// The options panel: audio volumes and switches, screen scale, detail, the in-game switches and
// targeting. Values live in the stored preferences under fixed keys; the audio outputs are the
// audio manager's.
class GameOption final : public engine::Component {
public:
    using SliderRef = engine::Ref<engine::Slider>;
    using ToggleRef = engine::Ref<engine::Toggle>;
    using GroupRef = engine::Ref<engine::ToggleGroup>;
    using MixerGroup = std::shared_ptr<engine::AudioMixerGroup>;

    static engine::Ref<GameOption> instance;

    SliderRef SFXSlider, ENVSlider, BGMSlider;
    ToggleRef SFXToggle, ENVToggle, BGMToggle;
    // shadowGroup and fpsGroup are kept for the layout but nothing reads them.
    GroupRef screenScaleGroup, shadowGroup, detailGroup, fpsGroup;
    ToggleRef refuseDuel, refuseRevive, hideDeadBody, refuseTrade, statsPrivate, hideCharacterSet,
        refuseParty, refuseRide, hideSkillEffects, refuseFriend, transmission, helpInfo,
        hpMiniGuage, setDefault, autoAttack, targetingToggle;
    SliderRef sensitivitySlider;
    engine::Ref<engine::Label> sensitivityText;

    float defaultScreenWidth = 0;
    float defaultScreenHeight = 0;

    // The screen scales of the scale group's children, in order, and the detail levels.
    static constexpr std::array<float, 4> ScreenScales{1.f, 0.75f, 0.5f, 0.35f};
    static constexpr std::array<int, 3> DetailLevels{5, 2, 0};

    void Awake() override;
    void Start() override;
    void Update() override;

    // The apply button.
    void SaveAppleOption();
    void LoadSavedOption();
    void InitialOption();

    static void SetVolume(float volume, const MixerGroup& group);
    static void Mute(bool isMuted, const MixerGroup& group);
    void SetScreenScale(float scale);
    static void SetStoredPreference(std::string_view key, int value);

    static void SetToggleState(engine::Toggle* toggle, std::string_view key);
    static void SetSliderValue(engine::Slider* slider, std::string_view key);
    static void SetToggleStateInitial(engine::Toggle* toggle, std::string_view key);
    static void SetTargetStateInitial(engine::Toggle* toggle, std::string_view key);
    static void SetSliderValueInitial(engine::Slider* slider, std::string_view key);

    // The live state of a switch other screens read before any apply: off without a panel.
    static bool IsOn(ToggleRef GameOption::*toggle);

private:
    struct Switch {
        ToggleRef GameOption::*toggle;
        std::string_view key;
    };
    static const std::array<Switch, 15> InGameSwitches;

    void LoadAudio();
    void LoadVideo();
    void LoadInGame();
    void SaveAudio();
    void SaveVideo();
    void SaveInGame();
    void RefreshSensitivityText();
};

}  // namespace ui
