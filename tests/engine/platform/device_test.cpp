/*
 * Drives the engine's static platform settings and reads them back, with a Stepper standing in for
 * a running engine. Screen and quality tests look at what is stored after a request the engine
 * adjusts or turns down. Battery tests write a small power supply tree into the Stepper's data
 * folder, then read it directly through a folder argument or through the cached level, which
 * follows the Stepper's clock.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/platform/quality_settings.h"
#include "engine/platform/screen.h"
#include "engine/platform/system_info.h"
#include "engine/testing/stepper.h"

namespace {

using engine::QualitySettings;
using engine::Resolution;
using engine::Screen;
using engine::ScreenOrientation;
using engine::SystemInfo;
using engine::testing::Stepper;

TEST(Screen, OrientationResolutionsAndDrawingSize) {
    Stepper stepper;
    Screen::SetOrientation(ScreenOrientation::Portrait);
    EXPECT_EQ(Screen::orientation(), ScreenOrientation::Portrait);
    Screen::SetOrientation(ScreenOrientation::Landscape);
    // Landscape is a request, not a state: it reads back as LandscapeLeft.
    EXPECT_EQ(Screen::orientation(), ScreenOrientation::LandscapeLeft);

    Screen::SetDisplayModes({{1280, 720, 60}, {2400, 1080, 120}}, {2400, 1080, 120});
    EXPECT_EQ(Screen::resolutions().size(), 2u);
    EXPECT_EQ(Screen::currentResolution(), (Resolution{2400, 1080, 120}));
    EXPECT_EQ(Screen::width(), 2400);
    EXPECT_EQ(Screen::height(), 1080);

    Screen::SetResolution(1200, 540, false);
    EXPECT_EQ(Screen::width(), 1200);
    EXPECT_EQ(Screen::height(), 540);
    EXPECT_FALSE(Screen::fullScreen());
    EXPECT_EQ(Screen::currentResolution().width, 2400);  // the display keeps its mode
    // A width of zero changes nothing, so the 1200 set before stays.
    Screen::SetResolution(0, 540, true);
    EXPECT_EQ(Screen::width(), 1200);
}

TEST(QualitySettings, LevelsAreClampedToTheList) {
    Stepper stepper;
    EXPECT_EQ(QualitySettings::names().size(), 6u);
    // With six names the indexes run from 0 to 5, so 9 ends at 5 and -3 at 0.
    for (auto [asked, got] : {std::pair{2, 2}, {0, 0}, {5, 5}, {9, 5}, {-3, 0}}) {
        QualitySettings::SetQualityLevel(asked);
        EXPECT_EQ(QualitySettings::GetQualityLevel(), got) << asked;
    }
    // Shortening the list from six names to two must pull the current level from 5 down to 1, the
    // new last index.
    QualitySettings::SetQualityLevel(5);
    QualitySettings::SetNames({"Low", "High"});
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 1);
}

class Battery : public ::testing::Test {
protected:
    // A second call with the same name overwrites the files. An empty capacity writes no capacity
    // file, as for a mains adapter.
    void Supply(const std::string& name, const std::string& type, const std::string& capacity) {
        auto dir = folder_ / name;
        std::filesystem::create_directories(dir);
        std::ofstream(dir / "type") << type << "\n";
        if (!capacity.empty())
            std::ofstream(dir / "capacity") << capacity << "\n";
    }
    Stepper stepper_;
    // Must stay below stepper_, whose data path its initializer reads.
    std::filesystem::path folder_ =
        std::filesystem::path(stepper_.persistentDataPath()) / "power_supply";
};

TEST_F(Battery, ReadsTheFirstBatteryOrTellsItCannot) {
    EXPECT_EQ(SystemInfo::ReadBatteryLevel(folder_.string()), -1);  // no folder
    Supply("AC", "Mains", "");
    EXPECT_EQ(SystemInfo::ReadBatteryLevel(folder_.string()), -1);
    Supply("BAT1", "Battery", "45");
    EXPECT_FLOAT_EQ(SystemInfo::ReadBatteryLevel(folder_.string()), 0.45f);
    Supply("BAT0", "Battery", "full");
    Supply("BAT2", "Battery", "95");
    EXPECT_FLOAT_EQ(SystemInfo::ReadBatteryLevel(folder_.string()), 0.45f);  // BAT0 unreadable
    // 140 is no valid percentage, so BAT0 is still passed over for BAT1.
    Supply("BAT0", "Battery", "140");
    EXPECT_FLOAT_EQ(SystemInfo::ReadBatteryLevel(folder_.string()), 0.45f);
}

TEST_F(Battery, LevelIsReadAgainAfterTenSeconds) {
    Supply("BAT0", "Battery", "80");
    SystemInfo::SetPowerSupplyFolder(folder_.string());
    EXPECT_FLOAT_EQ(SystemInfo::batteryLevel(), 0.8f);
    Supply("BAT0", "Battery", "79");
    stepper_.Step(5);
    EXPECT_FLOAT_EQ(SystemInfo::batteryLevel(), 0.8f);
    stepper_.Step(5);
    EXPECT_FLOAT_EQ(SystemInfo::batteryLevel(), 0.79f);
    SystemInfo::SetBatteryLevel(0.3f);
    EXPECT_FLOAT_EQ(SystemInfo::batteryLevel(), 0.3f);
    // nullopt drops the value set by hand and brings back the level read from the folder.
    SystemInfo::SetBatteryLevel(std::nullopt);
    EXPECT_FLOAT_EQ(SystemInfo::batteryLevel(), 0.79f);
}

}  // namespace
