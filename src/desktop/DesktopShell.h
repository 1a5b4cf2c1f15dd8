#pragma once

#include "desktop/DesktopWindow.h"
#include "desktop/FrameCapture.h"
#include "desktop/PointerInput.h"
#include "desktop/SceneRenderer.h"
#include "desktop/UiFonts.h"
#include "desktop/UiPainter.h"

#include "engine/World.h"
#include "engine/ui/UiSystem.h"

#include <memory>
#include <optional>

namespace tankyard {

// Everything the game needs from the desktop, around one World: the window, drawing, input,
// sound and the application's focus and pause. The game code never sees any of it.
class DesktopShell {
public:
    struct Options {
        DesktopWindow::Options window;
        float musicVolume = 1.0F;
        float effectsVolume = 1.0F;
        // Keep the pixels of every drawn frame, so the last one can be saved as a screenshot.
        bool captureFrames = false;
    };

    // Opens the window and the sound device and gives the world its audio output, screen size
    // and input; the widgets of `ui` are drawn over the 3D scene. Throws std::runtime_error when
    // there is no display or no OpenGL 3.3.
    DesktopShell(engine::World& world, engine::UiSystem& ui, const Options& options);
    ~DesktopShell();
    DesktopShell(const DesktopShell&) = delete;
    DesktopShell& operator=(const DesktopShell&) = delete;

    // Handles the window's events; false once the player closed the window. While the window
    // is minimised it waits for events instead of returning at once, so a hidden game sleeps.
    bool HandleEvents();

    // Whether a frame should be stepped and drawn now (not while minimised).
    bool IsShowing() const;

    // Draws the world's current state and shows it.
    void DrawFrame();

    // The pixels of the last drawn frame, when frames are captured.
    const std::optional<FrameCapture>& LastFrame() const { return lastFrame; }

    DesktopWindow& Window() { return window; }

private:
    void HandleWindowEvent(const union SDL_Event& event);
    void ApplyScreenSleep();

    engine::World& world;
    engine::UiSystem& ui;
    Options options;
    DesktopWindow window;
    UiFonts fonts;
    SceneRenderer sceneRenderer;
    UiPainter uiPainter;
    PointerInput pointerInput;
    std::optional<FrameCapture> lastFrame;
    std::optional<engine::SleepTimeout> appliedSleepTimeout;
};

}  // namespace tankyard
