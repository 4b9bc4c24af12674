#pragma once

#include <memory>
#include <stdexcept>

#include <glm/vec2.hpp>

struct SDL_Window;

namespace kb {

/// There is no display, or no OpenGL ES 3. Its text is one line, fit to show to the player.
class DisplayError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A window, or a stand-in that needs no display, with its OpenGL ES 3 context.
class Window {
public:
    /// Both throw DisplayError.
    static std::unique_ptr<Window> open(glm::ivec2 size);
    static std::unique_ptr<Window> openOffscreen();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    bool offscreen() const { return offscreen_; }
    /// False on a software rasteriser.
    bool accelerated() const { return accelerated_; }
    /// In pixels.
    glm::ivec2 size() const;
    SDL_Window* handle() const { return window_; }

    void setFullScreen(bool fullScreen);
    void setVerticalSync(bool wait);

    /// Directs drawing to this window; a program may have several games.
    void makeCurrent();
    void present();

private:
    explicit Window(bool offscreen);
    void create(glm::ivec2 size);

    bool offscreen_;
    bool accelerated_ = false;
    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
};

}  // namespace kb
