/*
 * Checks the window host in both directions: how a widget tree looks in the drawn frame, and how
 * SDL events pushed into the queue come out as engine input. The window has the fixture's default
 * 320 x 180 over a 640 x 360 virtual screen, so one window pixel stands for two virtual ones each
 * way. Stepping a frame drives both: pixels are read after it, and a pushed event is looked for in
 * Input only after the next step.
 */
#include "engine/window/window_host.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "engine/platform/screen.h"
#include "engine/testing/stepper.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/label.h"
#include "tests/engine/ui_screen.h"
#include "tests/engine/window/window_fixture.h"

namespace engine {
namespace {

using ZorTest::Pixel;
using WindowHostTest = ZorTest::WindowTest;

Image& Paint(RectTransform& rt, Color c) {
    auto* image = rt.gameObject().GetComponent<Image>();
    image->color = c;
    return *image;
}

TEST_F(WindowHostTest, DrawsTheWidgetTreeInSortingOrderWithGroupAlpha) {
    auto& back = testing::MakeCanvas("Back", 0);
    auto& front = testing::MakeCanvas("Front", 5);
    // Made first but drawn over "Back" by its sorting order.
    Paint(testing::MakeImage("Blue", front, 200, 100, 200, 100), {0, 0, 1, 1});
    // Shares x 200 to 320 and y 100 to 180 with the blue image, so (300, 150) lies in both and
    // (100, 50) in red alone.
    Paint(testing::MakeImage("Red", back, 0, 0, 320, 180), {1, 0, 0, 1});
    auto& hidden = testing::MakeRect("Hidden", back, 400, 200, 200, 150);
    hidden.gameObject().AddComponent<CanvasGroup>()->alpha = 0;
    Paint(testing::MakeImage("Green", hidden, 0, 0, 200, 150), {0, 1, 0, 1});
    auto& text = testing::MakeRect("Text", back, 20, 250, 300, 80);
    auto* label = text.gameObject().AddComponent<Label>();
    label->SetText("WWWWWW");
    label->fontSize = 60;
    label->color = {1, 1, 0, 1};

    stepper.StepFrames(3);
    // At indexes the frame without a bounds check, so its size, four bytes a pixel, is asserted
    // before the first sample.
    ASSERT_EQ(host->lastFrame().size(),
              static_cast<std::size_t>(host->width() * host->height() * 4));

    Pixel red = At(100, 50);
    EXPECT_GT(red.r, 200);
    EXPECT_LT(red.b, 50);
    Pixel top = At(300, 150);  // inside both: the higher canvas wins
    EXPECT_GT(top.b, 200);
    EXPECT_LT(top.r, 50);
    Pixel behindGroup = At(500, 275);
    EXPECT_LT(behindGroup.g, 100) << "a group of alpha 0 hides its widgets";

    int yellow = 0;
    // Steps of 2 visit each window pixel once at this scale.
    for (float x = 20; x < 320; x += 2)
        for (float y = 250; y < 330; y += 2) {
            Pixel p = At(x, y);
            yellow += p.r > 200 && p.g > 200 && p.b < 80;
        }
    EXPECT_GT(yellow, 10) << "the label's text is drawn in its colour";
}

TEST_F(WindowHostTest, TheMouseReachesTheInputStateInVirtualScreenPixelsAndAsATouch) {
    stepper.StepFrames(1);
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = SDL_PRESSED;
    e.button.x = 80;  // a quarter across the 320 x 180 window, a third down
    e.button.y = 60;
    ASSERT_EQ(SDL_PushEvent(&e), 1);
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_w;
    ASSERT_EQ(SDL_PushEvent(&key), 1);
    stepper.StepFrames(1);

    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::W));
    Vector2 at = Input::mousePosition();
    // 80 / 320 * 640 = 160.
    EXPECT_NEAR(at.x, 160, 1);
    EXPECT_NEAR(at.y, 240, 1);  // y up: two thirds of 360
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);

    // The event is reused, so the release happens at the same point as the press.
    e.type = SDL_MOUSEBUTTONUP;
    e.button.state = SDL_RELEASED;
    ASSERT_EQ(SDL_PushEvent(&e), 1);
    stepper.StepFrames(1);
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    // A touch is still listed in the frame in which it ends; its phase is what tells it from a
    // live one.
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
}

}  // namespace
}  // namespace engine
