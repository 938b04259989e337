#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "engine/platform/screen.h"
#include "engine/testing/stepper.h"
#include "engine/window/window_host.h"
#include "tests/engine/window/virtual_display.h"

namespace ZorTest {

struct Pixel {
    int r, g, b;
};

// A window on its own Xvfb over a 640 x 360 virtual screen, keeping each frame it draws.
class WindowTest : public ::testing::Test {
protected:
    explicit WindowTest(int width = 320, int height = 180) : width_(width), height_(height) {}

    void SetUp() override {
        if (const std::string reason = WindowSkipReason(); !reason.empty())
            GTEST_SKIP() << reason;
        ASSERT_TRUE(xvfb.StartForWindow()) << "Xvfb did not start";
        engine::Screen::SetResolution(640, 360);
        host = engine::WindowHost::Open("window test", width_, height_);
        ASSERT_NE(host, nullptr);
        host->KeepFrames(true);
        host->Attach();
    }
    void TearDown() override { host.reset(); }

    // The kept frame's pixel at virtual screen point (x, y), origin bottom left.
    Pixel At(float x, float y) const {
        const auto& f = host->lastFrame();
        int px = static_cast<int>(x / 640 * static_cast<float>(host->width()));
        int py = static_cast<int>(y / 360 * static_cast<float>(host->height()));
        std::size_t i = (static_cast<std::size_t>(py) * static_cast<std::size_t>(host->width()) +
                         static_cast<std::size_t>(px)) *
                        4;
        return {f[i], f[i + 1], f[i + 2]};
    }

    VirtualDisplay xvfb;
    engine::testing::Stepper stepper;
    std::unique_ptr<engine::WindowHost> host;

private:
    int width_, height_;
};

}  // namespace ZorTest
