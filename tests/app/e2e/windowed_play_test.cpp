/*
 * Plays a new character into the world with a real window on a virtual display, then checks one
 * frame pixel by pixel. The frame's rows run from the bottom up while the checks count from the
 * top left, so each access flips the row. Counting distinct colours tells a drawn area from a
 * blank one without comparing against a stored picture. The test is skipped where no window can be
 * used.
 */
#include <gtest/gtest.h>
#include <stb_image_write.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/scene_manager.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/ui/rect_transform.h"
#include "engine/window/window_host.h"
#include "tests/app/e2e/play_fixture.h"
#include "tests/engine/window/virtual_display.h"
#include "ui/hud/player_statistics.h"
#include "world/registry/player_handler.h"

namespace {

class WindowedPlayTest : public fixtures::PlayThrough {
protected:
    // The distinct colours (to 16 levels a channel) in a rectangle of the window, origin top
    // left.
    std::size_t Colours(const std::vector<std::uint8_t>& rgba, int x0, int y0, int x1, int y1) {
        // The rectangle is cut to the window, so one that lies wholly outside counts 0 colours.
        // Alpha is ignored.
        std::set<int> seen;
        const int w = window->width(), h = window->height();
        for (int y = std::max(y0, 0); y < std::min(y1, h); ++y)
            for (int x = std::max(x0, 0); x < std::min(x1, w); ++x) {
                // Kept frames hold their rows from the bottom.
                const std::size_t i = (static_cast<std::size_t>(h - 1 - y) * w + x) * 4;
                // Keeps the upper four bits of red, green and blue in one number, so tiny shades
                // count as one colour. The pixel (255, 128, 16) becomes 15, 8 and 1, packed as
                // 3969.
                seen.insert((rgba[i] >> 4) << 8 | (rgba[i + 1] >> 4) << 4 | rgba[i + 2] >> 4);
            }
        return seen.size();
    }

    // Declared before the window so that it is destroyed after it, and the window never outlives
    // its display.
    ZorTest::VirtualDisplay xvfb;
    std::unique_ptr<engine::WindowHost> window;
};

TEST_F(WindowedPlayTest, TheWorldAndTheHudAreOnTheScreenshot) {
    if (const std::string reason = ZorTest::WindowSkipReason(); !reason.empty())
        GTEST_SKIP() << reason;
    ASSERT_TRUE(xvfb.StartForWindow()) << "Xvfb did not start";
    window = engine::WindowHost::Open("Client", 640, 360);
    ASSERT_NE(window, nullptr);
    window->Attach();

    EnterAsNewPlayer("rowan", "Rowan", "Greenvale");
    ui::CharacterInformatics* gauges = nullptr;
    ASSERT_NO_FATAL_FAILURE(WaitForViewAndHud(gauges));
    stepper.StepSeconds(2);  // the camera settles behind the player
    // Keeping starts just before a single step, so lastFrame holds the picture after the camera
    // has settled.
    window->KeepFrames(true);
    stepper.StepFrames(1);
    const std::vector<std::uint8_t> frame = window->lastFrame();
    const int w = window->width(), h = window->height();
    ASSERT_EQ(frame.size(), static_cast<std::size_t>(w) * h * 4);

    // Written top row first, as pictures are.
    const std::filesystem::path shot = folder.path() / "world.png";
    // Starts at the last stored row and moves back by one row each time. At 640 by 360 the first
    // row written begins at byte 359 * 640 * 4 = 919040.
    ASSERT_TRUE(stbi_write_png(shot.c_str(), w, h, 4, frame.data() + (h - 1) * w * 4, -w * 4));
    EXPECT_GT(std::filesystem::file_size(shot), 1000u);
    std::cout << "screenshot: " << shot << "\n";

    // The HUD: the gauges' rectangle; the world: the middle of the screen around the player.
    const engine::Rect gaugeRect =
        engine::RectTransform::Of(gauges->gameObject()).ComputeGeometry().screen;
    // The gauges' geometry is in the engine's screen units, which may differ from the window's
    // pixels, so both axes are scaled.
    const float sx = static_cast<float>(w) / static_cast<float>(engine::Screen::width());
    const float sy = static_cast<float>(h) / static_cast<float>(engine::Screen::height());
    const int hx0 = static_cast<int>(gaugeRect.x * sx);
    const int hx1 = static_cast<int>((gaugeRect.x + gaugeRect.width) * sx);
    // The rectangle's y counts from the bottom, so its upper edge gives the smaller row. With a
    // height of 360 and no scaling, y 300 and height 40 give rows 20 to 60.
    const int hy0 = h - static_cast<int>((gaugeRect.y + gaugeRect.height) * sy);
    const int hy1 = h - static_cast<int>(gaugeRect.y * sy);
    EXPECT_GE(Colours(frame, hx0, hy0, hx1, hy1), 4u)
        << "HUD " << hx0 << "," << hy0 << " - " << hx1 << "," << hy1;
    // At 640 by 360 this covers x 192 to 448 and y 108 to 252.
    EXPECT_GE(Colours(frame, w * 3 / 10, h * 3 / 10, w * 7 / 10, h * 7 / 10), 4u);

    // The own body stands where the main camera sees it, in its bluish stand-in colour.
    engine::Camera* camera = engine::Camera::main();
    auto* handler = world::PlayerHandler::Instance.get();
    world::Unit* own = handler ? handler->GetPlayer(handler->clientId) : nullptr;
    ASSERT_TRUE(camera && own);
    // Aims 0.9 units above the player's position, so the sampled pixel lies on the body and not at
    // its feet.
    const engine::Vector3 chest =
        camera->WorldToScreenPoint(own->transform().position() + engine::Vector3{0, 0.9f, 0});
    const int bx = static_cast<int>(chest.x / static_cast<float>(camera->pixelWidth()) * w);
    const int by =
        h - 1 - static_cast<int>(chest.y / static_cast<float>(camera->pixelHeight()) * h);
    // The pixel must lie inside the window before it is used as an index into the frame.
    ASSERT_TRUE(bx >= 0 && bx < w && by >= 0 && by < h) << bx << ", " << by;
    // Turns the row counted from the top back into the stored order.
    const std::size_t at = (static_cast<std::size_t>(h - 1 - by) * w + bx) * 4;
    // Offset 2 is blue and offset 0 is red. The margin of 40 keeps a grey pixel, whose channels
    // are nearly equal, from passing as the body.
    EXPECT_GT(frame[at + 2], frame[at] + 40) << "the body at " << bx << ", " << by;
}

}  // namespace
