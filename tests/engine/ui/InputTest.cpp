/*
 * Sends pointer events and automation commands to small scenes and checks who reacts. Buttons made
 * by ClickableButton add their name to the scene's Clicks list, so most tests compare that list,
 * in order, with what a player would expect. One fixture holds overlapping widgets for hit testing
 * and another a scrolling list, where row positions are compared as well. The last test uses a
 * component that records drag notifications. Coordinates are canvas pixels with y running down.
 */
#include "engine/ui/IBeginDragHandler.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IEndDragHandler.h"
#include "engine/ui/LinearLayoutGroup.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiTestScene.h"
#include "support/ErrorLog.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace tankyard::engine {
namespace {

using test::UiTestScene;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// Overlapping widgets on the canvas (later siblings on top):
//   Low (0,0 300x100) under High (100,0 300x100);
//   Under (0,200 200x100) under the inactive Hidden (same place);
//   Beneath (0,400 200x100) under the non-interactable Locked (same place);
//   Covered (0,600 200x100) under a full-screen-width Blocker image (0,550 540x410);
//   Labelled (300,200 200x100) with a Text child over its centre.
class HitTestTest : public ::testing::Test {
protected:
    HitTestTest() {
        GameObject& canvas = scene_.Canvas();
        scene_.ClickableButton(canvas, "Low", {0, 0, 300, 100});
        scene_.ClickableButton(canvas, "High", {100, 0, 300, 100});
        scene_.ClickableButton(canvas, "Under", {0, 200, 200, 100});
        // An inactive widget lets the tap through to Under, whereas the non-interactable Locked
        // below still takes the tap and does nothing with it.
        scene_.ClickableButton(canvas, "Hidden", {0, 200, 200, 100}).SetActive(false);
        scene_.ClickableButton(canvas, "Beneath", {0, 400, 200, 100});
        scene_.ClickableButton(canvas, "Locked", {0, 400, 200, 100})
                .GetComponent<Button>()
                ->SetInteractable(false);
        scene_.ClickableButton(canvas, "Covered", {0, 600, 200, 100});
        UiTestScene::Widget(canvas, "Blocker", {0, 550, 540, 410}).AddComponent<Image>();
        GameObject& labelled = scene_.ClickableButton(canvas, "Labelled", {300, 200, 200, 100});
        // The label covers 350 to 450 by 225 to 275 on the canvas, so a tap at (400, 250) meets
        // the text first and has to be passed up to the button.
        UiTestScene::Widget(labelled, "Label", {50, 25, 100, 50})
                .AddComponent<Text>()
                .SetText("Buy");
    }

    UiTestScene scene_;
};

TEST_F(HitTestTest, ATapClicksTheTopmostOperableButtonOrNothing) {
    struct Tap {
        glm::vec2 point;
        std::optional<std::string> clicked;
    };
    // At (150, 50) Low and High overlap and the later sibling High wins. Locked and Blocker
    // swallow their taps, and (520, 50) lies to the right of High, which ends at 400.
    const Tap taps[] = {
            {{50, 50}, "Low"},          {{150, 50}, "High"},        {{100, 250}, "Under"},
            {{100, 450}, std::nullopt}, {{100, 650}, std::nullopt}, {{400, 250}, "Labelled"},
            {{520, 50}, std::nullopt},
    };
    for (const Tap& tap : taps) {
        // Empties the record so that each tap is judged alone.
        scene_.Clicks().clear();
        scene_.TapAt(tap.point);
        if (tap.clicked) {
            EXPECT_THAT(scene_.Clicks(), ElementsAre(*tap.clicked))
                    << tap.point.x << "," << tap.point.y;
        } else {
            EXPECT_THAT(scene_.Clicks(), IsEmpty()) << tap.point.x << "," << tap.point.y;
        }
    }
}

TEST_F(HitTestTest, AClickNeedsTheReleaseOverThePressedButton) {
    scene_.PointerAt(PointerEventType::Down, {50, 50});
    // This point is inside Low's rectangle too, but High lies on top there, so the release does
    // not count as being over Low.
    scene_.PointerAt(PointerEventType::Up, {250, 50});
    // The second press stays on Low with a small movement and is spread over several steps. It
    // must give the only click, which also shows that the first press left nothing behind.
    scene_.PointerAt(PointerEventType::Down, {50, 50});
    scene_.World().Step();
    scene_.PointerAt(PointerEventType::Move, {55, 52});
    scene_.World().Step();
    scene_.PointerAt(PointerEventType::Up, {60, 60});
    scene_.World().Step();

    EXPECT_THAT(scene_.Clicks(), ElementsAre("Low"));
}

TEST_F(HitTestTest, AButtonThatThrowsIsLoggedAndInputGoesOn) {
    const Subscription handler =
            scene_.Automation().FindWidget<Button>("Canvas/Low").onClick.Subscribe([] {
                throw std::runtime_error("broken handler");
            });
    // Low is still recorded although its extra handler throws, and the next tap must work as
    // usual.
    scene_.TapAt({50, 50});
    scene_.TapAt({150, 50});

    EXPECT_THAT(scene_.Clicks(), ElementsAre("Low", "High"));
    ExpectErrorLog("broken handler");
}

TEST_F(HitTestTest, AutomationClicksThroughTheInputPathAndReadsPlainText) {
    UiAutomation& automation = scene_.Automation();
    EXPECT_TRUE(automation.ClickButton("Canvas/High"));
    // Blocker is on top at this place, so the click does not reach the button and the result is
    // false. ClickButtonImmediately skips the pointer path and clicks it all the same.
    EXPECT_FALSE(automation.ClickButton("Canvas/Covered"));
    automation.ClickButtonImmediately("Canvas/Covered");
    EXPECT_THAT(scene_.Clicks(), ElementsAre("High", "Covered"));

    automation.FindWidget<Text>("Canvas/Labelled/Label")
            .SetText("<color=#00ff00ff>3 Engine</color> / 5 Turret");
    // The text is found in the child although the path names the button, and the colour tags are
    // left out.
    EXPECT_EQ(automation.ReadText("Canvas/Labelled"), "3 Engine / 5 Turret");
}

// Unlike ClickButton, Click does not report whether its target reacted: Blocker takes the second
// click and Locked ignores the third. An inactive target still throws.
TEST_F(HitTestTest, AClickByPathGoesToWhateverIsOnTopAsAPlayersWould) {
    UiAutomation& automation = scene_.Automation();
    automation.Click("Canvas/High");
    automation.Click("Canvas/Covered");
    automation.Click("Canvas/Locked");
    EXPECT_THAT(scene_.Clicks(), ElementsAre("High"));
    EXPECT_THROW(automation.Click("Canvas/Hidden"), UiAutomationError);
}

TEST_F(HitTestTest, StateTellsActivityAndForSelectablesInteractability) {
    struct Row {
        const char* path;
        UiAutomation::ObjectState state;
    };
    // Hidden shows that the two flags are independent. Blocker is a plain image with nothing to
    // interact with, so its flag is empty and not false.
    const Row rows[] = {
            {"Canvas/Low", {.active = true, .interactable = true}},
            {"Canvas/Hidden", {.active = false, .interactable = true}},
            {"Canvas/Locked", {.active = true, .interactable = false}},
            {"Canvas/Blocker", {.active = true, .interactable = std::nullopt}},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(scene_.Automation().ReadState(row.path), row.state) << row.path;
    }
    // Low's own setting is untouched, but an object below an inactive parent counts as inactive.
    scene_.Canvas().SetActive(false);
    EXPECT_FALSE(scene_.Automation().ReadState("Canvas/Low").active);
}

TEST_F(HitTestTest, AutomationNamesThePathOfWhatCannotBeClicked) {
    struct Refusal {
        const char* path;
        const char* reason;
    };
    // These targets make ClickButton throw, while a button that is merely covered makes it return
    // false.
    const Refusal refusals[] = {
            {"Canvas/Missing", "no object"},
            {"Canvas/Hidden", "inactive"},
            {"Canvas/Locked", "not interactable"},
            {"Canvas/Blocker", "has no button"},
    };
    for (const Refusal& refusal : refusals) {
        try {
            scene_.Automation().ClickButton(refusal.path);
            ADD_FAILURE() << refusal.path << " was clicked";
        } catch (const UiAutomationError& error) {
            EXPECT_THAT(error.what(), HasSubstr(refusal.path));
            EXPECT_THAT(error.what(), HasSubstr(refusal.reason));
        }
    }
    // Low has no text on itself or below it.
    EXPECT_THROW((void)scene_.Automation().ReadText("Canvas/Low"), UiAutomationError);
    EXPECT_THAT(scene_.Clicks(), IsEmpty());
}

// A list of ten 100-pixel rows, each a button, in a 540 x 300 viewport at y = 100: 700 pixels of
// scrolling.
class ScrollViewTest : public ::testing::Test {
protected:
    // The viewport spans y = 100 to 400. The content starts with no height and grows to fit its
    // rows, 10 x 100 = 1000, which leaves 1000 - 300 = 700 to scroll.
    ScrollViewTest() : view_(UiTestScene::Widget(scene_.Canvas(), "List", {0, 100, 540, 300})) {
        view_.AddComponent<Image>();
        scroll_ = &view_.AddComponent<ScrollView>();
        GameObject& content = UiTestScene::Widget(view_, "Content", {0, 0, 540, 0});
        auto& rows = content.AddComponent<VerticalLayoutGroup>();
        rows.SetFitHeightToContent(true);
        for (int index = 0; index < 10; ++index) {
            scene_.ClickableButton(content, "Row" + std::to_string(index), {0, 0, 540, 100});
        }
        scroll_->SetContent(content.GetComponent<RectTransform>());
    }

    // Gives the row's top edge on the canvas, 100 for Row0 when nothing is scrolled. Layout has to
    // run first, or the rectangle could be the one from before the last scroll.
    float RowTop(int index) {
        scene_.Ui().EnsureLayout();
        return UiTestScene::RectOf(
                       scene_.Automation().Find("Canvas/List/Content/Row" + std::to_string(index)))
                .y;
    }

    // Must be declared before view_, whose initialiser already uses the scene.
    UiTestScene scene_;
    GameObject& view_;
    ScrollView* scroll_ = nullptr;
};

TEST_F(ScrollViewTest, DraggingMovesTheContentWithTheFingerWithinItsEnds) {
    // A position of 1 is the top of the list and 0 the bottom.
    EXPECT_FLOAT_EQ(scroll_->VerticalNormalizedPosition(), 1.0f);

    // The finger moves 200 up and the content follows, so Row0 goes from 100 to -100. The drag
    // starts on a row's button, which must not be clicked.
    scene_.Automation().Drag({270, 350}, {270, 150});
    EXPECT_FLOAT_EQ(RowTop(0), 100.0f - 200.0f);
    EXPECT_FLOAT_EQ(scroll_->VerticalNormalizedPosition(), 1.0f - 200.0f / 700.0f);
    EXPECT_THAT(scene_.Clicks(), IsEmpty());

    // Asks for far more than the 500 pixels left. At the end Row9 has its top at 100 + 900 - 700 =
    // 300 and its bottom on the viewport's edge at 400.
    scene_.Automation().Drag({270, 390}, {270, -2000});
    EXPECT_FLOAT_EQ(scroll_->VerticalNormalizedPosition(), 0.0f);
    EXPECT_FLOAT_EQ(RowTop(9), 300.0f);

    scene_.Automation().Drag({270, 110}, {270, 3000});
    EXPECT_FLOAT_EQ(scroll_->VerticalNormalizedPosition(), 1.0f);
}

TEST_F(ScrollViewTest, WheelAndCodeScrollAndTheLockStopsThePlayerOnly) {
    // Two notches move the content by 80 pixels, so 40 for each. A negative y scrolls towards the
    // end.
    scene_.Automation().Scroll({270, 200}, {0, -2});
    EXPECT_FLOAT_EQ(RowTop(0), 100.0f - 80.0f);

    scroll_->SetVerticalNormalizedPosition(0.5f);
    EXPECT_FLOAT_EQ(RowTop(0), 100.0f - 350.0f);

    // The lock must stop both drag and wheel and keep the row at 100 - 350 = -250, while the call
    // from code below still moves it.
    scroll_->SetVertical(false);
    scene_.Automation().Drag({270, 350}, {270, 150});
    scene_.Automation().Scroll({270, 200}, {0, -2});
    EXPECT_FLOAT_EQ(RowTop(0), 100.0f - 350.0f);
    scroll_->SetVerticalNormalizedPosition(1.0f);
    EXPECT_FLOAT_EQ(RowTop(0), 100.0f);
}

TEST_F(ScrollViewTest, AnOffsetInPixelsStaysWithinTheContentsEnds) {
    const struct {
        float offset;
        // Offsets are held within 0 and 700, so -106 gives 0 and 5000 gives 700. Keep NAN right
        // after 5000: the place it expects is the one that case leaves the row in.
        float rowTop;
    } cases[] = {{212, 100 - 212}, {-106, 100}, {5000, 100 - 700}, {NAN, 100 - 700}};
    for (const auto& [offset, rowTop] : cases) {
        scroll_->SetVerticalOffset(offset);
        EXPECT_FLOAT_EQ(RowTop(0), rowTop) << offset;
    }
}

TEST_F(ScrollViewTest, RowsOutsideTheViewportCannotBeTapped) {
    // Row4 spans 500 to 600, below the viewport's end at 400, so its centre is clipped away and
    // the tap finds no row. Row1, at 200 to 300, is visible.
    scene_.TapAt(scene_.Automation().CenterOf("Canvas/List/Content/Row4"));
    scene_.TapAt(scene_.Automation().CenterOf("Canvas/List/Content/Row1"));
    EXPECT_THAT(scene_.Clicks(), ElementsAre("Row1"));
}

TEST_F(ScrollViewTest, ATapThatTremblesBelowTheThresholdStillClicks) {
    // A movement of exactly the threshold is still a tap; a drag has to go beyond it.
    scene_.Automation().Drag({270, 150}, {270, 150 + UiInputDispatcher::DRAG_THRESHOLD});
    EXPECT_THAT(scene_.Clicks(), ElementsAre("Row0"));
    EXPECT_FLOAT_EQ(RowTop(0), 100.0f);
}

// Records the drag notifications of a full-screen input panel, such as the one that turns the
// camera.
class DragRecorder final : public Component,
                           public IBeginDragHandler,
                           public IDragHandler,
                           public IEndDragHandler {
public:
    void OnBeginDrag(const PointerEventData& data) override {
        events.push_back("begin");
        // Keeps the point of the press and not the one where the movement was recognised as a
        // drag.
        begin = data.pressPosition;
    }
    void OnDrag(const PointerEventData& data) override {
        events.push_back("drag");
        // The sum of the steps must equal the whole way from press to release, so a lost or
        // repeated step would show.
        moved += data.delta;
    }
    void OnEndDrag(const PointerEventData& data) override {
        events.push_back("end");
        end = data.position;
    }

    std::vector<std::string> events;
    glm::vec2 begin{0.0f};
    glm::vec2 moved{0.0f};
    glm::vec2 end{0.0f};
};

TEST(DragTest, ADragHandlerHearsBeginEveryStepAndEndAndAClickBeneathIsCancelled) {
    UiTestScene scene;
    GameObject& panel = scene.ClickableButton(scene.Canvas(), "Panel", {0, 0, 540, 960});
    auto& recorder = panel.AddComponent<DragRecorder>();

    // Two steps of (15, -20) each. The first already starts the drag and is also delivered as a
    // step, which gives one begin, two drags and one end.
    scene.Automation().Drag({100, 100}, {130, 60}, 2);

    EXPECT_THAT(recorder.events, ElementsAre("begin", "drag", "drag", "end"));
    EXPECT_EQ(recorder.begin, glm::vec2(100, 100));
    EXPECT_EQ(recorder.moved, glm::vec2(30, -40));
    EXPECT_EQ(recorder.end, glm::vec2(130, 60));
    // The release is still over the panel's button, so only the drag can have cancelled the click.
    EXPECT_THAT(scene.Clicks(), IsEmpty());
}

}  // namespace
}  // namespace tankyard::engine
