/*
 * Opens an SDL window with an OpenGL ES 3.0 context, either visible or hidden for drawing
 * offscreen. Both ways in run the constructor, which starts the video subsystem, and then
 * create(), which makes the window and its context. Failures on the way throw DisplayError, and
 * the destructor clears up however much had been made.
 */
#include "engine/platform/window.h"

#include <algorithm>
#include <string_view>

#include <GLES3/gl3.h>
#include <SDL.h>
#include <fmt/core.h>

namespace kb {
namespace {

constexpr const char* kTitle = "Kerbside";
constexpr glm::ivec2 kSmallestSize{480, 270};
constexpr std::string_view kBlindDrivers[] = {"offscreen", "dummy", "evdev"};
constexpr std::string_view kSoftwareRasterisers[] = {"llvmpipe", "softpipe", "SwiftShader", "Software"};

/// Without a display SDL falls back on a driver that shows nothing. That is wanted only if it was asked for by name.
bool fellBackOnBlindDriver() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    const char* wanted = SDL_getenv("SDL_VIDEODRIVER");
    // With the driver "offscreen" this is true if SDL_VIDEODRIVER is unset, and false if it says
    // "offscreen".
    return std::ranges::count(kBlindDrivers, driver) > 0 && !(wanted && driver == wanted);
}

}  // namespace

std::unique_ptr<Window> Window::open(glm::ivec2 size) {
    // Owned before the check, so that a throw still shuts the video subsystem down.
    std::unique_ptr<Window> window(new Window(false));
    if (fellBackOnBlindDriver()) throw DisplayError("No display was found.");
    window->create(size);
    return window;
}

std::unique_ptr<Window> Window::openOffscreen() {
    std::unique_ptr<Window> window(new Window(true));
    window->create(kSmallestSize);  // its own surface is never drawn on
    return window;
}

Window::Window(bool offscreen) : offscreen_(offscreen) {
    if (offscreen) {
        // Override priority beats an SDL_VIDEODRIVER in the environment; the plain hint further
        // down gives way to it.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");  // nothing would read the event that SDL makes of Ctrl+C
    } else if (!SDL_getenv("XDG_RUNTIME_DIR")) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,KMSDRM");  // Wayland cannot work, and would print a complaint
    }
    const bool started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    // The hint has done its work once video has started, and must not decide the driver of a later
    // window.
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    // A throw from here skips the destructor, which is right because there is no started subsystem
    // to quit.
    if (!started) throw DisplayError(fmt::format("No display was found ({}).", SDL_GetError()));
}

void Window::create(glm::ivec2 size) {
    // SDL reads these attributes when it creates the window and the context, so they have to be
    // set before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);  // the world is drawn in a buffer of its own

    window_ = SDL_CreateWindow(kTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                               SDL_WINDOW_OPENGL | (offscreen_ ? SDL_WINDOW_HIDDEN : SDL_WINDOW_RESIZABLE));
    if (window_) context_ = SDL_GL_CreateContext(window_);
    // Asking for the renderer's name also proves that the context answers; a missing window,
    // context or name all end in the same error.
    const auto* name = context_ ? reinterpret_cast<const char*>(glGetString(GL_RENDERER)) : nullptr;
    if (!name) throw DisplayError(fmt::format("OpenGL ES 3.0 is not available ({}).", SDL_GetError()));

    // Looks for a part of the name, since a driver may add details, as in "llvmpipe (LLVM)".
    accelerated_ = std::ranges::none_of(kSoftwareRasterisers, [name](std::string_view software) {
        return std::string_view(name).find(software) != std::string_view::npos;
    });
    SDL_SetWindowMinimumSize(window_, kSmallestSize.x, kSmallestSize.y);
    // Offscreen there is no display to wait for, and waiting would only slow the game down.
    setVerticalSync(!offscreen_);
}

Window::~Window() {
    // The context goes before its window. Either may be null if create() threw halfway.
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

glm::ivec2 Window::size() const {
    glm::ivec2 pixels;
    // The size of the drawable in pixels, which may differ from the window's size in screen units.
    SDL_GL_GetDrawableSize(window_, &pixels.x, &pixels.y);
    return pixels;
}

void Window::setFullScreen(bool fullScreen) {
    // The desktop kind of full screen keeps the display's resolution; 0 goes back to a window.
    if (!offscreen_) SDL_SetWindowFullscreen(window_, fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

void Window::setVerticalSync(bool wait) {
    // The swap interval belongs to the current context, so this one has to be current first.
    makeCurrent();
    SDL_GL_SetSwapInterval(wait ? 1 : 0);
}

void Window::makeCurrent() {
    SDL_GL_MakeCurrent(window_, context_);
}

void Window::present() {
    SDL_GL_SwapWindow(window_);
}

}  // namespace kb
