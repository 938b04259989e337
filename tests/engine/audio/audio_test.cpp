/*
 * Checks the audio model by its numbers, without listening to any output. Mixer tests set volumes
 * in decibels and read back the linear gain of a group, which includes its parents. Source tests
 * register two clips of known length, play them and advance the clock to see when playback ends,
 * wraps or overlaps. The loudness test then multiplies all factors together: source volume, mute,
 * group gain, distance and the listener's volume.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/resources.h"
#include "engine/core/transform.h"
#include "engine/testing/log_capture.h"
#include "engine/testing/stepper.h"

namespace {

using engine::AudioClip;
using engine::AudioListener;
using engine::AudioMixer;
using engine::AudioRolloffMode;
using engine::AudioSource;
using engine::GameObject;
using engine::testing::Stepper;

TEST(AudioMixerTest, EachGroupExposesItsVolumeInDecibelsUnderItsName) {
    auto mixer = AudioMixer::Create("Main", {"BGM", "SFX", "ENV"});
    // Starts at a value other than the expected 0, so the comparison proves that GetFloat wrote to
    // it.
    float db = 1;
    ASSERT_TRUE(mixer->GetFloat("SFX", db));
    EXPECT_EQ(db, 0);
    struct Case {
        float volume;  // the options panel's slider
        float decibels;
    };
    const Case cases[] = {{0, -80}, {0.25f, -60}, {0.5f, -40}, {1, 0}};
    for (const auto& c : cases) {
        // The slider maps linearly to decibels: 0.25 * 80 - 80 = -60. Both ends and the steps
        // between are exact in floating point, so EXPECT_EQ will do.
        EXPECT_TRUE(mixer->SetFloat("SFX", c.volume * 80 - 80));
        ASSERT_TRUE(mixer->GetFloat("SFX", db));
        EXPECT_EQ(db, c.decibels);
    }
    // Out-of-range values are clamped and still count as set, while NaN and an unknown name are
    // refused with false.
    EXPECT_TRUE(mixer->SetFloat("ENV", -500));
    mixer->GetFloat("ENV", db);
    EXPECT_EQ(db, AudioMixer::kMinDecibels);
    EXPECT_TRUE(mixer->SetFloat("ENV", 99));
    mixer->GetFloat("ENV", db);
    EXPECT_EQ(db, AudioMixer::kMaxDecibels);
    EXPECT_FALSE(mixer->SetFloat("ENV", NAN));
    EXPECT_FALSE(mixer->SetFloat("Voice", -10));
    EXPECT_FALSE(mixer->GetFloat("Voice", db));
    // The failed lookup of "Voice" must leave the output as it was, at the maximum read for "ENV".
    EXPECT_EQ(db, AudioMixer::kMaxDecibels);
}

TEST(AudioMixerTest, GroupsScaleByTheirVolumeAndTheirParents) {
    auto mixer = AudioMixer::Create("Main", {"BGM", "SFX"});
    auto sfx = mixer->FindGroup("SFX");
    ASSERT_NE(sfx, nullptr);
    EXPECT_EQ(sfx->audioMixer(), mixer);
    EXPECT_EQ(sfx->parent()->name(), "Master");
    mixer->SetFloat("SFX", -20);
    EXPECT_NEAR(sfx->gain(), 0.1, 1e-6);
    mixer->SetFloat("Master", -6.0206f);
    EXPECT_NEAR(sfx->gain(), 0.05, 1e-4);
    mixer->SetFloat("SFX", -80);
    // The bottom of the range counts as silence. The formula alone would give 0.0001 for -80 dB,
    // so the exact 0 needs a case of its own.
    EXPECT_EQ(sfx->gain(), 0);
    // A name also matches the groups below it: Master with its children BGM and SFX makes three.
    EXPECT_EQ(mixer->FindMatchingGroups("Master").size(), 3u);
    EXPECT_EQ(mixer->FindMatchingGroups("BGM").front()->name(), "BGM");
    EXPECT_TRUE(mixer->FindMatchingGroups("Voice").empty());
}

// Places a listener and a source in the world and registers the clips by path. The listener is
// needed for loudness: without an enabled one the effective volume is 0. The lengths, 0.5 s and 2
// s, are what the timings in the tests build on.
class AudioSourceTest : public ::testing::Test {
protected:
    AudioSourceTest() {
        listenerObject = GameObject::Create("listener");
        listenerObject->AddComponent<AudioListener>();
        source = GameObject::Create("speaker")->AddComponent<AudioSource>();
        engine::Resources::RegisterAsset("Sounds/arrowhit",
                                         std::make_shared<AudioClip>("arrowhit", 0.5f));
        engine::Resources::RegisterAsset("Music/Intro", std::make_shared<AudioClip>("Intro", 2.0f));
    }
    Stepper stepper;
    GameObject* listenerObject;
    AudioSource* source;
};

TEST_F(AudioSourceTest, ClipsPlayByResourceNameForTheirLengthOrInALoop) {
    auto intro = AudioClip::Load("Music/Intro");
    ASSERT_NE(intro, nullptr);
    EXPECT_EQ(AudioClip::Load("Music/Outro"), nullptr);
    source->SetClip(intro);
    source->Play();
    EXPECT_TRUE(source->isPlaying());
    stepper.StepSeconds(1.5);
    EXPECT_NEAR(source->time(), 1.5, 0.02);
    // 2.1 s in total, past the 2 s clip, so playback has ended by itself.
    stepper.StepSeconds(0.6);
    EXPECT_FALSE(source->isPlaying());

    source->SetLoop(true);
    source->Play();
    stepper.StepSeconds(5.1);
    EXPECT_TRUE(source->isPlaying());
    // The time wraps at the clip's length: 5.1 s less two loops of 2 s leaves 1.1.
    EXPECT_NEAR(source->time(), 1.1, 0.05);
    source->Stop();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(source->playCount(), 2);
}

// At 0.6 s the first shot has outlived its 0.5 s while the second is 0.3 s old, so the one left
// must be the shot with scale 0.5. At 0.9 s both are over.
TEST_F(AudioSourceTest, OneShotsOverlapAndEndOnTheirOwn) {
    auto hit = AudioClip::Load("Sounds/arrowhit");
    source->PlayOneShot(hit);
    stepper.StepSeconds(0.3);
    source->PlayOneShot(hit, 0.5f);
    EXPECT_EQ(source->oneShots().size(), 2u);
    EXPECT_EQ(source->lastPlayedClip(), hit);
    stepper.StepSeconds(0.3);
    EXPECT_EQ(source->oneShots().size(), 1u);
    EXPECT_EQ(source->oneShots()[0].volumeScale, 0.5f);
    stepper.StepSeconds(0.3);
    EXPECT_FALSE(source->isPlaying());

    engine::testing::LogCapture log;
    source->PlayOneShot(nullptr);
    EXPECT_TRUE(log.Contains("PlayOneShot"));
    // The null clip is logged and not counted as played.
    EXPECT_EQ(source->playCount(), 2);
}

TEST_F(AudioSourceTest, PlaysOnAwakeWhenEnabledAndStopsWhenDisabled) {
    auto* go = GameObject::Create("static sound");
    // The object stays inactive until the clip is set, because playing on awake needs a clip at
    // the moment of activation.
    go->SetActive(false);
    auto* s = go->AddComponent<AudioSource>();
    s->SetClip(AudioClip::Load("Music/Intro"));
    go->SetActive(true);
    EXPECT_TRUE(s->isPlaying());
    s->SetEnabled(false);
    EXPECT_FALSE(s->isPlaying());
}

TEST_F(AudioSourceTest, LoudnessFollowsVolumeMuteGroupsAndDistance) {
    auto mixer = AudioMixer::Create("Main", {"SFX"});
    source->SetVolume(0.8f);
    EXPECT_FLOAT_EQ(source->EffectiveVolume(), 0.8f);
    source->SetOutputAudioMixerGroup(mixer->FindGroup("SFX"));
    mixer->SetFloat("SFX", -20);
    // 0.8 times the group's gain of 0.1.
    EXPECT_NEAR(source->EffectiveVolume(), 0.08, 1e-6);
    source->SetMute(true);
    EXPECT_EQ(source->EffectiveVolume(), 0);
    source->SetMute(false);
    mixer->SetFloat("SFX", 0);

    // Placed in the world: heard less with distance.
    source->SetSpatialBlend(1);
    source->SetMinDistance(1);
    source->SetMaxDistance(500);
    struct Case {
        AudioRolloffMode mode;
        float distance;
        float factor;
    };
    // Logarithmic rolloff is min / distance: full volume inside the minimum, 1 / 4 at 4, and held
    // at 1 / 500 beyond the maximum. Linear falls evenly from the minimum to the maximum and ends
    // in silence: (500 - 250.5) / 499 = 0.5.
    const Case cases[] = {
        {AudioRolloffMode::Logarithmic, 0.5f, 1},
        {AudioRolloffMode::Logarithmic, 4, 0.25f},
        {AudioRolloffMode::Logarithmic, 500, 0.002f},
        {AudioRolloffMode::Logarithmic, 1000, 0.002f},
        {AudioRolloffMode::Linear, 1, 1},
        {AudioRolloffMode::Linear, 250.5f, 0.5f},
        {AudioRolloffMode::Linear, 800, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.distance);
        source->SetRolloffMode(c.mode);
        // The listener was left where it was created, so the position along z is the distance.
        source->transform().SetPosition({0, 0, c.distance});
        EXPECT_NEAR(source->EffectiveVolume(), 0.8f * c.factor, 1e-5);
    }
    source->SetSpatialBlend(0.5f);
    // The blend mixes the flat volume with the distance factor. The last case left the mode at
    // Linear, which gives 0 at 800, so half of 1 and half of 0 make 0.5.
    EXPECT_NEAR(source->Attenuation(800), 0.5f, 1e-6);

    AudioListener::SetVolume(0.5f);
    source->SetSpatialBlend(0);
    // With no spatial part the distance no longer matters: 0.8 * 0.5 = 0.4.
    EXPECT_NEAR(source->EffectiveVolume(), 0.4f, 1e-6);
    listenerObject->GetComponent<AudioListener>()->SetEnabled(false);
    EXPECT_EQ(source->EffectiveVolume(), 0);
}

TEST_F(AudioSourceTest, SettingsStayInTheirRanges) {
    source->SetVolume(3);
    EXPECT_EQ(source->volume(), 1);
    // NaN is ignored and the earlier value kept; it cannot be clamped, since comparisons with it
    // are false.
    source->SetVolume(NAN);
    EXPECT_EQ(source->volume(), 1);
    source->SetPitch(-1);
    EXPECT_EQ(source->pitch(), 0);
    source->SetSpatialBlend(2);
    EXPECT_EQ(source->spatialBlend(), 1);
    source->SetMaxDistance(-4);
    EXPECT_EQ(source->maxDistance(), 0);
}

}  // namespace
