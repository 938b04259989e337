/*
 * Checks how the audio manager picks clips by name and which source it plays them on. The fixture
 * builds one manager with an effects source, a music source and small clip lists, and the tests
 * then read the sources to see what was played. Music continues if the same track is asked for
 * again, while effects pile up as one-shots. The last test covers a component that plays its own
 * clip through the manager's effects source.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/testing/log_capture.h"
#include "engine/testing/stepper.h"
#include "ui/options/audio_manager.h"

namespace {

using engine::AudioClip;
using engine::AudioSource;
using engine::GameObject;
using ui::AudioManager;

// Each call makes a separate object, and shared pointers compare by address, so a test can tell
// the two "Hit" clips apart.
std::shared_ptr<AudioClip> Clip(const char* name) {
    return std::make_shared<AudioClip>(name, 5.f);
}

class AudioManagerTest : public ::testing::Test {
protected:
    AudioManagerTest() {
        auto* object = GameObject::Create("Audio");
        sfx = GameObject::Create("SFX", &object->transform())->AddComponent<AudioSource>();
        bgm = GameObject::Create("BGM", &object->transform())->AddComponent<AudioSource>();
        manager = object->AddComponent<AudioManager>();
        // Sources and lists are filled in after the component was added, so the manager has to
        // read them when a sound is played.
        manager->SFXSource = engine::Ref<AudioSource>(sfx);
        manager->BGMSource = engine::Ref<AudioSource>(bgm);
        manager->music = {{"Intro", intro}, {"Woods", woods}};
        // "Hit" is listed twice, with another entry between, to show that the later clip wins.
        manager->sounds = {{"Hit", firstHit}, {"Swing", swing}, {"Hit", lastHit}};
    }

    engine::testing::Stepper stepper;
    engine::testing::LogCapture log;
    // These initialisers run before the constructor body, which already puts the clips into the
    // lists.
    std::shared_ptr<AudioClip> intro = Clip("intro"), woods = Clip("woods");
    std::shared_ptr<AudioClip> firstHit = Clip("hit1"), swing = Clip("swing"),
                               lastHit = Clip("hit2");
    AudioSource* sfx = nullptr;
    AudioSource* bgm = nullptr;
    AudioManager* manager = nullptr;
};

TEST_F(AudioManagerTest, TheFirstManagerStaysTheInstance) {
    auto* later = GameObject::Create("Later")->AddComponent<AudioManager>();
    EXPECT_EQ(AudioManager::Instance(), manager);
    EXPECT_NE(AudioManager::Instance(), later);
}

TEST_F(AudioManagerTest, EffectsUseTheLastEntryOfTheirNameAndOverlap) {
    // Goes through the interface pointer, and the shot still lands on this manager's source.
    ui::IAudioManager::instance.get()->PlaySfx("Hit");
    manager->PlaySfx("Swing");
    ASSERT_EQ(sfx->oneShots().size(), 2u);
    EXPECT_EQ(sfx->oneShots()[0].clip, lastHit);
    EXPECT_EQ(sfx->oneShots()[1].clip, swing);

    auto* own = GameObject::Create("Monster")->AddComponent<AudioSource>();
    manager->PlaySfx("Swing", *own);
    EXPECT_EQ(own->lastPlayedClip(), swing);
    // A sound with its own source leaves the shared list at two shots.
    EXPECT_EQ(sfx->oneShots().size(), 2u);
}

TEST_F(AudioManagerTest, UnknownNamesAreLoggedAndPlayNothing) {
    manager->PlayBgm("Intro");
    manager->PlaySfx("hit");  // names are case-sensitive
    manager->PlayBgm("Nowhere");
    EXPECT_TRUE(log.Contains("[AUDIO] No SFX with name: hit"));
    EXPECT_TRUE(log.Contains("[AUDIO] No BGM with name: Nowhere"));
    EXPECT_TRUE(sfx->oneShots().empty());
    // An unknown name must not disturb the track that is already playing.
    EXPECT_EQ(bgm->clip(), intro);
    EXPECT_TRUE(bgm->isPlaying());
}

TEST_F(AudioManagerTest, TheTrackPlayingKeepsItsPlaceAndAnotherStartsOver) {
    manager->PlayBgm("Intro");
    stepper.StepSeconds(2.0);
    const float into = bgm->time();
    EXPECT_GT(into, 0.f);
    manager->PlayBgm("Intro");
    // No frame passes between the two readings, so the times can be compared exactly; a restart
    // would have set the time back to 0.
    EXPECT_EQ(bgm->time(), into);
    EXPECT_EQ(bgm->playCount(), 1);

    manager->PlayBgm("Woods");
    EXPECT_EQ(bgm->clip(), woods);
    EXPECT_EQ(bgm->time(), 0.f);

    // A map load stops the music first; the same track then starts again.
    manager->StopBgm();
    EXPECT_FALSE(bgm->isPlaying());
    // Asking for the same name is skipped only while the track is playing. If the name alone
    // decided, the music would stay silent here.
    manager->PlayBgm("Woods");
    EXPECT_TRUE(bgm->isPlaying());
}

TEST_F(AudioManagerTest, AStaticSoundSetsTheSharedSourceAndPlaysOnce) {
    auto* object = GameObject::Create("Waterfall");
    // The object stays inactive until its fields are set, because the component applies them and
    // plays as soon as it is activated, with no frame in between.
    object->SetActive(false);
    auto* statics = object->AddComponent<ui::StaticAudioManager>();
    statics->audioClip = swing;
    statics->loop = true;
    statics->mute = true;
    statics->minDistance = 3;
    statics->maxDistance = 40;
    object->SetActive(true);
    EXPECT_TRUE(sfx->loop());
    EXPECT_TRUE(sfx->mute());
    EXPECT_EQ(sfx->minDistance(), 3.f);
    EXPECT_EQ(sfx->maxDistance(), 40.f);
    EXPECT_EQ(sfx->lastPlayedClip(), swing);
    EXPECT_EQ(sfx->playCount(), 1);
}

}  // namespace
