#pragma once

#include "desktop/DesktopWindow.h"
#include "desktop/FrameCapture.h"
#include "desktop/FrameRecord.h"
#include "desktop/MixerAudioOutput.h"
#include "desktop/OffscreenTarget.h"
#include "desktop/PointerInput.h"
#include "desktop/SceneRenderer.h"
#include "desktop/SceneSnapshot.h"
#include "desktop/SpriteTextureCache.h"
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
    // Frames a changed scene must stay unchanged before it is drawn again multisampled: about
    // a fifth of a second, longer than the gaps between the frames of an animation.
    static constexpr int REFINE_AFTER_STILL_FRAMES = 12;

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
    // is drawn anew, over the previous picture: a new size or any change of the 3D scene (the
    // camera, a light, a mesh moving or coming or going, a material that draws differently; see
    // SceneSnapshot) redraws everything, a changed widget its own place (see FrameRecord).
    void DrawFrame();

    // The pixels of the last drawn frame, when frames are captured.
    const std::optional<FrameCapture>& LastFrame() const { return lastFrame; }

    DesktopWindow& Window() { return window; }

private:
    void HandleWindowEvent(const union SDL_Event& event);
    void ApplyScreenSleep();
    // Copies the frame into the window and shows it.
    void Present(glm::ivec2 drawable);
    // Waits out the rest of a display refresh when the frame took less, as it does when nothing
    // was shown or the driver returned from the swap at once although vsync was asked for (as
    // virtual and some software displays do); otherwise such a game would run thousands of
    // frames a second for nothing.
    void PaceFrame();
    // Draws the scene where it changed since the last frame; returns that place.
    std::optional<OffscreenTarget::PixelRegion> RenderScene(SceneSnapshot scene);
    // Draws the region of the frame anew: the scene's picture with the widgets over it.
    void Redraw(const OffscreenTarget::PixelRegion& region,
                std::span<const engine::UiDrawItem> items, std::optional<glm::vec2> pressedAt);
    engine::Rect ScreenRect() const;
    // Between screen pixels (the widgets', from the top) and drawable pixels (from the bottom).
    OffscreenTarget::PixelRegion ToPixels(const engine::Rect& region) const;
    engine::Rect ToScreen(const OffscreenTarget::PixelRegion& region) const;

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
    // Its textures are GL objects, released before the window's context goes.
    SpriteTextureCache spriteTextures;
    UiPainter uiPainter;
    // The last drawn picture and what it showed.
    OffscreenTarget frame;
    std::optional<SceneSnapshot> frameScene;
    // Where the scene was last drawn fast, and for how many frames it has not changed since.
    std::optional<OffscreenTarget::PixelRegion> unrefined;
    int stillFrames = 0;
    std::optional<FrameRecord> frameRecord;
    PointerInput pointerInput;
    std::optional<FrameCapture> lastFrame;
    std::optional<engine::SleepTimeout> appliedSleepTimeout;
    std::chrono::steady_clock::duration refreshInterval;
    std::optional<std::chrono::steady_clock::time_point> lastFrameEnd;
    // The window does not show the last drawn frame yet.
    bool presentPending = true;
};

}  // namespace tankyard
