/*
 * Builds small scenes, has the UI turn them into a flat list of draw items, and compares the items
 * with what should appear on screen. One test covers drawing order, tints and clips, another the
 * effect of a turned parent. The parameterised test lays out a progress bar and compares its
 * normalised value with the width of its fill. Rectangles are in canvas pixels with y running
 * down, while anchored positions count y upwards, hence their negative values.
 */
#include "engine/ui/Canvas.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiTestScene.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>

namespace tankyard::engine {

namespace {

using test::UiTestScene;

std::vector<std::string> NamesOf(const std::vector<UiDrawItem>& items) {
    std::vector<std::string> names;
    for (const UiDrawItem& item : items) {
        // An object with both an image and a text gives two items of the same name; the suffix
        // tells them apart.
        names.push_back(item.object->Name() + (item.text != nullptr ? ":text" : ""));
    }
    return names;
}

// Returns the first match, which for Buy is the image and not the text. The reference points into
// the given vector, so that must outlive it.
const UiDrawItem& ItemOf(const std::vector<UiDrawItem>& items, const std::string& name) {
    for (const UiDrawItem& item : items) {
        if (item.object->Name() == name) {
            return item;
        }
    }
    throw std::runtime_error("nothing drawn for " + name);
}

// The overlay is created first but has the higher canvas order, so it is drawn last and takes
// the pointer, as the loading overlay must over the game scene loaded after it.
TEST(DrawListTest, ListsGraphicsInDrawingOrderWithTintsAndClips) {
    UiTestScene scene;
    GameObject& overlay = scene.GetScene().CreateRoot("Overlay");
    overlay.SetParent(nullptr);
    auto& overlayRect = overlay.AddComponent<RectTransform>();
    // Anchors at opposite corners with no extra size stretch the overlay over the whole canvas.
    overlayRect.SetAnchors({0, 0}, {1, 1});
    overlayRect.SetSizeDelta({0, 0});
    overlay.AddComponent<Canvas>().SetSortingOrder(10);
    overlay.AddComponent<Image>().SetColor({0, 0, 0, 0.5f});

    GameObject& panel = UiTestScene::Widget(scene.Canvas(), "Panel", {0, 0, 540, 300});
    panel.AddComponent<Image>().SetCornerRadius(12);
    GameObject& buy = scene.ClickableButton(panel, "Buy", {10, 10, 200, 80});
    buy.GetComponent<Image>()->SetColor({1, 0.5f, 0.5f, 1});
    buy.GetComponent<Button>()->SetInteractable(false);
    // The colour tag splits the text into two runs, a green "$" and a "100" in the normal colour.
    buy.AddComponent<Text>().SetText("<color=#00ff00>$</color>100");
    buy.GetComponent<Text>()->SetRaycastTarget(false);
    GameObject& circle = UiTestScene::Widget(panel, "Circle", {300, 10, 100, 100});
    auto& fill = circle.AddComponent<Image>();
    fill.SetFillMethod(ImageFillMethod::Radial360);
    // Beyond a full circle on purpose; the item must report 1.
    fill.SetFillAmount(1.5f);
    GameObject& hiddenImage = UiTestScene::Widget(panel, "Hidden", {0, 0, 10, 10});
    // A disabled image gives no item, so Hidden is missing from the expected names.
    hiddenImage.AddComponent<Image>().SetEnabled(false);

    GameObject& list = UiTestScene::Widget(scene.Canvas(), "List", {0, 400, 540, 200});
    list.AddComponent<ScrollView>();
    // The row spans 150 to 250 in a list 200 high, so its lower half sticks out. It is still
    // listed, with the list's rectangle as its clip.
    UiTestScene::Widget(list, "Row", {0, 150, 540, 100}).AddComponent<Image>();

    const std::vector<UiDrawItem> items = scene.Ui().BuildDrawList();

    EXPECT_EQ(NamesOf(items),
              (std::vector<std::string>{"Panel", "Buy", "Buy:text", "Circle", "Row", "Overlay"}));
    // Read from a default button, so the check holds if the default tint changes. The item's
    // colour is the image's own colour times this tint.
    const Color disabled = Button().DisabledColor();
    EXPECT_EQ(ItemOf(items, "Buy").color, (Color{1, 0.5f, 0.5f, 1} * disabled));
    EXPECT_EQ(ItemOf(items, "Buy").rect, (Rect{10, 10, 200, 80}));
    // Taken by index because ItemOf would find Buy's image, whose text is null.
    EXPECT_EQ(items[2].text->Runs().size(), 2U);
    EXPECT_EQ(ItemOf(items, "Circle").image->FillAmount(), 1.0f);
    EXPECT_EQ(ItemOf(items, "Panel").image->CornerRadius(), 12.0f);
    EXPECT_EQ(ItemOf(items, "Panel").clip, (Rect{0, 0, 540, 960}));
    EXPECT_EQ(ItemOf(items, "Row").clip, (Rect{0, 400, 540, 200}));
    // The point lies on Panel just below Buy, which ends at y = 90, yet the overlay above takes
    // it.
    EXPECT_EQ(scene.Ui().HitTest({100, 100}), &overlay);
}

// A prize wheel spins the parent of its segment markers; the markers turn with it.
TEST(DrawListTest, ARotatedParentTurnsItsChildrenAboutItsPivot) {
    UiTestScene scene;
    GameObject& wheel = UiTestScene::Widget(scene.Canvas(), "Wheel", {170, 330, 200, 200});
    wheel.GetComponent<RectTransform>()->SetPivot({0.5f, 0.5f});
    // An anchored position places the pivot, so moving the pivot to the centre needs a new
    // position to keep the wheel in place: 170 + 100 = 270 across and 330 + 100 = 430 down.
    wheel.GetComponent<RectTransform>()->SetAnchoredPosition({270, -430});
    wheel.AddComponent<Image>();
    GameObject& marker = UiTestScene::Widget(wheel, "Marker", {90, 0, 20, 20});
    marker.GetComponent<RectTransform>()->SetPivot({0.5f, 0.5f});
    marker.GetComponent<RectTransform>()->SetAnchoredPosition({100, -10});
    marker.AddComponent<Image>();
    scene.Ui().EnsureLayout();
    wheel.GetTransform().SetLocalRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 0, 1)));

    const std::vector<UiDrawItem> items = scene.Ui().BuildDrawList();

    const UiDrawItem& markerItem = ItemOf(items, "Marker");
    EXPECT_NEAR(markerItem.rotationDegrees, 90.0f, 1e-3);
    // The marker's centre starts at (270, 340), 90 above the wheel's centre at (270, 430). A
    // quarter turn anticlockwise takes it 90 to the left, to (180, 430).
    EXPECT_NEAR(markerItem.pivot.x, 270.0f - 90.0f, 1e-3);
    EXPECT_NEAR(markerItem.pivot.y, 430.0f, 1e-3);
    // The rectangle stays where layout put it, without the turn; only the pivot and the angle
    // carry the rotation.
    EXPECT_EQ(markerItem.rect, (Rect{260, 330, 20, 20}));
}

// The normalised value is (value - min) / (max - min) held within 0 and 1. For 3 in 0 to 10 that
// is 0.3, and 0 in 5 to 10 gives -1 and so 0.
struct ProgressCase {
    const char* name;
    float min;
    float max;
    float value;
    float normalized;

    friend void PrintTo(const ProgressCase& row, std::ostream* out) { *out << row.name; }
};

class ProgressBarTest : public ::testing::TestWithParam<ProgressCase> {};

// The fill's width shows the value; the order of setting maximum and value does not matter.
TEST_P(ProgressBarTest, FillFollowsTheNormalisedValue) {
    const ProgressCase& row = GetParam();
    UiTestScene scene;
    GameObject& bar = UiTestScene::Widget(scene.Canvas(), "Bar", {0, 0, 200, 20});
    auto& progress = bar.AddComponent<ProgressBar>();
    GameObject& fill = bar.CreateChild("Fill");
    progress.SetFillRect(&fill.AddComponent<RectTransform>());
    // The value goes in before its range, so 1000 must not be cut for good to whatever range the
    // bar has at this moment.
    progress.SetValue(row.value);
    progress.SetMinValue(row.min);
    progress.SetMaxValue(row.max);

    scene.Ui().EnsureLayout();

    EXPECT_FLOAT_EQ(progress.NormalizedValue(), row.normalized);
    // The fill takes its share of the bar's 200 pixels, for example 60 for 0.3.
    EXPECT_FLOAT_EQ(UiTestScene::RectOf(fill).width, 200.0f * row.normalized);
}

// The last two rows guard the arithmetic: an empty range would divide by zero, and NAN passes
// through ordinary comparisons. Both must give 0.
INSTANTIATE_TEST_SUITE_P(Values, ProgressBarTest,
                         ::testing::Values(ProgressCase{"PartWay", 0, 10, 3, 0.3f},
                                           ProgressCase{"Full", 0, 1000, 1000, 1.0f},
                                           ProgressCase{"AboveTheMaximum", 0, 10, 12, 1.0f},
                                           ProgressCase{"BelowTheMinimum", 5, 10, 0, 0.0f},
                                           ProgressCase{"EmptyRange", 0, 0, 0, 0.0f},
                                           ProgressCase{"NotANumber", 0, 10, NAN, 0.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tankyard::engine
