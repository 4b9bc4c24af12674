#include "engine/render/renderer.h"

#include "engine/platform/window.h"
#include "engine/render/gl/frame_buffer.h"
#include "engine/render/gl/overlay_pass.h"
#include "engine/scene/scene.h"

namespace kb {

class Renderer::Passes {
public:
    Passes() { glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA); }

    void draw(Scene& scene, glm::ivec2 size, Quality, bool toWindow) {
        device.sweep();
        device.stats = {};
        if (toWindow) {
            glBindFramebuffer(GL_FRAMEBUFFER, 0);
            glViewport(0, 0, size.x, size.y);
        } else {
            gl::FrameBuffer::bind(screen, device, {size});
        }
        glClearColor(0.4f, 0.55f, 0.7f, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        Overlay overlay;
        scene.drawOverlay(overlay);
        overlayPass.draw(overlay, size);
    }

    gl::Device device;
    gl::OverlayPass overlayPass{device};
    std::unique_ptr<gl::FrameBuffer> screen;
};

Renderer::Renderer(Window& window) : window_(window) {
    window_.makeCurrent();
    passes_ = std::make_unique<Passes>();
}

Renderer::~Renderer() = default;

void Renderer::draw(Scene& scene, glm::ivec2 screenSize, Quality quality) {
    window_.makeCurrent();
    passes_->draw(scene, glm::max(screenSize, 1), quality, !window_.offscreen());
    window_.offscreen() ? glFinish() : window_.present();
}

Picture Renderer::capture(Scene& scene, glm::ivec2 screenSize, Quality quality) {
    window_.makeCurrent();
    passes_->draw(scene, glm::max(screenSize, 1), quality, false);
    return passes_->screen->read();
}

DrawStats Renderer::stats() const {
    return passes_->device.stats;
}

}  // namespace kb
