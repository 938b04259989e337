/*
 * Checks where rectangles end up on screen, from bare anchors up to canvas scaling, layout groups
 * and content fitting. Each test builds a small tree under the fixture's canvas and compares
 * rectangles whose y grows upwards; until a test changes the resolution, the screen is 1920 by
 * 1080. Plain placement is read straight from ComputeGeometry, while the tests of layout groups
 * call Layout first and then read screenRect. The expected numbers follow by arithmetic from the
 * sizes set in the same test, so a changed input means working them out again.
 */
#include <gtest/gtest.h>

#include "engine/core/transform.h"
#include "engine/platform/screen.h"
#include "engine/testing/stepper.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/content_size_fitter.h"
#include "engine/ui/event_system.h"
#include "engine/ui/grid_layout_group.h"
#include "engine/ui/horizontal_or_vertical_layout_group.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform_utility.h"
#include "tests/engine/ui_screen.h"

namespace {

using namespace engine;
using engine::testing::MakeCanvas;
using engine::testing::MakeRect;
using engine::testing::Stepper;

// The tolerance applies to x, y, width and height separately, so float rounding in nested scales
// does not fail a test.
void ExpectRect(const Rect& r, Rect want) {
    EXPECT_NEAR(r.x, want.x, 1e-3f);
    EXPECT_NEAR(r.y, want.y, 1e-3f);
    EXPECT_NEAR(r.width, want.width, 1e-3f);
    EXPECT_NEAR(r.height, want.height, 1e-3f);
}

class LayoutTest : public ::testing::Test {
protected:
    // Has to stay declared above canvas: members are initialised in order, and the canvas is
    // created inside the runtime that the stepper sets up.
    Stepper stepper;
    RectTransform& canvas = MakeCanvas("Canvas");
    void Layout() { EventSystem::current().RebuildLayout(); }
};

TEST_F(LayoutTest, AnchorsPivotAndPositionPlaceRectanglesOnTheVirtualScreen) {
    auto& stretch = RectTransform::Create("stretch", &canvas);
    stretch.SetAnchors({0, 0}, {1, 1});
    stretch.SetSizeDelta({-20, -20});
    // No anchors are set, so the box hangs from its parent's centre, (960, 540). The offset of 50
    // puts its pivot at (1010, 540), and as that pivot is the top left corner, the box reaches
    // down to y = 490.
    auto& box = RectTransform::Create("box", &stretch);
    box.SetPivot({0, 1});
    box.SetSizeDelta({100, 50});
    box.SetAnchoredPosition({50, 0});
    ExpectRect(stretch.ComputeGeometry().screen, {10, 10, 1900, 1060});
    ExpectRect(box.ComputeGeometry().screen, {1010, 490, 100, 50});
    ExpectRect(box.rect(), {0, -50, 100, 50});

    // At 1280 by 720 the stretched parent shrinks to 1260 by 700 and its centre moves to (640,
    // 360). The box keeps its size and follows: 640 + 50 = 690 and 360 - 50 = 310.
    Screen::SetResolution(1280, 720);
    Layout();
    ExpectRect(box.screenRect(), {690, 310, 100, 50});
}

TEST_F(LayoutTest, CanvasScalerAndLocalScaleSizeWidgets) {
    auto* scaler = canvas.gameObject().AddComponent<CanvasScaler>();
    scaler->uiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
    // Half the screen in both directions, so one canvas unit covers two pixels and the canvas
    // itself measures 960 units across.
    scaler->referenceResolution = {960, 540};
    auto& box = MakeRect("box", canvas, 10, 20, 100, 50);
    ExpectRect(box.ComputeGeometry().screen, {20, 40, 200, 100});
    EXPECT_FLOAT_EQ(canvas.rect().width, 960);

    box.SetPivot({0.5f, 0.5f});
    box.SetAnchoredPosition({60, 45});
    // Local scale shrinks the box around its pivot, which sits at (60, 45) * 2 = (120, 90) on
    // screen. The width is 100 * 2 * 0.5 = 100, so the left edge lies at 120 - 50 = 70.
    box.transform().SetLocalScale({0.5f, 0.5f, 1});
    ExpectRect(box.ComputeGeometry().screen, {70, 65, 100, 50});
}

TEST_F(LayoutTest, ScreenPointToLocalPointAndContainment) {
    auto& box = MakeRect("box", canvas, 100, 100, 200, 100);
    box.SetPivot({0.5f, 0.5f});
    // With the pivot in the middle the box spans 100 to 300 across and 100 to 200 up, and local
    // points are measured from (200, 150).
    box.SetAnchoredPosition({200, 150});
    Vector2 local;
    ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(box, {250, 170}, local));
    EXPECT_NEAR(local.x, 50, 1e-4f);
    EXPECT_NEAR(local.y, 20, 1e-4f);
    EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(box, {101, 101}));
    EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(box, {99, 150}));
    // A point exactly on the top edge counts as outside, so boxes stacked edge to edge do not both
    // claim it.
    EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(box, {150, 200}));

    // A scale of zero cannot be inverted, so there is no local point to return and the call
    // reports failure.
    box.transform().SetLocalScale({0, 0, 1});
    EXPECT_FALSE(RectTransformUtility::ScreenPointToLocalPointInRectangle(box, {200, 150}, local));
}

TEST_F(LayoutTest, ScreenPositionPutsThePivotUnderAPoint) {
    auto* scaler = canvas.gameObject().AddComponent<CanvasScaler>();
    scaler->scaleFactor = 2;
    auto& panel = MakeRect("panel", canvas, 100, 50, 300, 300);
    auto& drag = RectTransform::Create("drag", &panel);
    drag.SetSizeDelta({100, 100});
    // Takes screen pixels, not canvas units, and has to undo both the panel's offset and the scale
    // of 2. The pivot is central and the widget 200 pixels wide, hence a left edge at 700 - 100 =
    // 600.
    drag.SetScreenPosition({700, 400});
    EXPECT_EQ(drag.screenPosition(), (Vector2{700, 400}));
    ExpectRect(drag.ComputeGeometry().screen, {600, 300, 200, 200});
}

TEST_F(LayoutTest, HorizontalGroupPlacesChildrenWithPaddingSpacingAndAlignment) {
    auto& row = MakeRect("row", canvas, 0, 0, 300, 100);
    auto* h = row.gameObject().AddComponent<HorizontalLayoutGroup>();
    h->padding = {10, 0, 5, 0};
    h->spacing = 4;
    RectTransform* kids[3];
    for (int i = 0; i < 3; ++i)
        kids[i] = &MakeRect("c" + std::to_string(i), row, 0, 0, 50, 20);
    // Inactive children take no room. Only the right-aligned case below can show this: a fourth
    // box would add 54 to the 158 used and push the first one left to 88.
    auto* hidden = &MakeRect("hidden", row, 0, 0, 50, 20);
    hidden->gameObject().SetActive(false);
    Layout();
    // Row top at y = 100 on screen; 5 padding down, 20 high.
    ExpectRect(kids[0]->screenRect(), {10, 75, 50, 20});
    ExpectRect(kids[1]->screenRect(), {64, 75, 50, 20});
    ExpectRect(kids[2]->screenRect(), {118, 75, 50, 20});

    h->childAlignment = TextAnchor::MiddleRight;
    Layout();
    // 300 - 10 = 290 room, 158 used: 132 to the left; across: (95 - 20) / 2 down.
    ExpectRect(kids[0]->screenRect(), {142, 100 - 5 - 37.5f - 20, 50, 20});
}

TEST_F(LayoutTest, VerticalGroupControlsAndExpandsChildSizes) {
    auto& col = MakeRect("col", canvas, 0, 0, 200, 300);
    auto* v = col.gameObject().AddComponent<VerticalLayoutGroup>();
    // Force expand stretches both children to the column's 200. Controlled height gives the label
    // its preferred 24, one line at font size 20, in place of the 10 it was made with; the plain
    // rectangle keeps its 40.
    v->childControlWidth = v->childForceExpandWidth = true;
    v->childControlHeight = true;
    v->spacing = 10;
    auto& a = MakeRect("a", col, 0, 0, 10, 40);
    auto& label = MakeRect("label", col, 0, 0, 10, 10);
    auto* l = label.gameObject().AddComponent<Label>();
    l->fontSize = 20;
    l->SetText("abc");
    Layout();
    ExpectRect(a.screenRect(), {0, 260, 200, 40});
    ExpectRect(label.screenRect(), {0, 260 - 10 - 24, 200, 24});
    // 40 + 10 + 24: spacing counts between children only.
    EXPECT_FLOAT_EQ(v->PreferredSize().y, 74);
}

TEST_F(LayoutTest, GridFillsRowsFromTheTopLeft) {
    auto& grid = MakeRect("grid", canvas, 0, 0, 200, 200);
    auto* g = grid.gameObject().AddComponent<GridLayoutGroup>();
    // Cells replace the children's own 1 by 1 size. One step is 30 + 5 = 35, so cell 4, in the
    // third row, has its bottom at 200 - 2 * 35 - 30 = 100.
    g->cellSize = {30, 30};
    g->spacing = {5, 5};
    g->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    g->constraintCount = 2;
    std::vector<RectTransform*> cells;
    for (int i = 0; i < 5; ++i)
        cells.push_back(&MakeRect("cell" + std::to_string(i), grid, 0, 0, 1, 1));
    Layout();
    ExpectRect(cells[1]->screenRect(), {35, 170, 30, 30});
    ExpectRect(cells[2]->screenRect(), {0, 135, 30, 30});
    ExpectRect(cells[4]->screenRect(), {0, 100, 30, 30});
    EXPECT_EQ(g->PreferredSize(), (Vector2{65, 100}));

    g->constraint = GridLayoutGroup::Constraint::Flexible;  // 200 wide: 5 columns of 35
    // The last column needs no spacing after it: five columns take 170, while a sixth would need
    // 205.
    Layout();
    ExpectRect(cells[4]->screenRect(), {140, 170, 30, 30});
}

TEST_F(LayoutTest, ContentSizeFitterGrowsContentToItsChildren) {
    auto& content = MakeRect("content", canvas, 0, 0, 100, 10);
    auto* v = content.gameObject().AddComponent<VerticalLayoutGroup>();
    v->padding = {0, 0, 2, 3};
    auto* f = content.gameObject().AddComponent<ContentSizeFitter>();
    // The fitter takes its height from the layout group beside it: four rows of 25 plus padding of
    // 2 and 3 make 105. The anchors coincide, so sizeDelta equals the real height.
    f->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    for (int i = 0; i < 4; ++i)
        MakeRect("row" + std::to_string(i), content, 0, 0, 100, 25);
    Layout();
    EXPECT_FLOAT_EQ(content.sizeDelta().y, 105);
    EXPECT_FLOAT_EQ(content.screenRect().height, 105);
}

}  // namespace
