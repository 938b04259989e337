/*
 * Tests the options panel against real preferences, mixer levels, screen size and quality level.
 * The fixture prepares the platform settings and an audio manager, and OpenPanel builds the
 * widgets and activates them once they are wired. Stored values are read when the panel starts, so
 * a test must write preferences before OpenPanel. Changes to the widgets are stored by
 * SaveAppleOption, which also applies scale and detail.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/platform/preferences.h"
#include "engine/platform/quality_settings.h"
#include "engine/platform/screen.h"
#include "engine/testing/stepper.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "ui/options/audio_manager.h"
#include "ui/options/game_option.h"

namespace {

using engine::GameObject;
using engine::Preferences;
using engine::RectTransform;
using ui::GameOption;

class GameOptionTest : public ::testing::Test {
protected:
    GameOptionTest() {
        engine::Screen::SetDisplayModes({}, {1920, 1080, 60});
        // Six names give the quality levels 0 to 5, so the highest detail toggle, 5, is a valid
        // level.
        engine::QualitySettings::SetNames({"0", "1", "2", "3", "4", "5"});
        mixer = engine::AudioMixer::Create("Mixer", {"SFX", "ENV", "BGM"});
        auto* audioObject = GameObject::Create("Audio");
        audio = audioObject->AddComponent<ui::AudioManager>();
        audio->SFX = mixer->FindGroup("SFX");
        audio->ENV = mixer->FindGroup("ENV");
        audio->BGM = mixer->FindGroup("BGM");
        audio->SFXSource = engine::Ref(Source("SFXSource"));
        audio->ENVSource = engine::Ref(Source("ENVSource"));
        audio->BGMSource = engine::Ref(Source("BGMSource"));
    }

    static engine::AudioSource* Source(const char* name) {
        return GameObject::Create(name)->AddComponent<engine::AudioSource>();
    }
    RectTransform& Widget(const std::string& name, RectTransform& parent) {
        return RectTransform::Create(name, &parent);
    }
    // Parents the widget to root, so OpenPanel must have set root before this is called.
    engine::Ref<engine::Slider> MakeSlider(const std::string& name) {
        return engine::Ref(Widget(name, *root).gameObject().AddComponent<engine::Slider>());
    }
    engine::Ref<engine::Toggle> MakeToggle(const std::string& name, bool on = false,
                                           RectTransform* parent = nullptr) {
        auto* t =
            Widget(name, parent ? *parent : *root).gameObject().AddComponent<engine::Toggle>();
        // Sets the starting state without raising a change event, so that building the panel does
        // not count as a user's click.
        t->SetIsOnWithoutNotify(on);
        return engine::Ref(t);
    }
    // The children's names matter, because the panel reads the chosen scale or detail from them.
    // Their order matters too, as Child finds them by index.
    engine::Ref<engine::ToggleGroup> MakeGroup(const std::string& name,
                                               std::initializer_list<const char*> children) {
        auto& rt = Widget(name, *root);
        auto* group = rt.gameObject().AddComponent<engine::ToggleGroup>();
        for (const char* child : children)
            MakeToggle(child, false, &rt)->SetGroup(group);
        return engine::Ref(group);
    }
    engine::Toggle* Child(const engine::Ref<engine::ToggleGroup>& group, std::size_t i) {
        return group->gameObject()
            .transform()
            .GetChild(i)
            ->gameObject()
            .GetComponent<engine::Toggle>();
    }

    // The panel as the scene sets it up: sound toggles on, every in-game switch on, so that a
    // first start visibly switches them off.
    GameOption& OpenPanel() {
        root = &RectTransform::Create("Options");
        // Kept inactive while the fields are assigned, so that GameOption does not start with
        // empty references.
        root->gameObject().SetActive(false);
        auto* o = root->gameObject().AddComponent<GameOption>();
        o->SFXSlider = MakeSlider("SFXSlider");
        o->ENVSlider = MakeSlider("ENVSlider");
        o->BGMSlider = MakeSlider("BGMSlider");
        o->SFXToggle = MakeToggle("SFXToggle", true);
        o->ENVToggle = MakeToggle("ENVToggle", false);
        o->BGMToggle = MakeToggle("BGMToggle", true);
        o->screenScaleGroup = MakeGroup("Scale", {"1f", "0.75f", "0.5f", "0.35f"});
        o->detailGroup = MakeGroup("Detail", {"5", "2", "0"});
        // Runs over pointers to members to fill five fields alike. They can share one object name
        // because the tests reach them through the fields.
        for (auto member :
             {&GameOption::refuseDuel, &GameOption::refuseTrade, &GameOption::hideCharacterSet,
              &GameOption::hideSkillEffects, &GameOption::autoAttack})
            o->*member = MakeToggle("switch", true);
        o->targetingToggle = MakeToggle("Targeting", false);
        o->sensitivitySlider = MakeSlider("Sensitivity");
        o->sensitivityText = engine::Ref(
            Widget("SensitivityText", *root).gameObject().AddComponent<engine::Label>());
        root->gameObject().SetActive(true);
        stepper.Step();
        return *o;
    }
    float Level(const char* group) const {
        // Starts at 1, a level that no test expects, so a value that was not filled in shows up as
        // a failure.
        float db = 1;
        mixer->GetFloat(group, db);
        return db;
    }

    engine::testing::Stepper stepper;
    std::shared_ptr<engine::AudioMixer> mixer;
    ui::AudioManager* audio = nullptr;
    RectTransform* root = nullptr;
};

TEST_F(GameOptionTest, AFirstStartStoresTheVolumesAndStartsWithTheOutputsMuted) {
    GameOption& o = OpenPanel();
    // The fallback of -1 tells a missing key from a stored 0.5.
    for (const char* key : {"SFXSlider", "ENVSlider", "BGMSlider"})
        EXPECT_EQ(Preferences::GetFloat(key, -1), 0.5f) << key;
    // Only the volumes are written on a first start; the switches have no key until the options
    // are applied.
    EXPECT_FALSE(Preferences::HasKey("SFXToggle"));
    EXPECT_FALSE(Preferences::HasKey("RefuseTrade"));
    EXPECT_FALSE(o.refuseTrade->isOn());
    EXPECT_FALSE(o.hideSkillEffects->isOn());
    // This toggle was built switched off, so its default of on comes from the panel.
    EXPECT_TRUE(o.targetingToggle->isOn());
    EXPECT_EQ(o.sensitivitySlider->value(), 0.5f);
    EXPECT_EQ(o.sensitivityText->text(), "0.50");
    // The sound toggles keep their scene state, the outputs start muted; while the panel
    // runs a switched-on group follows its slider.
    EXPECT_TRUE(o.SFXToggle->isOn());
    EXPECT_FALSE(o.ENVToggle->isOn());
    // A volume v becomes -80 + 80 * v decibels: the default of 0.5 gives -40. The ENV group is
    // switched off and therefore sits at -80 whatever its slider says.
    EXPECT_EQ(Level("SFX"), -40.f);
    EXPECT_EQ(Level("ENV"), -80.f);
    EXPECT_TRUE(audio->BGMSource->mute());

    o.SFXToggle->SetIsOn(false);
    o.ENVToggle->SetIsOn(true);
    o.SFXSlider->SetValue(0.25f);
    o.ENVSlider->SetValue(0.25f);
    o.SaveAppleOption();
    // The switch outranks the slider: both sliders are at 0.25, but only the group that is on gets
    // -80 + 20 = -60.
    EXPECT_EQ(Level("SFX"), -80.f);
    EXPECT_EQ(Level("ENV"), -60.f);
    // Applying with the music toggle on lifts the mute the source started with.
    EXPECT_FALSE(audio->BGMSource->mute());
    EXPECT_EQ(Preferences::GetInt("SFXToggle", -1), 0);
    EXPECT_EQ(Preferences::GetInt("ENVToggle", -1), 1);
    EXPECT_EQ(Preferences::GetInt("Targeting", -1), 1);
    EXPECT_EQ(Preferences::GetInt("RefuseTrade", -1), 0);
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(stepper.persistentDataPath()) /
                                        Preferences::kFileName));
    stepper.Step();
    // The running panel sets the levels again on later frames, and a switched-off group must not
    // climb back to its slider's level.
    EXPECT_EQ(Level("SFX"), -80.f);
}

TEST_F(GameOptionTest, StoredScaleAndDetailApplyOnlyForTheListedValues) {
    struct Row {
        float scale;
        int detail;
        int width, height, quality;
        int scaleChild, detailChild;  // -1: none switched on
    };
    // The sizes are the display mode times the scale: 1920 * 0.75 = 1440 and 1080 * 0.75 = 810.
    // The last two columns are positions in the toggle lists, so 0.35 is child 3 and detail 0 is
    // child 2. The last row holds unlisted values, which leave the size and the quality level of 1
    // untouched.
    const Row rows[] = {
        {0.75f, 2, 1440, 810, 2, 1, 1},
        {0.35f, 0, 672, 378, 0, 3, 2},
        {1.f, 5, 1920, 1080, 5, 0, 0},
        {0.6f, 3, 1920, 1080, 1, -1, -1},
    };
    for (const Row& row : rows) {
        // Each row changes the resolution and quality, so both are put back before the next panel
        // opens.
        engine::Screen::SetDisplayModes({}, {1920, 1080, 60});
        engine::QualitySettings::SetQualityLevel(1);
        Preferences::SetFloat("ScreenScale", row.scale);
        Preferences::SetInt("Detail", row.detail);
        GameOption& o = OpenPanel();
        EXPECT_EQ(engine::Screen::width(), row.width) << row.scale;
        EXPECT_EQ(engine::Screen::height(), row.height) << row.scale;
        EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), row.quality) << row.detail;
        for (std::size_t i = 0; i < 4; ++i)
            EXPECT_EQ(Child(o.screenScaleGroup, i)->isOn(), static_cast<int>(i) == row.scaleChild);
        for (std::size_t i = 0; i < 3; ++i)
            EXPECT_EQ(Child(o.detailGroup, i)->isOn(), static_cast<int>(i) == row.detailChild);
        engine::Object::Destroy(&o.gameObject());
        // Lets the destruction take effect before the next row builds its panel.
        stepper.Step();
    }
}

TEST_F(GameOptionTest, ApplyReadsTheScaleAndDetailByTheToggleNames) {
    GameOption& o = OpenPanel();
    Child(o.screenScaleGroup, 2)->SetIsOn(true);
    Child(o.detailGroup, 1)->SetIsOn(true);
    o.SaveAppleOption();
    // Child 2 is named "0.5f", so 1920 and 1080 are halved.
    EXPECT_EQ(engine::Screen::width(), 960);
    EXPECT_EQ(engine::Screen::height(), 540);
    EXPECT_EQ(Preferences::GetFloat("ScreenScale"), 0.5f);
    EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), 2);
    EXPECT_EQ(Preferences::GetInt("Detail"), 2);

    Child(o.screenScaleGroup, 2)->gameObject().SetName("half");
    Child(o.screenScaleGroup, 2)->SetIsOn(true);
    // A size that no listed scale produces, so any change made by the next apply would show.
    engine::Screen::SetResolution(1000, 500);
    o.SaveAppleOption();
    EXPECT_EQ(engine::Screen::width(), 1000);
}

TEST_F(GameOptionTest, VolumesMapOntoDecibelsAndHalvesRoundToEven) {
    // Works without an open panel, since volume and mute are static and get the group passed in.
    GameOption::SetVolume(0.25f, audio->SFX);
    EXPECT_EQ(Level("SFX"), -60.f);
    GameOption::SetVolume(0.f, audio->SFX);
    EXPECT_EQ(Level("SFX"), -80.f);
    GameOption::Mute(false, audio->SFX);
    // Lifting the mute sets the group to full level; it does not bring back an earlier volume.
    EXPECT_EQ(Level("SFX"), 0.f);

    GameOption& o = OpenPanel();
    // The scale is taken from these two fields, so odd numbers here produce exact halves.
    o.defaultScreenWidth = 1001;
    o.defaultScreenHeight = 1003;
    o.SetScreenScale(0.5f);  // 500.5 and 501.5
    EXPECT_EQ(engine::Screen::width(), 500);
    // Both halves go to the even neighbour. Rounding up would give 501 for the width, and cutting
    // off would give 501 for the height.
    EXPECT_EQ(engine::Screen::height(), 502);
}

TEST_F(GameOptionTest, LiveSwitchesCountBeforeAnyApply) {
    // With no panel and no stored value the answer is off.
    EXPECT_FALSE(GameOption::IsOn(&GameOption::hideSkillEffects));
    GameOption& o = OpenPanel();
    o.hideSkillEffects->SetIsOn(true);
    // The live toggle decides while a panel exists, although nothing has been stored yet.
    EXPECT_TRUE(GameOption::IsOn(&GameOption::hideSkillEffects));
    EXPECT_FALSE(GameOption::IsOn(&GameOption::refuseTrade));
    EXPECT_FALSE(Preferences::HasKey("HideSkillEffects"));
}

}  // namespace
