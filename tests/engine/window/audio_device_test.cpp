#include "engine/window/audio_device.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>
#include <vector>

#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/testing/stepper.h"
#include "tests/models/maps/temp_folder.h"

namespace engine {
namespace {

// SDL's disk driver writes what the device callback mixed into a file, in real time.
class AudioDeviceTest : public ::testing::Test {
protected:
    void SetUp() override {
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
        GTEST_SKIP() << "SDL's audio thread is not run under the sanitizers";
#endif
#endif
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", output().c_str(), 1);
        device = AudioDevice::Open();
        ASSERT_NE(device, nullptr);
    }
    void TearDown() override {
        unsetenv("SDL_DISKAUDIOFILE");
    }

    std::string output() const {
        return (folder.path() / "mixed.raw").string();
    }
    // The stereo frames written so far; closing the device flushes them.
    std::vector<float> Written() {
        device.reset();
        std::ifstream in(output(), std::ios::binary);
        std::vector<char> bytes((std::istreambuf_iterator<char>(in)), {});
        std::vector<float> out(bytes.size() / sizeof(float));
        std::memcpy(out.data(), bytes.data(), out.size() * sizeof(float));
        return out;
    }

    ZorTest::TempFolder folder;
    testing::Stepper stepper;
    std::unique_ptr<AudioDevice> device;
};

TEST_F(AudioDeviceTest, TheMixersDecibelsReachTheDeviceBuffer) {
    GameObject::Create("Ears")->AddComponent<AudioListener>();
    auto mixer = AudioMixer::Create("Main", {"Music"});
    ASSERT_TRUE(mixer->SetFloat("Music", -6.0206f));  // half as loud
    auto* source = GameObject::Create("Radio")->AddComponent<AudioSource>();
    source->SetOutputAudioMixerGroup(mixer->FindGroup("Music"));
    source->SetVolume(0.8f);
    source->SetLoop(true);
    // A steady level of 0.5 on the left and -0.25 on the right.
    std::vector<float> samples;
    for (int i = 0; i < 4800; ++i)
        samples.insert(samples.end(), {0.5f, -0.25f});
    source->SetClip(std::make_shared<AudioClip>("Tone", std::move(samples), 2, 48000));
    source->Play();
    stepper.StepFrames(1);
    device->Sync();
    const std::uint64_t loud = device->framesMixed();
    ASSERT_TRUE(device->WaitForFrames(loud + 8192, 10));

    mixer->SetFloat("Music", AudioMixer::kMinDecibels);
    stepper.StepFrames(1);
    device->Sync();
    const std::uint64_t quiet = device->framesMixed();
    ASSERT_TRUE(device->WaitForFrames(quiet + 4096, 10));
    const std::vector<float> mixed = Written();

    // The driver may write silence of its own before the first mix (a device not yet
    // unpaused), so the file's frames are found by their sound, not by the mixed count: the
    // first sound is the first frame mixed after the first sync.
    std::uint64_t start = 0;
    while (2 * start < mixed.size() && mixed[2 * start] == 0.0f)
        ++start;
    ASSERT_GE(start, loud);
    const std::uint64_t end = start + (quiet - loud);
    ASSERT_GE(mixed.size(), 2 * (end + 4096));
    // Volume 0.8 times the group's 0.5: 0.2 and -0.1, on every frame up to the second sync.
    for (std::uint64_t f = start; f < end; f += 97) {
        ASSERT_NEAR(mixed[2 * f], 0.2f, 1e-3f) << f;
        ASSERT_NEAR(mixed[2 * f + 1], -0.1f, 1e-3f) << f;
    }
    for (std::uint64_t f = end; f < end + 4096; f += 97)
        ASSERT_EQ(mixed[2 * f], 0.0f) << "-80 dB is silence";
}

TEST_F(AudioDeviceTest, AStoppedOrMutedSourceAndAClipWithoutSamplesAreSilent) {
    GameObject::Create("Ears")->AddComponent<AudioListener>();
    auto* muted = GameObject::Create("Muted")->AddComponent<AudioSource>();
    muted->SetClip(std::make_shared<AudioClip>("Hum", std::vector<float>(4800, 0.5f), 1, 48000));
    muted->SetLoop(true);
    muted->SetMute(true);
    muted->Play();
    auto* bare = GameObject::Create("Bare")->AddComponent<AudioSource>();
    bare->SetClip(std::make_shared<AudioClip>("Timed", 5.0f));
    bare->Play();
    stepper.StepFrames(1);
    device->Sync();
    const std::uint64_t from = device->framesMixed();
    ASSERT_TRUE(device->WaitForFrames(from + 4096, 10));
    const std::vector<float> mixed = Written();
    ASSERT_GE(mixed.size(), 2 * (from + 4096));
    for (std::uint64_t i = 2 * from; i < 2 * (from + 4096); ++i)
        ASSERT_EQ(mixed[i], 0.0f) << i;
}

}  // namespace
}  // namespace engine
