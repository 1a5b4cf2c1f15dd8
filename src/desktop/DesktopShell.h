#pragma once

#include "desktop/DesktopWindow.h"
#include "desktop/FrameCapture.h"
#include "desktop/FrameRecord.h"
#include "desktop/MixerAudioOutput.h"
#include "desktop/OffscreenTarget.h"
#include "desktop/PointerInput.h"
#include "desktop/SceneRenderer.h"
#include "desktop/UiFonts.h"
#include "desktop/UiPainter.h"

#include "engine/World.h"
#include "engine/ui/UiSystem.h"

#include <chrono>
#include <future>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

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

    // A synthesised sound, made while the window opens.
    struct Clip {
        std::string name;
        MixerAudioOutput::ClipKind kind;
        std::vector<float> samples;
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

    // Draws the world's current state and shows it. Only what changed since the previous frame
    // is drawn anew, over the previous picture: a new size or camera redraws everything, a
    // changed widget its own place (see FrameRecord). Anything else that comes to be drawn
    // (the vehicles' meshes) must become part of that comparison too.
    void DrawFrame();

    // The pixels of the last drawn frame, when frames are captured.
    const std::optional<FrameCapture>& LastFrame() const { return lastFrame; }

    DesktopWindow& Window() { return window; }

private:
    void HandleWindowEvent(const union SDL_Event& event);
    void ApplyScreenSleep();
    // Waits out the rest of a display refresh when the driver returned from the swap at once
    // although vsync was asked for, as virtual and some software displays do; otherwise such
    // a game would draw thousands of frames a second for nothing.
    void PaceFrame();
    // Draws the region (in screen pixels) of the frame anew.
    void Redraw(const engine::Rect& region, std::span<const engine::UiDrawItem> items,
                std::optional<glm::vec2> pressedAt, const CameraView& camera);

    // Starts SDL's video before anything else of the shell and ends SDL as a whole once
    // everything else is gone, which also lets go of what SDL's subsystems share (its D-Bus
    // connection, for one). Starting video may fork a D-Bus helper, which must happen before
    // the sound thread runs: a fork while another thread allocates can leave the child stuck.
    struct SdlSession {
        SdlSession();
        SdlSession(const SdlSession&) = delete;
        SdlSession& operator=(const SdlSession&) = delete;
        ~SdlSession();
    };

    SdlSession sdlSession;
    engine::World& world;
    engine::UiSystem& ui;
    Options options;
    // Made on another thread while the window and its GL context are created, which takes
    // about as long; declared before the window so that it starts first.
    std::future<std::vector<Clip>> synthesizedClips;
    DesktopWindow window;
    UiFonts fonts;
    SceneRenderer sceneRenderer;
    UiPainter uiPainter;
    // The last drawn picture and what it showed.
    OffscreenTarget frame;
    std::optional<CameraView> frameCamera;
    std::optional<FrameRecord> frameRecord;
    PointerInput pointerInput;
    std::optional<FrameCapture> lastFrame;
    std::optional<engine::SleepTimeout> appliedSleepTimeout;
    std::chrono::steady_clock::duration refreshInterval;
    std::optional<std::chrono::steady_clock::time_point> lastPresent;
};

}  // namespace tankyard
