#pragma once

#include <glm/vec2.hpp>

#include <memory>
#include <string>

struct SDL_Window;
union SDL_Event;

namespace tankyard {

// The game's SDL window with an OpenGL 3.3 core context (through libepoxy) and Dear ImGui set
// up for it, with the bundled fonts. One per process.
class DesktopWindow {
public:
    struct Options {
        int width = 540;
        int height = 960;
        bool vsync = true;
        // Hidden windows still draw, which lets benchmarks measure frames without a display
        // showing them. Otherwise the window appears with its first presented frame.
        bool hidden = false;
    };

    // Throws std::runtime_error when SDL, the window or the GL context cannot be created.
    explicit DesktopWindow(const Options& options);
    ~DesktopWindow();
    DesktopWindow(const DesktopWindow&) = delete;
    DesktopWindow& operator=(const DesktopWindow&) = delete;

    // The window's size in screen pixels (what pointer positions and the UI use).
    glm::ivec2 Size() const;
    // The framebuffer's size in device pixels.
    glm::ivec2 DrawableSize() const;
    bool IsMinimized() const;

    // Lets ImGui see the event (for its own key and mouse state).
    void ForwardToUi(const SDL_Event& event);
    void BeginFrame();
    // Draws ImGui's lists into the back buffer, where a screenshot can still read them.
    void EndFrame();
    // Shows the back buffer, and the window itself the first time.
    void Present();

    SDL_Window* Handle() const { return window; }

private:
    SDL_Window* window = nullptr;
    void* glContext = nullptr;
    bool showOnPresent;
};

}  // namespace tankyard
