#include "desktop/support/EndToEndTest.h"
#include "economy/EconomySaveKeys.h"
#include "engine/prefs/SqlitePreferenceStore.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <thread>

#include <X11/Xlib.h>

namespace tankyard {
namespace {

using namespace std::chrono_literals;

// Longer than the shortest pause that counts as time away.
constexpr auto AWAY = 65s;

// A small window of the test's own on the game's display, to take the keyboard focus from the
// game and give it back, as clicking another application's window does.
class FocusThief {
public:
    explicit FocusThief(const std::string& displayName)
        : display(XOpenDisplay(displayName.c_str())) {
        if (display == nullptr) {
            throw std::runtime_error("cannot open X display " + displayName);
        }
        window = XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 40, 40, 0, 0, 0);
        XSelectInput(display, window, StructureNotifyMask);
        XMapWindow(display, window);
        XEvent event;
        do {
            XWindowEvent(display, window, StructureNotifyMask, &event);
        } while (event.type != MapNotify);
    }
    ~FocusThief() {
        XDestroyWindow(display, window);
        XCloseDisplay(display);
    }
    FocusThief(const FocusThief&) = delete;
    FocusThief& operator=(const FocusThief&) = delete;

    void Take() { Focus(window); }
    void GiveTo(const std::string& gameWindow) { Focus(std::stoul(gameWindow)); }
    [[nodiscard]] bool HasFocus(const std::string& gameWindow) const {
        Window focused = 0;
        int revert = 0;
        XGetInputFocus(display, &focused, &revert);
        return focused == std::stoul(gameWindow);
    }

private:
    void Focus(Window target) {
        XSetInputFocus(display, target, RevertToPointerRoot, CurrentTime);
        XSync(display, False);
    }

    Display* display;
    Window window = 0;
};

class OfflineEndToEnd : public EndToEndTest {
protected:
    // The lines of the game's log that hold the text.
    [[nodiscard]] int Logged(const std::string& text) const {
        std::ifstream log(DataDir() / "tankyard.log");
        int count = 0;
        for (std::string line; std::getline(log, line);) {
            count += line.find(text) != std::string::npos ? 1 : 0;
        }
        return count;
    }

    // Polls the game's log until it holds the text; false when it has not within the time.
    [[nodiscard]] bool WaitForLog(const std::string& text, std::chrono::seconds timeout) const {
        const auto deadline = std::chrono::steady_clock::now() + timeout;
        while (std::chrono::steady_clock::now() < deadline) {
            if (Logged(text) > 0) {
                return true;
            }
            std::this_thread::sleep_for(100ms);
        }
        return false;
    }

    // The game's window, once its game scene has loaded: the ads load their first video then.
    // The player is past the tutorial, which keeps the offline window closed while it runs.
    std::string StartTheGame() {
        std::filesystem::create_directories(DataDir());
        {
            engine::SqlitePreferenceStore save(SavePath());
            save.Set("TUTORIAL_STEP", "4");
            save.Flush();
        }
        game = Start(TANKYARD_EXECUTABLE);
        const std::string window = WindowId();
        EXPECT_FALSE(window.empty()) << "no game window appeared:\n" << GameOutput();
        EXPECT_TRUE(WaitForLog("AdsManager :: Reward video loaded.", 60s)) << GameOutput();
        return window;
    }

    void Xdotool(const std::string& command, const std::string& window) const {
        ChildProcess::Capture({"xdotool", command, window}, Environment());
    }

    double SavedCash() const {
        return std::stod(engine::SqlitePreferenceStore(SavePath()).Get(EconomySaveKeys::MONEY));
    }

    void Close() {
        game->Signal(SIGTERM);
        ASSERT_EQ(game->Wait(), 0) << GameOutput();
    }

    std::unique_ptr<ChildProcess> game;
};

// The display has no window manager to answer a request to iconify, so the test unmaps the
// window as a window manager does when it iconifies one; SDL reports that as minimised, which
// pauses the engine. The new game's first start opens no window, so the restore's is the only
// payout.
TEST_F(OfflineEndToEnd, AWindowMinimisedForMoreThanAMinutePaysOnceWhenRestored) {
    const std::string window = StartTheGame();
    ASSERT_FALSE(window.empty());
    Xdotool("windowunmap", window);
    std::this_thread::sleep_for(AWAY);
    Xdotool("windowmap", window);
    ASSERT_TRUE(WaitForLog("UIOfflineEarnings :: Paid", 30s)) << GameOutput();
    // Time for a second payout to show itself, were there one.
    std::this_thread::sleep_for(3s);
    EXPECT_EQ(Logged("UIOfflineEarnings :: Paid"), 1);
    // "for 1m 5s of 1m 5s away", give or take the moment the game hears of the unmapping.
    EXPECT_EQ(Logged(" of 1m "), 1) << "the time away is counted from the pause";
    EXPECT_EQ(Logged("AppPause ::"), 0) << "no pause was too short";
    Close();
}

// Without focus the game runs on and produces every second, so the time is not owed to it.
TEST_F(OfflineEndToEnd, ALossOfFocusAlonePaysNothingAndProductionRunsOn) {
    const std::string window = StartTheGame();
    ASSERT_FALSE(window.empty());
    FocusThief thief(display.Name());
    thief.GiveTo(window);
    ASSERT_TRUE(thief.HasFocus(window));
    thief.Take();
    ASSERT_FALSE(thief.HasFocus(window));
    std::this_thread::sleep_for(AWAY);
    thief.GiveTo(window);
    std::this_thread::sleep_for(3s);
    EXPECT_EQ(Logged("UIOfflineEarnings :: Paid"), 0);
    Close();
    // 8000 to start with and 1 for every second the game ran, the time without focus included.
    EXPECT_GE(SavedCash(), 8060.0);
}

}  // namespace
}  // namespace tankyard
