/*
 * Draws small widget trees in a real window and checks the colours of single pixels in the frame
 * the host keeps. A test builds a canvas with its children, steps two frames and then samples
 * through At, which takes 640 x 360 virtual screen points counted from the bottom left. Nothing
 * can be sampled before the frames are stepped, since At reads the last frame drawn. The colour
 * checks ask for plainly red, green or blue with wide margins, not for exact values.
 */
#include <gtest/gtest.h>
#include <imgui.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/resources.h"
#include "engine/render/sprite.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/label.h"
#include "tests/engine/ui_screen.h"
#include "tests/engine/window/window_fixture.h"

namespace engine {
namespace {

using ZorTest::Pixel;

// One window pixel per virtual screen pixel.
class UiDrawerTest : public ZorTest::WindowTest {
protected:
    // The fixture's default window is 320 x 180, where two virtual pixels each way would share one
    // window pixel; checks a few pixels from an edge need the full size.
    UiDrawerTest() : WindowTest(640, 360) {}

    // The rect must already carry an Image, as those from MakeImage do, because the component
    // pointer is used at once. The reference handed back lets a test go on to set the sprite, type
    // or texture.
    Image& Paint(RectTransform& rt, Color c) {
        auto* image = rt.gameObject().GetComponent<Image>();
        image->color = c;
        return *image;
    }
    // A channel counts as full above 200 and as absent below 60, so small rounding passes, while
    // an even blend such as (127, 0, 127) matches none of the three.
    static bool IsRed(Pixel p) { return p.r > 200 && p.g < 60 && p.b < 60; }
    static bool IsBlue(Pixel p) { return p.b > 200 && p.r < 60 && p.g < 60; }
    static bool IsGreen(Pixel p) { return p.g > 200 && p.r < 60 && p.b < 60; }
};

// A 32 x 32 picture: a red frame 8 pixels wide around a blue middle.
std::shared_ptr<Texture2D> FramedPicture() {
    std::vector<std::uint8_t> rgba;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            // Columns and rows 0 to 7 and 24 to 31 are frame, which leaves a middle of 16 x 16.
            // The picture is symmetric, so the checks do not depend on which data row is drawn at
            // the top.
            bool edge = x < 8 || y < 8 || x >= 24 || y >= 24;
            rgba.insert(rgba.end(), {static_cast<std::uint8_t>(edge ? 255 : 0), 0,
                                     static_cast<std::uint8_t>(edge ? 0 : 255), 255});
        }
    return std::make_shared<Texture2D>(32, 32, std::move(rgba));
}

TEST_F(UiDrawerTest, ASlicedImageKeepsItsCornersWhereASimpleOneStretchesThem) {
    auto sprite = Sprite::Create(FramedPicture(), {0, 0, 32, 32}, {0.5f, 0.5f});
    ASSERT_NE(sprite, nullptr);
    // The border has to equal the picture's own 8-pixel frame, so that the slices are cut exactly
    // where red meets blue.
    sprite->SetBorder({8, 8, 8, 8});
    Resources::RegisterAsset("UI/Frame", sprite);
    auto& canvas = testing::MakeCanvas("Canvas");
    // White keeps the picture's own colours, which the red and blue checks rely on.
    auto& sliced = Paint(testing::MakeImage("Sliced", canvas, 20, 20, 400, 120), Color::white());
    sliced.sprite = "UI/Frame";
    sliced.type = Image::Type::Sliced;
    auto& simple = Paint(testing::MakeImage("Simple", canvas, 20, 200, 400, 120), Color::white());
    simple.sprite = "UI/Frame";
    stepper.StepFrames(2);

    // The frame stays 8 pixels wide on the sliced one: its corners and edges are red, its
    // middle blue from 8 pixels in.
    EXPECT_TRUE(IsRed(At(23, 23)));
    // The image covers x 20 to 420 and y 20 to 140, so this point is 4 pixels in from the top
    // right corner.
    EXPECT_TRUE(IsRed(At(416, 136)));
    EXPECT_TRUE(IsRed(At(220, 23))) << "the bottom edge is stretched along, not widened";
    // 20 pixels in from the left edge is past the 8-pixel frame here. At the same distance the
    // simple image is still red, because its frame is 400 * 8 / 32 = 100 pixels wide.
    EXPECT_TRUE(IsBlue(At(40, 80)));
    EXPECT_TRUE(IsBlue(At(220, 80)));
    // Stretched, the frame is a quarter of the image on each side.
    EXPECT_TRUE(IsRed(At(40, 260)));
    EXPECT_TRUE(IsBlue(At(220, 260)));
}

TEST_F(UiDrawerTest, ATiledImageRepeatsThePictureAtItsOwnSize) {
    Resources::RegisterAsset("UI/Tile", Sprite::Create(FramedPicture(), {0, 0, 32, 32}, {0, 0}));
    auto& canvas = testing::MakeCanvas("Canvas");
    // 100 x 64 holds two rows of three whole tiles and a strip 4 pixels wide, from 96 to 100.
    auto& tiled = Paint(testing::MakeImage("Tiled", canvas, 0, 0, 100, 64), Color::white());
    tiled.sprite = "UI/Tile";
    tiled.type = Image::Type::Tiled;
    stepper.StepFrames(2);
    // Tiles start at the bottom left every 32 pixels; the fourth column is cut at 100.
    for (float x : {16.f, 48.f, 80.f}) {
        // 16, 48 and 80 are the tiles' middles, and 12 to the left of each lies 4 pixels into its
        // frame. One picture stretched over the whole width would be red at x 16, as 16 * 32 / 100
        // is about 5, inside the frame.
        EXPECT_TRUE(IsBlue(At(x, 16))) << x;
        EXPECT_TRUE(IsBlue(At(x, 48))) << x;
        EXPECT_TRUE(IsRed(At(x - 12, 16))) << x;
    }
    // One pixel into the cut fourth tile, so its left frame shows; 103 is already past the image.
    EXPECT_TRUE(IsRed(At(97, 16)));
    EXPECT_FALSE(IsRed(At(103, 16)) || IsBlue(At(103, 16)));
}

TEST_F(UiDrawerTest, APictureWithFewerPixelsThanItsSizeIsDrawnAsItsColourOnly) {
    // 64 x 64 claimed, 16 bytes given: uploading it would read past its pixels.
    auto& canvas = testing::MakeCanvas("Canvas");
    auto& image = Paint(testing::MakeImage("Short", canvas, 0, 0, 100, 100), {0, 1, 0, 1});
    // Four channels of 64 x 64 need 16384 bytes.
    image.texture = std::make_shared<Texture2D>(64, 64, std::vector<std::uint8_t>(16, 255));
    stepper.StepFrames(2);
    EXPECT_TRUE(IsGreen(At(50, 50)));
}

TEST_F(UiDrawerTest, AMaskClipsWhatLiesUnderIt) {
    auto& canvas = testing::MakeCanvas("Canvas");
    auto& view = testing::MakeRect("Viewport", canvas, 100, 100, 100, 100);
    view.gameObject().AddComponent<RectMask2D>();
    // Placed relative to the viewport, this covers 50 to 350 on both axes, while the mask lets
    // only 100 to 200 through.
    Paint(testing::MakeImage("Content", view, -50, -50, 300, 300), {0, 1, 0, 1});
    auto& free = testing::MakeRect("Free", canvas, 300, 100, 100, 100);
    Paint(testing::MakeImage("Spill", free, 0, 0, 250, 50), {0, 0, 1, 1});
    stepper.StepFrames(2);

    EXPECT_TRUE(IsGreen(At(150, 150)));
    EXPECT_TRUE(IsGreen(At(102, 198)));
    // Left, below, right and above the mask, each point still inside the content, so only the mask
    // can hide the green there. The first point names its type because the bare braces after it
    // give the compiler nothing to deduce from.
    for (auto [x, y] : {std::pair{80.f, 150.f}, {150.f, 80.f}, {210.f, 150.f}, {150.f, 220.f}})
        EXPECT_FALSE(IsGreen(At(x, y))) << x << ", " << y;
    EXPECT_TRUE(IsBlue(At(500, 120))) << "without a mask a child spills out";
}

TEST_F(UiDrawerTest, ANestedCanvasOfItsOwnOrderSortsAmongTheRoots) {
    // "Low" (order 0) holds a canvas of its own order 10 and one that keeps its root's order.
    auto& low = testing::MakeCanvas("Low", 0);
    auto& high = testing::MakeCanvas("High", 5);
    auto& own = testing::MakeRect("Own", low, 0, 0, 640, 360);
    own.gameObject().AddComponent<Canvas>()->overrideSorting = true;
    // The order on screen becomes Low with Kept at 0, High at 5, Own at 10 and FadedCanvas at 30.
    own.gameObject().GetComponent<Canvas>()->sortingOrder = 10;
    auto& kept = testing::MakeRect("Kept", low, 0, 0, 640, 360);
    kept.gameObject().AddComponent<Canvas>()->sortingOrder = 20;  // no override: ignored
    Paint(testing::MakeImage("OwnRed", own, 50, 50, 100, 100), {1, 0, 0, 1});
    Paint(testing::MakeImage("KeptRed", kept, 300, 50, 100, 100), {1, 0, 0, 1});
    // Spans the full width up to y 200 and so overlaps all three squares at y 50 to 150; the
    // colour seen in each square tells which canvas lies on top.
    Paint(testing::MakeImage("Cover", high, 0, 0, 640, 200), {0, 0, 1, 1});
    // A group above the nested canvas still fades it; a disabled nested canvas hides its tree.
    auto& faded = testing::MakeRect("Faded", low, 0, 0, 640, 360);
    faded.gameObject().AddComponent<CanvasGroup>()->alpha = 0;
    auto& fadedCanvas = testing::MakeRect("FadedCanvas", faded, 0, 0, 640, 360);
    fadedCanvas.gameObject().AddComponent<Canvas>()->overrideSorting = true;
    fadedCanvas.gameObject().GetComponent<Canvas>()->sortingOrder = 30;
    // Order 30 would put this over the blue cover if it were visible, so blue at its place can
    // only come from the group's alpha.
    Paint(testing::MakeImage("FadedGreen", fadedCanvas, 500, 50, 100, 100), {0, 1, 0, 1});
    auto& off = testing::MakeRect("Off", high, 0, 250, 640, 100);
    off.gameObject().AddComponent<Canvas>();
    // Lies at y 250 to 350, clear of the cover, so that no other widget could hide the green by
    // chance.
    Paint(testing::MakeImage("OffGreen", off, 0, 0, 640, 100), {0, 1, 0, 1});
    off.gameObject().GetComponent<Canvas>()->SetEnabled(false);
    stepper.StepFrames(2);

    EXPECT_TRUE(IsRed(At(100, 100))) << "order 10 is over High's 5";
    EXPECT_TRUE(IsBlue(At(350, 100))) << "without override the nested canvas stays at 0";
    EXPECT_TRUE(IsBlue(At(550, 100))) << "the group's alpha 0 reaches the nested canvas";
    EXPECT_FALSE(IsGreen(At(300, 300))) << "a disabled canvas hides its tree";
}

TEST_F(UiDrawerTest, LabelsAreDrawnInTheTrueTypeFontWithTheirGradient) {
    auto& canvas = testing::MakeCanvas("Canvas");
    auto* label =
        testing::MakeRect("Title", canvas, 20, 200, 600, 100).gameObject().AddComponent<Label>();
    label->SetText("<b>Hello</b> world");
    label->fontSize = 60;
    label->alignment = TextAlignment::Center;
    auto* shaded =
        testing::MakeRect("Shaded", canvas, 20, 20, 600, 100).gameObject().AddComponent<Label>();
    shaded->SetText("MMMMMMMM");
    shaded->fontSize = 80;
    shaded->enableVertexGradient = true;
    // Equal colours along the top and along the bottom make the gradient depend on height alone.
    shaded->colorGradient.topLeft = shaded->colorGradient.topRight = {1, 0, 0, 1};
    shaded->colorGradient.bottomLeft = shaded->colorGradient.bottomRight = {0, 0, 1, 1};
    stepper.StepFrames(2);

    // The built-in font is small and knows no Cyrillic; DejaVu Sans is baked at 32 pixels.
    ASSERT_GT(ImGui::GetIO().Fonts->Fonts.Size, 0);
    const ImFont& font = *ImGui::GetIO().Fonts->Fonts[0];
    EXPECT_EQ(font.FontSize, 32) << "fonts-dejavu-core is installed by scripts/setup.sh";
    // The lookup without fallback gives null for a missing glyph, where the plain one would return
    // a substitute and prove nothing.
    EXPECT_NE(font.FindGlyphNoFallback(0x0416), nullptr);

    int ink = 0, partial = 0;
    // Start the wrong way round so that the first bright pixel sets both. Without any they would
    // stay at 640 and 0, whose middle is also 320, so it is the ink count that shows the text was
    // drawn.
    float left = 640, right = 0;
    for (float x = 20; x < 620; ++x)
        for (float y = 200; y < 300; ++y) {
            Pixel p = At(x, y);
            ink += p.r > 200 && p.g > 200 && p.b > 200;
            partial += p.r > 60 && p.r < 200;  // the glyphs' smoothed edges
            if (p.r > 200) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
        }
    EXPECT_GT(ink, 500);
    EXPECT_GT(partial, 50);
    EXPECT_NEAR((left + right) / 2, 320, 12) << "centred in its rectangle";

    // Red glyph tops and blue feet.
    int redTop = 0, blueFoot = 0;
    for (float x = 20; x < 620; ++x) {
        for (float y = 20; y < 120; ++y) {
            Pixel p = At(x, y);
            // y grows upwards, so red counts only above 60 and blue only below 80, two ranges that
            // overlap around the rectangle's middle at 70. A pixel must lean clearly to one
            // colour: (127, 0, 127) counts for neither.
            if (p.r > 120 && p.r > p.b + 60)
                redTop += y > 60;
            if (p.b > 120 && p.b > p.r + 60)
                blueFoot += y < 80;
        }
    }
    EXPECT_GT(redTop, 50);
    EXPECT_GT(blueFoot, 50);
}

}  // namespace
}  // namespace engine
