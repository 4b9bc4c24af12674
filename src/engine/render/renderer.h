#pragma once

#include <memory>

#include "engine/render/picture.h"
#include "engine/render/quality.h"

namespace kb {

class Scene;
class Window;

/// Draws a scene: every running camera, and then the overlay at the screen's full resolution.
class Renderer {
public:
    explicit Renderer(Window& window);
    ~Renderer();

    void draw(Scene& scene, glm::ivec2 screenSize, Quality quality);
    /// Draws into a picture and leaves the window as it is.
    Picture capture(Scene& scene, glm::ivec2 screenSize, Quality quality);
    DrawStats stats() const;

private:
    class Passes;

    Window& window_;
    std::unique_ptr<Passes> passes_;
};

}  // namespace kb
