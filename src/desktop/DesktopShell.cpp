/*
 * Connects the game world to an SDL window, to sound and to the screen, and redraws only what
 * changed. HandleEvents feeds window and pointer events into the world; DrawFrame then captures
 * the scene, lets RenderScene update the changed part of the 3D picture, adds the changed widgets
 * and repaints that region in a kept frame. presentPending links the two: a repaint or an expose
 * event sets it, and Present clears it after showing the frame. Regions pass between window units,
 * counted from the top, and drawable pixels, counted from the bottom, through ToPixels and
 * ToScreen.
 */
#include "desktop/DesktopShell.h"

#include "desktop/GlTextureUploader.h"
#include "desktop/MixerAudioOutput.h"
#include "desktop/SoundSynthesizer.h"

#include <cmath>
#include <stdexcept>
#include <thread>
#include <utility>

#include <SDL.h>
#include <imgui.h>

namespace tankyard {
namespace {

// How long a minimised game sleeps between looks at its events.
constexpr int MINIMISED_WAIT_MILLISECONDS = 100;

// Runs on its own thread during construction, so it touches neither the world nor the window and
// returns the clips by value.
std::vector<DesktopShell::Clip> SynthesizeClips() {
    using Kind = MixerAudioOutput::ClipKind;
    std::vector<DesktopShell::Clip> clips;
    for (const auto& name : SoundSynthesizer::SOUND_NAMES()) {
        clips.push_back({name, Kind::Effect, SoundSynthesizer::Sound(name)});
    }
    clips.push_back({std::string(SoundSynthesizer::MUSIC_NAME), Kind::Music,
                     SoundSynthesizer::MusicLoop()});
    return clips;
}

// Returns null when no output can be opened; the constructor then leaves the world's audio as it
// is and the game runs on.
std::unique_ptr<MixerAudioOutput> OpenAudio(engine::Log& log, float musicVolume,
                                            float effectsVolume,
                                            const std::vector<DesktopShell::Clip>& clips) {
    auto output = MixerAudioOutput::Open(log, {musicVolume, effectsVolume});
    if (!output) {
        return nullptr;
    }
    for (const auto& clip : clips) {
        output->AddClip(clip.name, clip.kind, clip.samples, SoundSynthesizer::SAMPLE_RATE);
    }
    return output;
}

// The display's refresh period, 60 Hz when the display does not tell.
std::chrono::steady_clock::duration RefreshInterval(const DesktopWindow& window) {
    SDL_DisplayMode mode;
    const int display = SDL_GetWindowDisplayIndex(window.Handle());
    const int hertz =
            display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 && mode.refresh_rate > 0
                    ? mode.refresh_rate
                    : 60;
    return std::chrono::duration_cast<std::chrono::steady_clock::duration>(
            std::chrono::duration<double>(1.0 / hertz));
}

}  // namespace

// Synthesis starts in the background while the window and fonts are set up, and get() waits for it
// only where the clips are needed. Missing fonts cost a warning, not the start.
DesktopShell::DesktopShell(engine::World& world, engine::UiSystem& ui, const Options& options)
    : world(world),
      ui(ui),
      options(options),
      synthesizedClips(std::async(std::launch::async, SynthesizeClips)),
      window(options.window),
      spriteTextures(world.GetLog(), std::make_unique<GlTextureUploader>()),
      uiPainter(fonts, spriteTextures) {
    if (!fonts.Load()) {
        world.GetLog().Warning(std::string("DesktopShell :: ") + UiFonts::REGULAR_FILE +
                               " not found (package fonts-dejavu-core); using the built-in font");
    }
    const glm::ivec2 size = window.Size();
    // The world needs the real window size before the first frame, since no resize event has been
    // handled yet.
    world.GetScreen().SetSize(size.x, size.y);
    refreshInterval = RefreshInterval(window);
    if (auto audio = OpenAudio(world.GetLog(), options.musicVolume, options.effectsVolume,
                               synthesizedClips.get())) {
        world.SetAudioOutput(std::move(audio));
    }
}

DesktopShell::SdlSession::SdlSession() {
    // If this throws, the destructor does not run, as the session was never constructed.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        throw std::runtime_error(std::string("cannot start SDL video: ") + SDL_GetError());
    }
}

DesktopShell::SdlSession::~SdlSession() {
    SDL_Quit();
}

DesktopShell::~DesktopShell() {
    // The mixer belongs to this shell's SDL session; the world goes back to silence.
    world.SetAudioOutput(nullptr);
}

bool DesktopShell::HandleEvents() {
    SDL_Event event;
    bool open = true;
    // Waiting keeps a minimised game from spinning. The wait takes the event off the queue, so it
    // is pushed back for the loop below to handle like any other.
    if (!IsShowing() && SDL_WaitEventTimeout(&event, MINIMISED_WAIT_MILLISECONDS) != 0) {
        SDL_PushEvent(&event);
    }
    while (SDL_PollEvent(&event) != 0) {
        window.ForwardToUi(event);
        if (event.type == SDL_QUIT) {
            // The remaining events are still drained before the caller learns that the window was
            // closed.
            open = false;
        } else if (event.type == SDL_WINDOWEVENT) {
            HandleWindowEvent(event);
        } else if (auto pointer = pointerInput.Translate(event, window.Size())) {
            world.QueuePointerEvent(*pointer);
        }
    }
    ApplyScreenSleep();
    return open;
}

bool DesktopShell::IsShowing() const {
    return !window.IsMinimized();
}

void DesktopShell::HandleWindowEvent(const SDL_Event& event) {
    switch (event.window.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            world.GetScreen().SetSize(event.window.data1, event.window.data2);
            break;
        case SDL_WINDOWEVENT_EXPOSED:
            // The picture itself is unchanged, so the kept frame only has to be shown again,
            // without drawing.
            presentPending = true;
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            world.SetApplicationFocus(true);
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            world.SetApplicationFocus(false);
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
            world.SetApplicationPaused(true);
            break;
        case SDL_WINDOWEVENT_RESTORED:
            world.SetApplicationPaused(false);
            break;
        default:
            break;
    }
}

void DesktopShell::ApplyScreenSleep() {
    const auto wanted = world.GetScreen().GetSleepTimeout();
    // SDL is called only when the wish differs from what was last applied, as this runs with every
    // round of events.
    if (appliedSleepTimeout == wanted) {
        return;
    }
    if (wanted == engine::SleepTimeout::NeverSleep) {
        SDL_DisableScreenSaver();
    } else {
        SDL_EnableScreenSaver();
    }
    appliedSleepTimeout = wanted;
}

void DesktopShell::DrawFrame() {
    const glm::ivec2 drawable = window.DrawableSize();
    SceneSnapshot scene = SceneSnapshot::Capture(world, drawable);
    const auto items = ui.BuildDrawList();
    const auto pressedAt = pointerInput.MouseHeldAt();
    // The record describes the widgets and the held mouse position, so a press alone can cause a
    // repaint.
    FrameRecord record = FrameRecord::Of(items, pressedAt);
    // Called even when the whole frame is about to be redrawn, because Redraw copies the scene
    // from the renderer.
    std::optional<OffscreenTarget::PixelRegion> changed = RenderScene(std::move(scene));
    // Without an earlier record, or after a size change, the kept frame holds nothing to build on,
    // so the region covers it all.
    if (!frameRecord || drawable != frame.Size()) {
        changed = OffscreenTarget::PixelRegion{0, 0, drawable.x, drawable.y};
    } else if (const auto widgets = frameRecord->ChangedRegion(record, ScreenRect())) {
        changed = ToPixels(*widgets).Union(changed.value_or(OffscreenTarget::PixelRegion{}));
    }
    if (changed) {
        frame.Resize(drawable);
        Redraw(*changed, items, pressedAt);
        frameRecord = std::move(record);
        presentPending = true;
    }
    if (presentPending) {
        Present(drawable);
    }
    spriteTextures.ReleaseUnused();
    PaceFrame();
}

// A changed scene is drawn at once, fast, where it changed; once it has rested for a moment the
// places drawn fast since are drawn again multisampled.
std::optional<OffscreenTarget::PixelRegion> DesktopShell::RenderScene(SceneSnapshot scene) {
    std::optional<OffscreenTarget::PixelRegion> changed =
            frameScene ? frameScene->ChangedRegion(scene) : scene.Everything();
    if (changed) {
        sceneRenderer.Render(scene, scene.size, *changed, SceneRenderer::Quality::Fast);
        // Fast regions add up over several changes, so the later refinement covers each of them
        // and not just the last.
        unrefined = changed->Union(unrefined.value_or(OffscreenTarget::PixelRegion{}));
        stillFrames = 0;
        frameScene = std::move(scene);
    } else if (unrefined && ++stillFrames >= REFINE_AFTER_STILL_FRAMES) {
        // Nothing has changed since frameScene was stored, so the stored scene can stand in for
        // the current one. Clearing unrefined afterwards ends the work until the next change.
        sceneRenderer.Render(*frameScene, frameScene->size, *unrefined,
                             SceneRenderer::Quality::Multisampled);
        changed = std::exchange(unrefined, std::nullopt);
    }
    return changed;
}

engine::Rect DesktopShell::ScreenRect() const {
    const glm::ivec2 size = window.Size();
    return {0.0F, 0.0F, static_cast<float>(size.x), static_cast<float>(size.y)};
}

// Edges are rounded outwards so that partly covered pixels are repainted too. At 800x600 window
// units and 1600x1200 pixels, x 10.25, y 20, width 30, height 10 becomes left 20, right 81, top
// 40, bottom 60, giving {20, 1140, 61, 20}.
OffscreenTarget::PixelRegion DesktopShell::ToPixels(const engine::Rect& region) const {
    const glm::ivec2 drawable = window.DrawableSize();
    const glm::vec2 scale = glm::vec2(drawable) / glm::vec2(window.Size());
    const int left = static_cast<int>(std::floor(region.x * scale.x));
    const int right = static_cast<int>(std::ceil(region.Right() * scale.x));
    const int top = static_cast<int>(std::floor(region.y * scale.y));
    const int bottom = static_cast<int>(std::ceil(region.Bottom() * scale.y));
    return {left, drawable.y - bottom, right - left, bottom - top};
}

engine::Rect DesktopShell::ToScreen(const OffscreenTarget::PixelRegion& region) const {
    const glm::vec2 scale = glm::vec2(window.Size()) / glm::vec2(window.DrawableSize());
    // Undoes the flip of ToPixels: with 1200 pixels, y 1140 and height 20 lead back to a top of
    // 40.
    const float top = static_cast<float>(window.DrawableSize().y - region.y - region.height);
    return {static_cast<float>(region.x) * scale.x, top * scale.y,
            static_cast<float>(region.width) * scale.x,
            static_cast<float>(region.height) * scale.y};
}

void DesktopShell::Redraw(const OffscreenTarget::PixelRegion& region,
                          std::span<const engine::UiDrawItem> items,
                          std::optional<glm::vec2> pressedAt) {
    // The scene goes in first and wipes the old widgets from the region; the current ones are then
    // painted over it, limited to the same area.
    sceneRenderer.CopyTo(frame, region);
    window.BeginFrame();
    uiPainter.Paint(items, pressedAt, ToScreen(region), *ImGui::GetBackgroundDrawList());
    window.EndFrame();
}

// An unchanged frame is not shown again: the window still shows it, and copying a whole frame
// and handing it to the display is most of what an idle game would cost. The display asks for
// the picture again when it lost it (an expose).
void DesktopShell::Present(glm::ivec2 drawable) {
    frame.CopyToWindow();
    // The back buffer has to be read before the window presents it, since its content is undefined
    // after a swap.
    if (options.captureFrames) {
        lastFrame = FrameCapture::ReadBackBuffer(drawable);
    }
    window.Present();
    presentPending = false;
}

// Frames that are not presented never wait for the display, so this sleep holds the loop to the
// refresh rate. At 60 Hz, a frame reaching this point 5 ms after the last one ended sleeps for
// about 11.7 ms.
void DesktopShell::PaceFrame() {
    const auto now = std::chrono::steady_clock::now();
    if (options.window.vsync && lastFrameEnd && now - *lastFrameEnd < refreshInterval) {
        std::this_thread::sleep_for(refreshInterval - (now - *lastFrameEnd));
    }
    // The clock is read again so that the sleep counts as part of this frame.
    lastFrameEnd = std::chrono::steady_clock::now();
}

}  // namespace tankyard
