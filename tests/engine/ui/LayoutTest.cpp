/*
 * Checks the screen rectangles that anchors, pivots and layout groups give to widgets. Each test
 * builds a fresh headless scene with a 540 x 960 canvas, adds widgets under it, calls EnsureLayout
 * and then compares rectangles. Two coordinate systems meet here: anchors, pivots, anchored
 * positions and world positions have y up, while expected rectangles have y down from the screen's
 * top left corner. Anchors and groups are driven by tables of cases, and the remaining tests
 * change a scene after its first layout and lay it out again.
 */
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/LinearLayoutGroup.h"
#include "engine/ui/UiTestScene.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace tankyard::engine {

namespace {

using test::UiTestScene;

// The parent of every row sits at (40, 100) and is 400 x 200, so its anchor points are easy to
// work out by hand.
struct AnchorCase {
    // Also becomes the last part of the generated test name, so GoogleTest needs it unique and
    // made of letters, digits and underscores.
    const char* name;
    // Anchors are fractions of the parent's size from its bottom left corner: (0, 1) is the top
    // left, at screen (40, 100), and (1, 0) the bottom right, at (440, 300).
    glm::vec2 anchorMin;
    glm::vec2 anchorMax;
    // The point of the widget, as a fraction of its own size with y up, that the anchored position
    // places.
    glm::vec2 pivot;
    glm::vec2 anchoredPosition;
    // Added to the span between the anchors. With equal anchors it is the size itself; with
    // anchors 0 to 1 a width of -20 gives 400 - 20 = 380.
    glm::vec2 sizeDelta;
    Rect expected;

    // GoogleTest finds this by argument-dependent lookup and prints the row's name in a failure
    // instead of its raw bytes.
    friend void PrintTo(const AnchorCase& row, std::ostream* out) { *out << row.name; }
};

class AnchorLayoutTest : public ::testing::TestWithParam<AnchorCase> {};

TEST_P(AnchorLayoutTest, PlacesTheWidgetInItsParent) {
    const AnchorCase& row = GetParam();
    UiTestScene scene;
    // The canvas covers the screen from (0, 0), so this placement inside the canvas is the
    // parent's screen rectangle too.
    GameObject& parent = UiTestScene::Widget(scene.Canvas(), "Parent", {40, 100, 400, 200});
    auto& widget = parent.CreateChild("Child").AddComponent<RectTransform>();
    widget.SetAnchors(row.anchorMin, row.anchorMax);
    widget.SetPivot(row.pivot);
    widget.SetAnchoredPosition(row.anchoredPosition);
    widget.SetSizeDelta(row.sizeDelta);

    scene.Ui().EnsureLayout();

    EXPECT_EQ(widget.ScreenRect(), row.expected);
}

// BottomRight: the anchor is at (440, 300), the position moves the pivot to (430, 290), and a 30 x
// 40 widget with that bottom right corner starts at (400, 250). NegativeSizeIsEmpty: the width 400
// - 500 is clamped to 0 before the pivot is applied, so x is the anchor centre 240; applying the
// pivot to -100 would give 290.
INSTANTIATE_TEST_SUITE_P(
        Anchors, AnchorLayoutTest,
        ::testing::Values(
                AnchorCase{"CentredOnAPoint",
                           {0.5f, 0.5f},
                           {0.5f, 0.5f},
                           {0.5f, 0.5f},
                           {0, 0},
                           {100, 50},
                           {190, 175, 100, 50}},
                AnchorCase{"TopLeftPositionIsYUp",
                           {0, 1},
                           {0, 1},
                           {0, 1},
                           {10, -20},
                           {30, 40},
                           {50, 120, 30, 40}},
                AnchorCase{"BottomRight",
                           {1, 0},
                           {1, 0},
                           {1, 0},
                           {-10, 10},
                           {30, 40},
                           {400, 250, 30, 40}},
                AnchorCase{"PivotDecidesWhatThePositionMoves",
                           {0.5f, 0.5f},
                           {0.5f, 0.5f},
                           {0, 0},
                           {0, 0},
                           {100, 50},
                           {240, 150, 100, 50}},
                AnchorCase{"StretchedWithInsets",
                           {0, 0},
                           {1, 1},
                           {0.5f, 0.5f},
                           {0, 0},
                           {-20, -40},
                           {50, 120, 380, 160}},
                AnchorCase{
                        "TopBar", {0, 1}, {1, 1}, {0.5f, 1}, {0, -5}, {0, 30}, {40, 105, 400, 30}},
                AnchorCase{"NegativeSizeIsEmpty",
                           {0, 0},
                           {1, 1},
                           {0.5f, 0.5f},
                           {0, 0},
                           {-500, -40},
                           {240, 120, 0, 160}}),
        [](const auto& info) { return std::string(info.param.name); });

// The canvas has anchors (0, 0) to (1, 1) and a zero size delta, so its rectangle is the screen's.
// No frame is stepped after the resize: EnsureLayout alone has to pick up the new size.
TEST(RectTransformTest, RootStretchesOverTheScreenAndFollowsItsSize) {
    UiTestScene scene;
    scene.Ui().EnsureLayout();
    EXPECT_EQ(UiTestScene::RectOf(scene.Canvas()), (Rect{0, 0, 540, 960}));

    scene.World().GetWorld().GetScreen().SetSize(960, 540);
    scene.Ui().EnsureLayout();
    EXPECT_EQ(UiTestScene::RectOf(scene.Canvas()), (Rect{0, 0, 960, 540}));
}

// World positions of widgets are screen positions of their pivots with y up, which is what
// code that moves widgets in world space (a flying icon, a wheel's markers) relies on.
TEST(RectTransformTest, TransformHoldsThePivotAndMovingItMovesTheWidget) {
    UiTestScene scene;
    GameObject& panel = UiTestScene::Widget(scene.Canvas(), "Panel", {40, 100, 400, 200});
    GameObject& icon = UiTestScene::Widget(panel, "Icon", {10, 20, 30, 40});
    scene.Ui().EnsureLayout();

    // The icon's pivot is its top left corner, at 40 + 10 = 50 and 100 + 20 = 120 from the
    // screen's top left. With y up that is 960 - 120 = 840.
    const glm::vec3 position = icon.GetTransform().Position();
    EXPECT_FLOAT_EQ(position.x, 50.0f);
    EXPECT_FLOAT_EQ(position.y, 960.0f - 120.0f);

    icon.GetTransform().SetPosition({100.0f, 960.0f - 300.0f, 0.0f});
    scene.World().Step();
    scene.Ui().EnsureLayout();
    EXPECT_EQ(UiTestScene::RectOf(icon), (Rect{100, 300, 30, 40}));
    // The world move is carried back into the anchored position, relative to the panel's top left
    // corner: 100 - 40 = 60 across and 300 - 100 = 200 down, negative because y is up.
    EXPECT_EQ(icon.GetComponent<RectTransform>()->AnchoredPosition(), glm::vec2(60.0f, -200.0f));
}

// Three children of 100 x 40, 200 x 60 and 50 x 20 in a 400 x 300 group at the canvas's top left,
// with padding left/right 10, top/bottom 20, and spacing 5.
struct GroupCase {
    const char* name;
    // Adds and configures the group component. It runs inside the test because the object it works
    // on belongs to that test's scene.
    std::function<void(GameObject&)> makeGroup;
    // One screen rectangle for each child, in the order the children are created.
    std::vector<Rect> expected;

    friend void PrintTo(const GroupCase& row, std::ostream* out) { *out << row.name; }
};

class GroupLayoutTest : public ::testing::TestWithParam<GroupCase> {};

TEST_P(GroupLayoutTest, PlacesTheChildren) {
    const GroupCase& row = GetParam();
    UiTestScene scene;
    GameObject& group = UiTestScene::Widget(scene.Canvas(), "Group", {0, 0, 400, 300});
    row.makeGroup(group);
    // The children all start at the group's corner, so differing expected positions can come only
    // from the group. Their sizes survive in the directions the group doesn't control.
    std::vector<GameObject*> children{&UiTestScene::Widget(group, "A", {0, 0, 100, 40}),
                                      &UiTestScene::Widget(group, "B", {0, 0, 200, 60}),
                                      &UiTestScene::Widget(group, "C", {0, 0, 50, 20})};

    scene.Ui().EnsureLayout();

    // Stops the test on a mismatch, since the loop would otherwise index past the end of the
    // shorter list.
    ASSERT_EQ(children.size(), row.expected.size());
    for (std::size_t index = 0; index < children.size(); ++index) {
        EXPECT_EQ(UiTestScene::RectOf(*children[index]), row.expected[index]) << index;
    }
}

// Makes the set-up function for a vertical or horizontal group. The lambda copies its settings
// because it runs long after this call has returned.
template <typename Group>
std::function<void(GameObject&)> Linear(Alignment alignment, bool controlWidth,
                                        bool controlHeight) {
    return [=](GameObject& object) {
        auto& group = object.AddComponent<Group>();
        // The order is left, right, top, bottom, which leaves an inner area of 380 x 260 from (10,
        // 20).
        group.SetPadding({10, 10, 20, 20});
        group.SetSpacing(5);
        group.SetChildAlignment(alignment);
        // Across the stacking direction a controlled child fills the inner area: 380 wide in a
        // vertical group. Along it the children share what the spacing leaves: (260 - 2 * 5) / 3
        // high each.
        group.SetControlChildWidth(controlWidth);
        group.SetControlChildHeight(controlHeight);
    };
}

std::function<void(GameObject&)> Grid(glm::vec2 cell, GridLayoutGroup::Constraint constraint,
                                      Alignment alignment) {
    return [=](GameObject& object) {
        auto& group = object.AddComponent<GridLayoutGroup>();
        group.SetPadding({10, 10, 20, 20});
        group.SetCellSize(cell);
        // Horizontal gap first, then vertical: columns of 100 start 105 apart and rows of 80 start
        // 86 apart.
        group.SetSpacing({5, 6});
        group.SetConstraint(constraint);
        // Matters only to the fixed column rows of the table; the Flexible row gets three columns
        // in spite of it.
        group.SetConstraintCount(2);
        group.SetChildAlignment(alignment);
    };
}

// VerticalLowerRight: the stack is 40 + 60 + 20 + 2 * 5 = 130 high and ends at 280, so it starts
// at 150, and each child ends at x 390. GridFlexibleFitsThreeColumns: 3 * 120 + 2 * 5 = 370 fits
// in 380. GridCentredBlock: two columns and two rows make 205 x 166, so the block starts at 10 +
// (380 - 205) / 2 = 97.5 and 20 + (260 - 166) / 2 = 67; the lone third cell stays in the first
// column.
INSTANTIATE_TEST_SUITE_P(
        Groups, GroupLayoutTest,
        ::testing::Values(
                GroupCase{"VerticalUpperLeft",
                          Linear<VerticalLayoutGroup>(Alignment::UpperLeft, false, false),
                          {{10, 20, 100, 40}, {10, 65, 200, 60}, {10, 130, 50, 20}}},
                GroupCase{"VerticalUpperCenter",
                          Linear<VerticalLayoutGroup>(Alignment::UpperCenter, false, false),
                          {{150, 20, 100, 40}, {100, 65, 200, 60}, {175, 130, 50, 20}}},
                GroupCase{"VerticalLowerRight",
                          Linear<VerticalLayoutGroup>(Alignment::LowerRight, false, false),
                          {{290, 150, 100, 40}, {190, 195, 200, 60}, {340, 260, 50, 20}}},
                GroupCase{"VerticalControlsWidth",
                          Linear<VerticalLayoutGroup>(Alignment::UpperLeft, true, false),
                          {{10, 20, 380, 40}, {10, 65, 380, 60}, {10, 130, 380, 20}}},
                GroupCase{"VerticalSharesHeight",
                          Linear<VerticalLayoutGroup>(Alignment::UpperLeft, false, true),
                          {{10, 20, 100, 250.0f / 3},
                           {10, 20 + 250.0f / 3 + 5, 200, 250.0f / 3},
                           {10, 20 + 2 * (250.0f / 3 + 5), 50, 250.0f / 3}}},
                GroupCase{"HorizontalMiddleLeft",
                          Linear<HorizontalLayoutGroup>(Alignment::MiddleLeft, false, false),
                          {{10, 130, 100, 40}, {115, 120, 200, 60}, {320, 140, 50, 20}}},
                GroupCase{"HorizontalControlsHeight",
                          Linear<HorizontalLayoutGroup>(Alignment::UpperLeft, false, true),
                          {{10, 20, 100, 260}, {115, 20, 200, 260}, {320, 20, 50, 260}}},
                GroupCase{"GridTwoColumns",
                          Grid({100, 80}, GridLayoutGroup::Constraint::FixedColumnCount,
                               Alignment::UpperLeft),
                          {{10, 20, 100, 80}, {115, 20, 100, 80}, {10, 106, 100, 80}}},
                GroupCase{"GridFlexibleFitsThreeColumns",
                          Grid({120, 80}, GridLayoutGroup::Constraint::Flexible,
                               Alignment::UpperLeft),
                          {{10, 20, 120, 80}, {135, 20, 120, 80}, {260, 20, 120, 80}}},
                GroupCase{"GridCentredBlock",
                          Grid({100, 80}, GridLayoutGroup::Constraint::FixedColumnCount,
                               Alignment::MiddleCenter),
                          {{97.5f, 67, 100, 80}, {202.5f, 67, 100, 80}, {97.5f, 153, 100, 80}}}),
        [](const auto& info) { return std::string(info.param.name); });

// Without B, C follows A at 40 + 10 = 50. Once B is active again it takes its old place between
// them, not the end of the list, and C moves to 50 + 40 + 10 = 100.
TEST(LayoutGroupTest, InactiveChildrenLeaveNoGapAndComeBackInOrder) {
    UiTestScene scene;
    GameObject& list = UiTestScene::Widget(scene.Canvas(), "List", {0, 0, 400, 300});
    list.AddComponent<VerticalLayoutGroup>().SetSpacing(10);
    UiTestScene::Widget(list, "A", {0, 0, 100, 40});
    GameObject& b = UiTestScene::Widget(list, "B", {0, 0, 100, 40});
    GameObject& c = UiTestScene::Widget(list, "C", {0, 0, 100, 40});

    b.SetActive(false);
    scene.Ui().EnsureLayout();
    EXPECT_EQ(UiTestScene::RectOf(c).y, 50.0f);

    b.SetActive(true);
    scene.Ui().EnsureLayout();
    EXPECT_EQ(UiTestScene::RectOf(b).y, 50.0f);
    EXPECT_EQ(UiTestScene::RectOf(c).y, 100.0f);
}

// A grid that adapts its cells to the orientation sets the cell size every frame; the children
// must follow in the same frame's layout.
TEST(LayoutGroupTest, ChangedGridCellSizeMovesTheCells) {
    UiTestScene scene;
    GameObject& object = UiTestScene::Widget(scene.Canvas(), "Grid", {0, 0, 540, 400});
    auto& grid = object.AddComponent<GridLayoutGroup>();
    // Two cells of 250 fit in the width of 540 and a third would need 750, so C wraps to the
    // second row at y 100.
    grid.SetCellSize({250, 100});
    std::vector<GameObject*> cells;
    for (const char* name : {"A", "B", "C"}) {
        cells.push_back(&UiTestScene::Widget(object, name, {0, 0, 10, 10}));
    }
    scene.Ui().EnsureLayout();
    EXPECT_EQ(UiTestScene::RectOf(*cells[2]), (Rect{0, 100, 250, 100}));

    // Three cells of 150 need 450, so C moves up into the first row. No frame is stepped between
    // the change and the layout.
    grid.SetCellSize({150, 80});
    scene.Ui().EnsureLayout();
    EXPECT_EQ(UiTestScene::RectOf(*cells[1]), (Rect{150, 0, 150, 80}));
    EXPECT_EQ(UiTestScene::RectOf(*cells[2]), (Rect{300, 0, 150, 80}));
}

// The content of a scroll list grows with its rows, keeping its top edge where it is.
TEST(LayoutGroupTest, GroupFittedToContentGrowsAroundItsPivot) {
    UiTestScene scene;
    // Starts with no height. Widget puts the pivot at the top left, so added height goes downwards
    // and y stays at 100.
    GameObject& content = UiTestScene::Widget(scene.Canvas(), "Content", {0, 100, 540, 0});
    auto& list = content.AddComponent<VerticalLayoutGroup>();
    list.SetPadding({0, 0, 10, 10});
    list.SetSpacing(5);
    list.SetFitHeightToContent(true);
    UiTestScene::Widget(content, "Row0", {0, 0, 540, 100});
    scene.Ui().EnsureLayout();
    // The row's 100 plus padding of 10 above and below.
    EXPECT_EQ(UiTestScene::RectOf(content), (Rect{0, 100, 540, 120}));

    UiTestScene::Widget(content, "Row1", {0, 0, 540, 100});
    scene.Ui().EnsureLayout();
    // The second row adds its own 100 and one spacing of 5: 120 + 105 = 225.
    EXPECT_EQ(UiTestScene::RectOf(content), (Rect{0, 100, 540, 225}));
    // The fitted height is stored in the size delta, which equals the height here because the
    // anchors are a single point.
    EXPECT_EQ(content.GetComponent<RectTransform>()->SizeDelta().y, 225.0f);
}

}  // namespace
}  // namespace tankyard::engine
