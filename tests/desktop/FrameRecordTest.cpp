/*
 * Records what a UI scene would draw, changes one thing, records again and checks which part of
 * the screen the comparison of the two records asks to redraw. The fixture loads the scene from
 * BuildScene into a headless world, and Record turns its current draw list into a FrameRecord.
 * Each ChangeCase supplies one edit for the parameterised test, which expects a region that covers
 * the edited widget but stays well below the whole screen. The two plain tests cover the ends of
 * the range: no region at all, and the full screen.
 */
#include "desktop/FrameRecord.h"

#include "engine/HeadlessWorld.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiSystem.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>

namespace tankyard {
namespace {

using engine::GameObject;

// Allocates a new object on each call, so two calls give equal bytes behind different pointers.
// SpriteReloaded depends on that difference.
std::shared_ptr<const engine::ResourceBytes> IconBytes() {
    return std::make_shared<const engine::ResourceBytes>(engine::ResourceBytes{1, 2, 3});
}

// Gives each case its own widget to edit. The cases find widgets by path, such as
// "Canvas/Buy/Price", so renaming or moving an object here breaks them.
void BuildScene(engine::Scene& scene) {
    auto& canvas = scene.CreateRoot("Canvas");
    canvas.AddComponent<engine::RectTransform>();
    auto& buy = canvas.CreateChild("Buy");
    // ButtonPressed holds the pointer at (270, 480), the middle of the 540 by 960 screen, so this
    // button has to stay over that point.
    buy.AddComponent<engine::RectTransform>().SetSizeDelta({200, 80});
    buy.AddComponent<engine::Image>();
    buy.AddComponent<engine::Button>();
    auto& price = buy.CreateChild("Price");
    price.AddComponent<engine::RectTransform>();
    price.AddComponent<engine::Text>().SetText("$ 100");
    auto& timer = canvas.CreateChild("Timer");
    timer.AddComponent<engine::RectTransform>().SetAnchoredPosition({0, 200});
    auto& pie = timer.AddComponent<engine::Image>();
    pie.SetFillMethod(engine::ImageFillMethod::Radial360);
    // Starts at a quarter so that RadialFill, which sets 0.5, really changes the picture.
    pie.SetFillAmount(0.25F);
    auto& icon = canvas.CreateChild("Icon");
    icon.AddComponent<engine::RectTransform>().SetAnchoredPosition({0, 400});
    // Names a sprite without giving its bytes; SpriteLoaded later supplies them under the same
    // path, so only the bytes differ.
    icon.AddComponent<engine::Image>().SetSprite("PARTS_ICONS/TIGER/03 - Engine", nullptr);
    auto& loadedIcon = canvas.CreateChild("LoadedIcon");
    loadedIcon.AddComponent<engine::RectTransform>().SetAnchoredPosition({150, 400});
    loadedIcon.AddComponent<engine::Image>().SetSprite("PARTS_ICONS/TIGER/07 - Gun", IconBytes());
    auto& music = canvas.CreateChild("Music");
    music.AddComponent<engine::RectTransform>().SetAnchoredPosition({0, -200});
    music.AddComponent<engine::Image>();
    music.AddComponent<engine::Toggle>();
}

// A change to the hub that must be drawn, not answered with the previous picture.
struct ChangeCase {
    // Also becomes the suffix of the generated test's name, so it must be unique and made of
    // letters and digits only.
    std::string name;
    // Runs between the two records. It may do nothing, as in ButtonPressed, where the pointer
    // alone makes the difference.
    std::function<void(engine::HeadlessWorld&)> change;
    // The widget whose place must be drawn anew.
    std::string changedPath;
    // Where the pointer is held down while the changed frame is drawn.
    std::optional<glm::vec2> pressedAt = std::nullopt;

    // GoogleTest finds this overload by argument lookup and prints the case's name in place of the
    // raw bytes of the struct.
    friend void PrintTo(const ChangeCase& row, std::ostream* out) { *out << row.name; }
};

// The plain TEST_F tests share this fixture but have no parameter, so GetParam may be called only
// from the TEST_P body.
class FrameRecordTest : public testing::TestWithParam<ChangeCase> {
protected:
    FrameRecordTest() {
        world.LoadStartupScene("Test", BuildScene);
        world.Step();
    }

    // Reads the world as it stands, so a caller that edits the scene steps the world before
    // recording again.
    FrameRecord Record(std::optional<glm::vec2> pressedAt = std::nullopt) {
        return FrameRecord::Of(ui.BuildDrawList(), pressedAt);
    }

    // The path must name an existing object with a RectTransform, as neither lookup is checked.
    engine::Rect RectOf(const std::string& path) const {
        return world.Find(path)->GetComponent<engine::RectTransform>()->ScreenRect();
    }

    const engine::Rect screen{0, 0, 540, 960};

    // Must be declared before ui, which is built from this world; members are initialised in order
    // of declaration.
    engine::HeadlessWorld world;
    engine::UiSystem ui{world.GetWorld()};
};

TEST_F(FrameRecordTest, UnchangedFramesNeedNoDrawing) {
    const FrameRecord first = Record();
    world.Step();
    EXPECT_FALSE(first.ChangedRegion(Record(), screen));
    // Holding the pointer down where nothing is drawn changes nothing either.
    EXPECT_FALSE(first.ChangedRegion(Record(glm::vec2(5, 5)), screen));
}

TEST_P(FrameRecordTest, DrawsTheChangedWidgetsPlaceAndNoMore) {
    const FrameRecord before = Record();
    // Taken before the change, because Moved shifts the widget and the old place can't be read
    // afterwards.
    const engine::Rect oldPlace = RectOf(GetParam().changedPath);
    GetParam().change(world);
    world.Step();
    const auto region = before.ChangedRegion(Record(GetParam().pressedAt), screen);
    ASSERT_TRUE(region);
    // A place lies wholly inside the region exactly when intersecting the two gives the place back
    // unchanged.
    for (const auto& place : {oldPlace, RectOf(GetParam().changedPath)}) {
        EXPECT_EQ(region->Intersect(place), place) << GetParam().name;
    }
    // The limit is 540 * 960 / 4 = 129600 pixels. Moved stays below it: a box around both places
    // of the 200 by 80 button, 150 apart, is 350 by 80, or 28000 pixels.
    EXPECT_LT(region->width * region->height, screen.width * screen.height / 4);
}

TEST_F(FrameRecordTest, WidgetsComingOrGoingRedrawEverything) {
    const FrameRecord before = Record();
    world.Find("Canvas/Timer")->SetActive(false);
    world.Step();
    // Comparing the optional with a rectangle also fails when no region is returned.
    EXPECT_EQ(before.ChangedRegion(Record(), screen), screen);
}

template <typename T>
T& WidgetAt(engine::HeadlessWorld& world, const std::string& path) {
    return *world.Find(path)->GetComponent<T>();
}

INSTANTIATE_TEST_SUITE_P(
        Changes, FrameRecordTest,
        testing::Values(
                ChangeCase{"Text",
                           [](auto& w) {
                               WidgetAt<engine::Text>(w, "Canvas/Buy/Price").SetText("$ 101");
                           },
                           "Canvas/Buy/Price"},
                ChangeCase{"TextColour",
                           [](auto& w) {
                               // The visible characters stay "$ 100" and only the colour markup is
                               // new, so the record has to notice colour as well as wording.
                               WidgetAt<engine::Text>(w, "Canvas/Buy/Price")
                                       .SetText("<color=#ff0000ff>$ 100</color>");
                           },
                           "Canvas/Buy/Price"},
                ChangeCase{"ButtonDisabled",
                           [](auto& w) {
                               WidgetAt<engine::Button>(w, "Canvas/Buy").SetInteractable(false);
                           },
                           "Canvas/Buy"},
                ChangeCase{"ButtonPressed", [](auto&) {}, "Canvas/Buy", glm::vec2(270, 480)},
                ChangeCase{"RadialFill",
                           [](auto& w) {
                               WidgetAt<engine::Image>(w, "Canvas/Timer").SetFillAmount(0.5F);
                           },
                           "Canvas/Timer"},
                ChangeCase{
                        "ToggleSwitched",
                        [](auto& w) { WidgetAt<engine::Toggle>(w, "Canvas/Music").SetIsOn(true); },
                        "Canvas/Music"},
                ChangeCase{"SpriteLoaded",
                           [](auto& w) {
                               WidgetAt<engine::Image>(w, "Canvas/Icon")
                                       .SetSprite("PARTS_ICONS/TIGER/03 - Engine", IconBytes());
                           },
                           "Canvas/Icon"},
                // The same path loaded again may bring another picture.
                ChangeCase{"SpriteReloaded",
                           [](auto& w) {
                               // Path and byte values equal those already set, so comparing just
                               // these would miss the change; the bytes object is what differs.
                               WidgetAt<engine::Image>(w, "Canvas/LoadedIcon")
                                       .SetSprite("PARTS_ICONS/TIGER/07 - Gun", IconBytes());
                           },
                           "Canvas/LoadedIcon"},
                // Both the place it left and the place it went to are drawn.
                ChangeCase{"Moved",
                           [](auto& w) {
                               WidgetAt<engine::RectTransform>(w, "Canvas/Buy")
                                       .SetAnchoredPosition({150, 0});
                           },
                           "Canvas/Buy"}),
        [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace tankyard
