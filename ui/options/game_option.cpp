/*
 * Moves option values between the panel's widgets, the stored preferences and the audio, screen
 * and quality settings. Start fills in defaults for missing keys, then loads the stored values
 * into the widgets and outputs; SaveAppleOption goes the other way and ends with
 * Preferences::Save. In between, Update pushes the slider levels to the audio each frame, so a
 * volume change takes effect before it is stored. SFX and ENV have both a source volume and a
 * mixer group level, while BGM is set on its source alone.
 */
#include "ui/options/game_option.h"

#include <cmath>
#include <string>

#include <fmt/format.h>

#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/singleton.h"
#include "engine/core/transform.h"
#include "engine/platform/preferences.h"
#include "engine/platform/quality_settings.h"
#include "engine/platform/screen.h"
#include "ui/options/audio_manager.h"

namespace ui {

using engine::Preferences;

engine::Ref<GameOption> GameOption::instance;

// Ties each switch to its preference key for the loops in InitialOption, LoadInGame and
// SaveInGame. The keys are stored names: after changing one, the value saved under the old key is
// no longer read. Dropping an entry without lowering the size of 15 would leave a null member
// pointer for those loops to use.
const std::array<GameOption::Switch, 15> GameOption::InGameSwitches{{
    {&GameOption::refuseDuel, "RefuseDuel"},
    {&GameOption::refuseRevive, "RefuseRevive"},
    {&GameOption::hideDeadBody, "HideDeadBody"},
    {&GameOption::refuseTrade, "RefuseTrade"},
    {&GameOption::statsPrivate, "StatsPrivate"},
    {&GameOption::hideCharacterSet, "HideCharacterSet"},
    {&GameOption::refuseParty, "RefuseParty"},
    {&GameOption::refuseRide, "RefuseRide"},
    {&GameOption::hideSkillEffects, "HideSkillEffects"},
    {&GameOption::refuseFriend, "RefuseFriend"},
    {&GameOption::transmission, "Transmission"},
    {&GameOption::helpInfo, "HelpInfo"},
    {&GameOption::hpMiniGuage, "HPMiniGauge"},
    {&GameOption::setDefault, "SetDefault"},
    {&GameOption::autoAttack, "AutoAttack"},
}};

namespace {

constexpr float Silent = engine::AudioMixer::kMinDecibels;

AudioManager* Audio() {
    return AudioManager::Instance();
}
GameOption::MixerGroup SfxGroup() {
    return Audio() ? Audio()->SFX : nullptr;
}
GameOption::MixerGroup EnvGroup() {
    return Audio() ? Audio()->ENV : nullptr;
}

// The pointer to member lets one helper serve the SFX, ENV and BGM sources. The result is null
// without a manager or without that source, and the two setters below then do nothing.
engine::AudioSource* Source(engine::Ref<engine::AudioSource> AudioManager::*which) {
    auto* audio = Audio();
    return audio ? (audio->*which).get() : nullptr;
}

void SetSourceVolume(engine::Ref<engine::AudioSource> AudioManager::*which, float volume) {
    if (auto* source = Source(which))
        source->SetVolume(volume);
}

void SetSourceMute(engine::Ref<engine::AudioSource> AudioManager::*which, bool mute) {
    if (auto* source = Source(which))
        source->SetMute(mute);
}

float ValueOf(const GameOption::SliderRef& slider) {
    return slider ? slider->value() : 0.f;
}
bool IsOnRef(const GameOption::ToggleRef& toggle) {
    return toggle && toggle->isOn();
}

// The toggle under `group`'s object at `index`, switched on.
void SwitchOnChild(const GameOption::GroupRef& group, std::size_t index) {
    if (!group)
        return;
    // Child order is the link to the value tables: child 1 of the scale group has to be the 0.75
    // toggle, because ScreenScales[1] is 0.75.
    if (auto* child = group->gameObject().transform().GetChild(index))
        if (auto* toggle = child->gameObject().GetComponent<engine::Toggle>())
            toggle->SetIsOn(true);
}

// The object name of the group's first switched-on toggle, or "".
std::string FirstOnName(const GameOption::GroupRef& group) {
    if (!group)
        return {};
    auto on = group->ActiveToggles();
    return on.empty() ? std::string() : on.front()->gameObject().name();
}

}  // namespace

void GameOption::Awake() {
    engine::PublishInstance(instance, *this);
}

void GameOption::Start() {
    const auto current = engine::Screen::currentResolution();
    // Recorded before LoadSavedOption, which may call SetScreenScale: with these fields still 0 it
    // would ask for a 0 by 0 screen.
    defaultScreenWidth = static_cast<float>(current.width);
    defaultScreenHeight = static_cast<float>(current.height);
    // Defaults go first, because they store the missing slider keys that LoadAudio then reads.
    InitialOption();
    LoadSavedOption();
    RefreshSensitivityText();
}

void GameOption::Update() {
    SetSourceVolume(&AudioManager::SFXSource, ValueOf(SFXSlider));
    SetSourceVolume(&AudioManager::ENVSource, ValueOf(ENVSlider));
    SetSourceVolume(&AudioManager::BGMSource, ValueOf(BGMSlider));
    // Only a switched-on group follows its slider. Writing the level of a switched-off one would
    // undo its mute, which sits in the same mixer parameter.
    if (IsOnRef(ENVToggle))
        SetVolume(ValueOf(ENVSlider), EnvGroup());
    if (IsOnRef(SFXToggle))
        SetVolume(ValueOf(SFXSlider), SfxGroup());
    RefreshSensitivityText();
}

// Maps the slider range linearly to decibels, on the mixer parameter named after the group: 0
// gives -80, 0.5 gives -40 and 1 gives 0. The volume is not clamped here.
void GameOption::SetVolume(float volume, const MixerGroup& group) {
    if (!group)
        return;
    if (auto mixer = group->audioMixer())
        mixer->SetFloat(group->name(), volume * 80.f - 80.f);
}

// Writes the same parameter as SetVolume, so the later call wins. Unmuting sets 0 dB, the level of
// a full slider, and does not bring back the level from before the mute.
void GameOption::Mute(bool isMuted, const MixerGroup& group) {
    if (!group)
        return;
    if (auto mixer = group->audioMixer())
        mixer->SetFloat(group->name(), isMuted ? Silent : 0.f);
}

// Scales the size recorded in Start rather than the current one, so repeated calls do not
// compound: from 1920 by 1080, 0.75 gives 1440 by 810 and a following 0.5 gives 960 by 540.
void GameOption::SetScreenScale(float scale) {
    // Halves go to the even neighbour (the default rounding mode).
    const auto side = [scale](float length) {
        return static_cast<int>(std::nearbyint(length * scale));
    };
    engine::Screen::SetResolution(side(defaultScreenWidth), side(defaultScreenHeight),
                                  engine::Screen::fullScreen());
}

// Changes neither a widget nor an output, and leaves Preferences::Save to others.
void GameOption::SetStoredPreference(std::string_view key, int value) {
    Preferences::SetInt(key, value);
}

// Without the key the toggle keeps its state. Only a stored 1 counts as on.
void GameOption::SetToggleState(engine::Toggle* toggle, std::string_view key) {
    if (toggle && Preferences::HasKey(key))
        toggle->SetIsOn(Preferences::GetInt(key) == 1);
}

void GameOption::SetSliderValue(engine::Slider* slider, std::string_view key) {
    if (slider && Preferences::HasKey(key))
        slider->SetValue(Preferences::GetFloat(key));
}

// The counterpart of SetToggleState, acting only when the key is missing. It stores nothing, so
// the default is chosen again at each start until an apply writes the key.
void GameOption::SetToggleStateInitial(engine::Toggle* toggle, std::string_view key) {
    if (toggle && !Preferences::HasKey(key))
        toggle->SetIsOn(false);
}

// Unlike for the in-game switches, a missing key means on here.
void GameOption::SetTargetStateInitial(engine::Toggle* toggle, std::string_view key) {
    if (toggle)
        toggle->SetIsOn(Preferences::HasKey(key) ? Preferences::GetInt(key) == 1 : true);
}

void GameOption::SetSliderValueInitial(engine::Slider* slider, std::string_view key) {
    if (slider)
        slider->SetValue(Preferences::HasKey(key) ? Preferences::GetFloat(key) : 0.5f);
}

// Reads the widget and not the preference, so a change is seen before it is stored.
bool GameOption::IsOn(ToggleRef GameOption::*toggle) {
    auto* panel = instance.get();
    return panel && IsOnRef(panel->*toggle);
}

void GameOption::InitialOption() {
    const auto firstStartGroup = [](SliderRef& slider, std::string_view key,
                                    const MixerGroup& group) {
        // The key is stored at the end of this block, so later starts stop here and keep the
        // user's level.
        if (Preferences::HasKey(key))
            return;
        if (slider)
            slider->SetValue(0.5f);
        // Has to precede SetVolume: it writes 0 dB, which the next call replaces with -40.
        Mute(false, group);
        SetVolume(0.5f, group);
        Preferences::SetFloat(key, 0.5f);
    };
    firstStartGroup(SFXSlider, "SFXSlider", SfxGroup());
    firstStartGroup(ENVSlider, "ENVSlider", EnvGroup());
    if (!Preferences::HasKey("BGMSlider")) {
        if (BGMSlider)
            BGMSlider->SetValue(0.5f);
        SetSourceVolume(&AudioManager::BGMSource, 0.5f);
        SetSourceMute(&AudioManager::BGMSource, false);
        Preferences::SetFloat("BGMSlider", 0.5f);
    }
    for (const auto& s : InGameSwitches)
        SetToggleStateInitial((this->*s.toggle).get(), s.key);
    SetTargetStateInitial(targetingToggle.get(), "Targeting");
    SetSliderValueInitial(sensitivitySlider.get(), "TargetSensitivity");
}

void GameOption::LoadSavedOption() {
    LoadAudio();
    LoadVideo();
    LoadInGame();
}

void GameOption::LoadAudio() {
    SetSliderValue(SFXSlider.get(), "SFXSlider");
    SetSliderValue(ENVSlider.get(), "ENVSlider");
    SetSliderValue(BGMSlider.get(), "BGMSlider");
    // The sliders are loaded first because their values are the fallback here, should
    // LoadSavedOption run while a key is missing.
    SetVolume(Preferences::GetFloat("SFXSlider", ValueOf(SFXSlider)), SfxGroup());
    SetVolume(Preferences::GetFloat("ENVSlider", ValueOf(ENVSlider)), EnvGroup());
    SetSourceVolume(&AudioManager::BGMSource,
                    Preferences::GetFloat("BGMSlider", ValueOf(BGMSlider)));
    SetToggleState(SFXToggle.get(), "SFXToggle");
    SetToggleState(ENVToggle.get(), "ENVToggle");
    SetToggleState(BGMToggle.get(), "BGMToggle");
    // A switched-on group keeps the level of its slider set above.
    if (Preferences::GetInt("SFXToggle", 0) == 0)
        Mute(true, SfxGroup());
    if (Preferences::GetInt("ENVToggle", 0) == 0)
        Mute(true, EnvGroup());
    SetSourceMute(&AudioManager::BGMSource, Preferences::GetInt("BGMToggle", 0) == 0);
}

void GameOption::LoadVideo() {
    if (Preferences::HasKey("ScreenScale")) {
        const float stored = Preferences::GetFloat("ScreenScale");
        // Exact float comparison works because SaveVideo stores the table's own elements. A stored
        // value outside the table changes nothing.
        for (std::size_t i = 0; i < ScreenScales.size(); ++i)
            if (stored == ScreenScales[i]) {
                SwitchOnChild(screenScaleGroup, i);
                SetScreenScale(stored);
            }
    }
    if (Preferences::HasKey("Detail")) {
        const int stored = Preferences::GetInt("Detail");
        for (std::size_t i = 0; i < DetailLevels.size(); ++i)
            if (stored == DetailLevels[i]) {
                // The index picks the toggle and the stored value is the level: a stored 2
                // switches on child 1 and sets quality level 2.
                SwitchOnChild(detailGroup, i);
                engine::QualitySettings::SetQualityLevel(stored);
            }
    }
}

void GameOption::LoadInGame() {
    for (const auto& s : InGameSwitches)
        SetToggleState((this->*s.toggle).get(), s.key);
    SetToggleState(targetingToggle.get(), "Targeting");
    SetSliderValue(sensitivitySlider.get(), "TargetSensitivity");
}

void GameOption::SaveAppleOption() {
    SaveAudio();
    SaveVideo();
    SaveInGame();
    // Comes after all three parts, so one call covers every value they set.
    Preferences::Save();
}

void GameOption::SaveAudio() {
    Preferences::SetFloat("SFXSlider", ValueOf(SFXSlider));
    Preferences::SetFloat("ENVSlider", ValueOf(ENVSlider));
    Preferences::SetFloat("BGMSlider", ValueOf(BGMSlider));
    SetSourceVolume(&AudioManager::BGMSource, ValueOf(BGMSlider));
    Preferences::SetInt("SFXToggle", IsOnRef(SFXToggle) ? 1 : 0);
    Preferences::SetInt("ENVToggle", IsOnRef(ENVToggle) ? 1 : 0);
    Preferences::SetInt("BGMToggle", IsOnRef(BGMToggle) ? 1 : 0);
    // Switched on, a group takes its slider's level (not full volume): the panel may close
    // before its next frame would set it.
    const auto apply = [](const ToggleRef& toggle, const SliderRef& slider,
                          const MixerGroup& group) {
        if (IsOnRef(toggle))
            SetVolume(ValueOf(slider), group);
        else
            Mute(true, group);
    };
    apply(SFXToggle, SFXSlider, SfxGroup());
    apply(ENVToggle, ENVSlider, EnvGroup());
    SetSourceMute(&AudioManager::BGMSource, !IsOnRef(BGMToggle));
}

// The choice is known by its toggle's object name, so these names must match those given in
// BuildOptionsPanel and keep the order of ScreenScales: "0.5f" is index 2 and stores 0.5. With no
// toggle on, the name is empty, nothing matches and the earlier setting stays.
void GameOption::SaveVideo() {
    const std::string scale = FirstOnName(screenScaleGroup);
    static constexpr std::array<std::string_view, 4> ScaleNames{"1f", "0.75f", "0.5f", "0.35f"};
    for (std::size_t i = 0; i < ScaleNames.size(); ++i)
        if (scale == ScaleNames[i]) {
            SetScreenScale(ScreenScales[i]);
            Preferences::SetFloat("ScreenScale", ScreenScales[i]);
        }
    const std::string detail = FirstOnName(detailGroup);
    for (int level : DetailLevels)
        if (detail == std::to_string(level)) {
            engine::QualitySettings::SetQualityLevel(level);
            Preferences::SetInt("Detail", level);
        }
}

// Only stores; nothing is applied here. A missing toggle is saved as 0, and since its key then
// exists, the defaults of InitialOption no longer reach it.
void GameOption::SaveInGame() {
    for (const auto& s : InGameSwitches)
        Preferences::SetInt(s.key, IsOnRef(this->*s.toggle) ? 1 : 0);
    Preferences::SetInt("Targeting", IsOnRef(targetingToggle) ? 1 : 0);
    Preferences::SetFloat("TargetSensitivity", ValueOf(sensitivitySlider));
}

// Always two decimals, so 0.5 reads "0.50". Update calls this each frame, which keeps the label in
// step without a slider listener.
void GameOption::RefreshSensitivityText() {
    if (auto* label = sensitivityText.get())
        label->SetText(fmt::format("{:.2f}", ValueOf(sensitivitySlider)));
}

}  // namespace ui
