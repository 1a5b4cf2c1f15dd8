/*
 * Opens a hidden SDL window, gives it a GL 3.3 core context, starts Dear ImGui on both, and takes
 * them down in reverse order. A frame runs through BeginFrame, the caller's ImGui drawing,
 * EndFrame and then Present, which swaps the buffers. The GL context is made current once, in the
 * constructor, and the later GL and ImGui calls rely on that.
 */
#include "desktop/DesktopWindow.h"

#include <stdexcept>

#include <SDL.h>
#include <backends/imgui_impl_opengl3.h>
#include <backends/imgui_impl_sdl.h>
#include <epoxy/gl.h>
#include <imgui.h>

namespace tankyard {
namespace {

// SDL keeps its last error as text, which is added here to say why the step failed.
[[noreturn]] void Fail(const std::string& what) {
    throw std::runtime_error(what + ": " + SDL_GetError());
}

}  // namespace

DesktopWindow::DesktopWindow(const Options& options) : showOnPresent(!options.hidden) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        Fail("cannot start SDL video");
    }
    // SDL reads these attributes while it creates the window and the context, so they have to be
    // set before both; the depth size and double buffering go into the window's pixel format.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    // Touch screens send both finger and mouse events; the game reads fingers itself.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");

    // Shown by the first Present, so the player never sees an undrawn window.
    const Uint32 flags =
            SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN;
    window = SDL_CreateWindow("Tankyard", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                              options.width, options.height, flags);
    if (window == nullptr) {
        // A constructor that throws gets no destructor call, so each failure exit undoes by hand
        // what was set up before it.
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        Fail("cannot open the window");
    }
    glContext = SDL_GL_CreateContext(window);
    if (glContext == nullptr) {
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        Fail("cannot create an OpenGL 3.3 core context");
    }
    SDL_GL_MakeCurrent(window, glContext);
    // The swap interval belongs to the current context, hence after SDL_GL_MakeCurrent.
    SDL_GL_SetSwapInterval(options.vsync ? 1 : 0);

    IMGUI_CHECKVERSION();
    ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    // The game keeps no ImGui windows, so there is no layout to remember between runs.
    io.IniFilename = nullptr;
    io.LogFilename = nullptr;
    ImGui_ImplSDL2_InitForOpenGL(window, glContext);
    ImGui_ImplOpenGL3_Init("#version 330 core");
}

DesktopWindow::~DesktopWindow() {
    // The ImGui backends go first: the OpenGL one deletes GL objects, which needs the GL context,
    // and both keep their state in the ImGui context.
    ImGui_ImplOpenGL3_Shutdown();
    ImGui_ImplSDL2_Shutdown();
    ImGui::DestroyContext();
    SDL_GL_DeleteContext(glContext);
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

glm::ivec2 DesktopWindow::Size() const {
    glm::ivec2 size;
    SDL_GetWindowSize(window, &size.x, &size.y);
    return size;
}

// Differs from Size() on high-DPI displays: at a scale of 2, a 540 by 960 window can have a 1080
// by 1920 framebuffer.
glm::ivec2 DesktopWindow::DrawableSize() const {
    glm::ivec2 size;
    SDL_GL_GetDrawableSize(window, &size.x, &size.y);
    return size;
}

bool DesktopWindow::IsMinimized() const {
    return (SDL_GetWindowFlags(window) & SDL_WINDOW_MINIMIZED) != 0;
}

void DesktopWindow::ForwardToUi(const SDL_Event& event) {
    ImGui_ImplSDL2_ProcessEvent(&event);
}

void DesktopWindow::BeginFrame() {
    // The backends go before ImGui::NewFrame, which uses the display size, time step and input
    // they supply.
    ImGui_ImplOpenGL3_NewFrame();
    ImGui_ImplSDL2_NewFrame();
    ImGui::NewFrame();
}

void DesktopWindow::EndFrame() {
    ImGui::Render();
    ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
}

void DesktopWindow::Present() {
    SDL_GL_SwapWindow(window);
    if (showOnPresent) {
        // Runs once, after the first swap; for a window made with the hidden option the flag
        // starts false, so Present never shows it.
        SDL_ShowWindow(window);
        showOnPresent = false;
    }
}

}  // namespace tankyard
