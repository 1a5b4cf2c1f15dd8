/*
 * Checks the popup as a queue of messages: one is on screen, later ones wait in the order they
 * were shown, and closing a message runs its callback once before the next appears. The tests
 * drive it through PopupWorld, whose callbacks append their message to a shared list, so that list
 * gives both the number and the order of the callbacks. Clicks go through the OK button's object
 * path, while the double tap queues raw pointer events to fit two taps into one frame.
 */
#include "ui/loading/UIPopup.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/PointerEvent.h"
#include "ui/loading/LoadingBuilder.h"
#include "ui/loading/LoadingWorld.h"

namespace tankyard {
namespace {

using testing::LoadingWorld;

// A popup world that writes down which callbacks ran, in order.
class PopupWorld : public LoadingWorld {
public:
    // The callback holds its own copy of the message, since it runs long after the caller's string
    // may be gone.
    void Show(const std::string& message) {
        popup.Show(message, [this, message] { closed.push_back(message); });
    }

    [[nodiscard]] bool WindowIsUp() const { return IsUp(LoadingBuilder::POPUP_WINDOW); }
    [[nodiscard]] std::string Message() const {
        return automation.ReadText(LoadingBuilder::POPUP_MESSAGE);
    }
    bool ClickOk() { return automation.ClickButton(LoadingBuilder::POPUP_OK_BUTTON); }

    // Two taps on the OK button that reach the game in one frame.
    void DoubleTapOk() {
        // The centre is read once, before any tap, so the second tap lands on the same spot
        // whatever the first has changed. All four events are queued before the single step.
        const glm::vec2 ok = automation.CenterOf(LoadingBuilder::POPUP_OK_BUTTON);
        for (int tap = 0; tap < 2; ++tap) {
            headless.GetWorld().QueuePointerEvent({engine::PointerEventType::Down, ok});
            headless.GetWorld().QueuePointerEvent({engine::PointerEventType::Up, ok});
        }
        headless.Step();
    }

    std::vector<std::string> closed;
};

TEST(UIPopup, OkShowsTheMessageUntilTheButtonClosesIt) {
    PopupWorld world;
    EXPECT_FALSE(world.WindowIsUp());
    world.Show("Content update failed.");
    world.headless.Step();
    EXPECT_TRUE(world.WindowIsUp());
    EXPECT_EQ(world.Message(), "Content update failed.");
    EXPECT_EQ(world.automation.ReadText(LoadingBuilder::POPUP_OK_BUTTON), "OK");

    EXPECT_TRUE(world.ClickOk());
    EXPECT_FALSE(world.WindowIsUp());
    EXPECT_EQ(world.closed, std::vector<std::string>{"Content update failed."});
}

TEST(UIPopup, ASecondCloseDoesNotRunTheCallbackAgain) {
    PopupWorld world;
    world.Show("retry");
    world.headless.Step();
    world.ClickOk();
    // The popup is already closed at this point, so Close has no message to act on and must leave
    // the list as it is.
    world.popup.Close();
    world.headless.Step();
    EXPECT_EQ(world.closed, std::vector<std::string>{"retry"})
            << "a second run would start a second download";
    EXPECT_FALSE(world.WindowIsUp());
}

TEST(UIPopup, AShowWhileAMessageIsUpWaitsAndKeepsItsOwnCallback) {
    PopupWorld world;
    world.Show("first");
    // The first message stays on screen; the second replaces it when OK is clicked, and each click
    // adds just the message it closed.
    world.Show("second");
    world.headless.Step();
    EXPECT_EQ(world.Message(), "first");

    world.ClickOk();
    EXPECT_EQ(world.closed, std::vector<std::string>{"first"});
    EXPECT_TRUE(world.WindowIsUp());
    EXPECT_EQ(world.Message(), "second");

    world.ClickOk();
    EXPECT_EQ(world.closed, (std::vector<std::string>{"first", "second"}));
    EXPECT_FALSE(world.WindowIsUp());
}

TEST(UIPopup, AMessageShownByACallbackWaitsBehindTheMessagesAlreadyWaiting) {
    PopupWorld world;
    // This callback records nothing itself but shows a further message while "second" is already
    // waiting, so the new one has to come third.
    world.popup.Show("first", [&world] { world.Show("from the callback"); });
    world.Show("second");
    world.headless.Step();

    std::vector<std::string> seen;
    // The limit of five clicks ends the loop even if the window kept reopening; three are
    // expected.
    for (int click = 0; click < 5 && world.WindowIsUp(); ++click) {
        seen.push_back(world.Message());
        world.ClickOk();
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"first", "second", "from the callback"}));
}

TEST(UIPopup, AMessageWithoutACallbackCloses) {
    PopupWorld world;
    world.popup.Show("No ads to show currently. Try later!");
    world.headless.Step();
    world.ClickOk();
    EXPECT_FALSE(world.WindowIsUp());
}

// `shown` are the messages put up before the double tap, `closed` those whose callbacks must have
// run after it.
struct DoubleTapCase {
    std::string name;
    std::vector<std::string> shown;
    std::vector<std::string> closed;
    bool windowUp;

    friend void PrintTo(const DoubleTapCase& row, std::ostream* out) { *out << row.name; }
};

class UIPopupDoubleTap : public ::testing::TestWithParam<DoubleTapCase> {};

// The second tap of a double tap must neither run the closed message's callback again nor close
// the next message before the player has seen it.
TEST_P(UIPopupDoubleTap, ClosesOnlyTheMessageOnScreen) {
    const DoubleTapCase& row = GetParam();
    PopupWorld world;
    for (const std::string& message : row.shown) {
        world.Show(message);
    }
    world.headless.Step();
    world.DoubleTapOk();
    EXPECT_EQ(world.closed, row.closed);
    EXPECT_EQ(world.WindowIsUp(), row.windowUp);
}

// With two messages, the first tap closes "retry" and brings up "no ads" within the same frame.
// The second tap must not close that one, so the window stays up.
INSTANTIATE_TEST_SUITE_P(
        Messages, UIPopupDoubleTap,
        ::testing::Values(DoubleTapCase{"OneMessage", {"retry"}, {"retry"}, false},
                          DoubleTapCase{"TwoMessages", {"retry", "no ads"}, {"retry"}, true}),
        [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace tankyard
