#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/platform/file_system.h"
#include "engine/testing/log_capture.h"
#include "engine/testing/stepper.h"
#include "engine/ui/image.h"
#include "frontend/web/image_loader.h"
#include "tests/client/doubles/recording_image_target.h"
#include "tests/standins/account_api_standin.h"

namespace {

using doubles::RecordingImageTarget;
using frontend::ImageLoader;

// A 2 by 1 PNG.
const unsigned char kPng[] = {
    0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48, 0x44,
    0x52, 0x00, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00, 0x01, 0x08, 0x06, 0x00, 0x00, 0x00, 0xf4,
    0x22, 0x7f, 0x8a, 0x00, 0x00, 0x00, 0x0e, 0x49, 0x44, 0x41, 0x54, 0x78, 0x9c, 0x63, 0xf8,
    0xcf, 0xc0, 0x00, 0x42, 0xff, 0x01, 0x0f, 0xf9, 0x03, 0xfd, 0x85, 0x11, 0x99, 0x76, 0x00,
    0x00, 0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82};

class ImageLoaderTest : public ::testing::Test {
protected:
    ImageLoaderTest() {
        // This collection is static and outlives a test, so a load left in it by one test could
        // otherwise affect the next.
        ImageLoader::underProcessImageLoaderes.clear();
        // Built from an iterator range because the picture contains zero bytes, which would end a
        // C string early.
        api.ServeImage("a.png", std::string(std::begin(kPng), std::end(kPng)));
    }
    // The component belongs to its game object, so the reference is good for as long as that
    // object lives.
    RecordingImageTarget& NewTarget() {
        return *engine::GameObject::Create("Picture")->AddComponent<RecordingImageTarget>();
    }
    // A load of `url` into `target` that counts its callbacks into `events`.
    ImageLoader& Load(const std::string& url, RecordingImageTarget& target,
                      std::vector<std::string>& events) {
        // Returns the loader before it is started, so a test can still change settings and must
        // call start() itself. The callbacks hold events by reference, so the vector has to
        // outlive the load.
        return ImageLoader::get()
            .load(url)
            .into(target)
            .setFadeTime(0)
            .withDownloadedAction([&] { events.push_back("downloaded"); })
            .withLoadedAction([&] { events.push_back("loaded"); })
            .withErrorAction([&](const std::string& m) { events.push_back("error: " + m); })
            .withEndAction([&] { events.push_back("end"); });
    }
    // Looks at the last entry, so it also turns false again if a callback arrives after "end".
    bool Ended(const std::vector<std::string>& events) {
        return !events.empty() && events.back() == "end";
    }
    // Uses the loader's own folder and naming functions, so the tests look exactly where those
    // functions point.
    std::string CacheFile(const std::string& url) {
        return ImageLoader::filePath() + ImageLoader::CacheName(url);
    }
    // Counts what reached the server, which tells a cache hit or a shared download apart from a
    // second request even though the callbacks may look alike.
    std::size_t Downloads() {
        return api.RequestCount("GET",
                                std::string(standins::AccountApiStandin::ImagePrefix) + "a.png");
    }

    engine::testing::Stepper stepper;
    standins::AccountApiStandin api;
    // Must stay below api: members are initialised in declaration order, and this one calls api.
    std::string url = api.Url("/images/a.png");
};

TEST_F(ImageLoaderTest, AMissDownloadsAndCachesAndAHitLoadsWithoutARequest) {
    auto& first = NewTarget();
    std::vector<std::string> events;
    Load(url, first, events).start();
    ASSERT_TRUE(stepper.StepUntilWithin([&] { return Ended(events); }));
    EXPECT_EQ(events, (std::vector<std::string>{"downloaded", "loaded", "end"}));
    ASSERT_EQ(first.pictures.size(), 1u);
    EXPECT_EQ(first.pictures[0]->width(), 2);
    EXPECT_TRUE(engine::File::Exists(CacheFile(url)));
    EXPECT_EQ(ImageLoader::CacheName(url).size(), 32u);

    auto& second = NewTarget();
    std::vector<std::string> again;
    Load(url, second, again).start();
    // A cached picture has to finish within two frames, while the download above is given as long
    // as StepUntilWithin allows.
    stepper.StepFrames(2);
    EXPECT_TRUE(Ended(again));
    EXPECT_EQ(second.pictures.size(), 1u);
    // Still one after two loads, so the second picture came from the cache file.
    EXPECT_EQ(Downloads(), 1u);
}

TEST_F(ImageLoaderTest, TheLoaderRemovesItsObjectHalfASecondAfterItEnds) {
    auto& target = NewTarget();
    std::vector<std::string> events;
    Load(url, target, events).start();
    ASSERT_TRUE(stepper.StepUntilWithin([&] { return Ended(events); }));
    // The loader object is still present right after "end". Stepping 0.6 seconds then passes the
    // half second after which it is gone.
    EXPECT_NE(engine::Object::FindObjectOfType<ImageLoader>(), nullptr);
    stepper.StepSeconds(0.6);
    EXPECT_EQ(engine::Object::FindObjectOfType<ImageLoader>(), nullptr);
}

TEST_F(ImageLoaderTest, PictureFadesInOverTheFadeTime) {
    auto& target = NewTarget();
    std::vector<std::string> events;
    // This later call replaces the fade time of 0 set by Load. The loader is returned by
    // reference, so settings can be added until start().
    Load(url, target, events).setFadeTime(1.0f).start();
    // Waits for the picture and not for "end", because the fade has only begun at this point: the
    // first recorded alpha is 0 and the end callback must not have run. Another 1.1 seconds covers
    // the 1 second fade.
    ASSERT_TRUE(stepper.StepUntilWithin([&] { return !target.pictures.empty(); }));
    EXPECT_FLOAT_EQ(target.alphas.front(), 0.0f);
    EXPECT_FALSE(Ended(events));
    stepper.StepSeconds(1.1);
    EXPECT_TRUE(Ended(events));
    EXPECT_FLOAT_EQ(target.alpha(), 1.0f);
}

TEST_F(ImageLoaderTest, APictureReachesAnImageWidget) {
    auto& widget = *engine::GameObject::Create("Widget")->AddComponent<engine::Image>();
    widget.sprite = "Icons/Placeholder";
    bool ended = false;
    ImageLoader::get()
        .load(url)
        .into(widget)
        .setFadeTime(0)
        .withEndAction([&] { ended = true; })
        .start();
    ASSERT_TRUE(stepper.StepUntilWithin([&] { return ended; }));
    ASSERT_NE(widget.texture, nullptr);
    EXPECT_EQ(widget.texture->width(), 2);
    // The sprite name set earlier has to be emptied once the downloaded texture is in place.
    EXPECT_EQ(widget.sprite, "");
    EXPECT_FLOAT_EQ(widget.color.a, 1.0f);
}

// One way to run the shared download test. The name becomes the suffix of the test's name, and
// firstCached is passed to setCached on both loads.
struct SharedCase {
    const char* name;
    bool firstCached;
};

class SharedDownloadTest : public ImageLoaderTest,
                           public ::testing::WithParamInterface<SharedCase> {};

TEST_P(SharedDownloadTest, TwoLoadsOfOneAddressShareOneDownload) {
    auto& a = NewTarget();
    auto& b = NewTarget();
    std::vector<std::string> first, second;
    // Both loads start before any frame is stepped, so the second begins while the first is still
    // under way and no cache file can have served it.
    Load(url, a, first).setCached(GetParam().firstCached).start();
    Load(url, b, second).setCached(GetParam().firstCached).start();
    ASSERT_TRUE(stepper.StepUntilWithin([&] { return Ended(first) && Ended(second); }));
    EXPECT_EQ(Downloads(), 1u);
    EXPECT_EQ(a.pictures.size(), 1u);
    EXPECT_EQ(b.pictures.size(), 1u);
    // The second load gets its own "downloaded" callback although the server saw a single request.
    EXPECT_EQ(second.front(), "downloaded");
    // With caching off no file may remain afterwards, so the second picture cannot depend on a
    // file being kept.
    EXPECT_EQ(engine::File::Exists(CacheFile(url)), GetParam().firstCached);
}

INSTANTIATE_TEST_SUITE_P(Caching, SharedDownloadTest,
                         ::testing::Values(SharedCase{"Kept", true}, SharedCase{"NotKept", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ImageLoaderTest, ClearCacheFindsTheFileByTheAbsoluteAddress) {
    auto& target = NewTarget();
    std::vector<std::string> events;
    Load(url, target, events).start();
    ASSERT_TRUE(stepper.StepUntilWithin([&] { return Ended(events); }));
    std::string spelledOtherwise = "HTTP" + url.substr(4);
    engine::testing::LogCapture log;
    ImageLoader::ClearCache(spelledOtherwise);
    EXPECT_FALSE(engine::File::Exists(CacheFile(url)));
    EXPECT_TRUE(log.Contains("[ImageLoader] Cached file has been cleared: " + spelledOtherwise));
}

TEST_F(ImageLoaderTest, ClearAllRemovesTheFolderOrSaysItIsMissing) {
    engine::testing::LogCapture log;
    // Nothing has been cached yet in this test, so the folder is expected to be missing and the
    // call reports that through the error log.
    ImageLoader::ClearAllCachedFiles();
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Error, "[ImageLoader] Error while removing cached file: "));
    auto& target = NewTarget();
    std::vector<std::string> events;
    Load(url, target, events).start();
    ASSERT_TRUE(stepper.StepUntilWithin([&] { return Ended(events); }));
    ImageLoader::ClearAllCachedFiles();
    EXPECT_FALSE(engine::Directory::Exists(ImageLoader::filePath()));
    EXPECT_TRUE(log.Contains("[ImageLoader] All ImageLoader cached files has been cleared."));
}

TEST_F(ImageLoaderTest, AFailedDownloadShowsTheErrorPlaceholderAndStillEnds) {
    auto& target = NewTarget();
    auto placeholder = std::make_shared<engine::Texture2D>(1, 1, std::vector<std::uint8_t>(4));
    std::vector<std::string> events;
    Load(api.Url("/images/missing.png"), target, events).setErrorPlaceholder(placeholder).start();
    ASSERT_TRUE(stepper.StepUntilWithin([&] { return Ended(events); }));
    // A failed download still passes through every stage: "downloaded" comes before the error, and
    // "loaded" follows because the placeholder is shown as the picture. Code waiting for "end" is
    // therefore not left hanging.
    EXPECT_EQ(events,
              (std::vector<std::string>{"downloaded", "error: Loading image file has been failed.",
                                        "loaded", "end"}));
    ASSERT_EQ(target.pictures.size(), 1u);
    EXPECT_EQ(target.pictures[0], placeholder);
    // A failure must leave no cache file, or a later load of this address could take it for a hit.
    EXPECT_FALSE(engine::File::Exists(CacheFile(api.Url("/images/missing.png"))));
}

TEST_F(ImageLoaderTest, ALoadWithoutAddressOrTargetEndsWithItsError) {
    std::vector<std::string> events;
    // This load lacks both address and target and reports the address alone, so the address is
    // checked first. It is the one load here with an end action, which is why "end" appears once.
    ImageLoader::get()
        .withErrorAction([&](const std::string& m) { events.push_back(m); })
        .withEndAction([&] { events.push_back("end"); })
        .start();
    auto& target = NewTarget();
    // The message is cut to its first 19 characters, the length of "Url is not correct.", so
    // whatever follows that sentence is not compared.
    ImageLoader::get()
        .load("no address")
        .into(target)
        .withErrorAction([&](const std::string& m) { events.push_back(m.substr(0, 19)); })
        .start();
    ImageLoader::get()
        .load(url)
        .withErrorAction([&](const std::string& m) { events.push_back(m); })
        .start();
    // No frame has been stepped, so all three errors must be reported from within start().
    EXPECT_EQ(events,
              (std::vector<std::string>{
                  "Url has not been set. Use 'load' funtion to set image url.", "end",
                  "Url is not correct.",
                  "Target has not been set. Use 'into' function to set target component."}));
    EXPECT_EQ(Downloads(), 0u);
}

}  // namespace
