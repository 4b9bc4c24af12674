/*
 * Draws one frame in a fixed order: views with a target texture, the world into a buffer of its
 * own, then that buffer stretched over the screen with flares and overlay on top. The world's
 * buffer may have fewer rows than the screen and several samples a pixel, while the overlay keeps
 * full resolution. Renderer makes the window's context current before it lets Passes draw. A
 * capture and an offscreen window take the same path but end in a buffer instead of the window.
 */
#include "engine/render/renderer.h"

#include "engine/platform/window.h"
#include "engine/render/camera.h"
#include "engine/render/gl/cube_maps.h"
#include "engine/render/gl/flare_pass.h"
#include "engine/render/gl/overlay_pass.h"
#include "engine/render/gl/world_pass.h"

namespace kb {
namespace {

/// The views of all running cameras, by depth.
std::vector<View> takeViews(Scene& scene) {
    std::vector<Camera*> cameras = Camera::runningIn(scene);
    // Stable, so cameras of equal depth keep the order in which they were listed.
    std::ranges::stable_sort(cameras, {}, &Camera::depth);
    std::vector<View> views;
    for (Camera* camera : cameras) std::ranges::move(camera->takeViews(), std::back_inserter(views));
    return views;
}

}  // namespace

class Renderer::Passes {
public:
    explicit Passes(bool accelerated) : device_(accelerated) {
        // Expects colours already multiplied by their alpha: the source is added whole and alpha
        // only dims what lies beneath, so a colour with alpha 0 is purely added.
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        glDisable(GL_DITHER);
    }

    void draw(Scene& scene, glm::ivec2 size, Quality quality, bool toWindow) {
        device_.sweep();
        // Cleared for each draw, so stats() tells of the latest one alone.
        device_.stats = {};
        const Detail& detail = detailAt(quality);
        const std::vector<View> views = takeViews(scene);
        worldPass_.place(scene);
        cubeMaps_.prepare(scene);
        // Targets are filled before the world, so that surfaces showing them have this frame's
        // picture.
        for (const View& view : views) {
            if (view.target) drawTarget(scene, view, quality);
        }
        const gl::FrameBuffer& world = drawWorld(scene, views, size, detail);

        if (toWindow) {
            glBindFramebuffer(GL_FRAMEBUFFER, 0);
            glViewport(0, 0, size.x, size.y);
        } else {
            gl::FrameBuffer::bind(screen_, device_, {size});
        }
        show(world, detail);
        // Its probe() ran in drawWorld() at the size of the world's buffer; the flares themselves
        // are drawn at the screen's size.
        if (const Ref<Camera> main = Camera::main(scene)) flarePass_.draw(scene, main->view(), size);
        Overlay overlay;
        scene.drawOverlay(overlay);
        overlayPass_.draw(overlay, size, false, detail.interfaceFilter);
    }

    // Needs an earlier draw() with `toWindow` false, since that is what creates `screen_`.
    Picture read() const { return screen_->read(); }
    DrawStats stats() const { return device_.stats; }

private:
    /// A mirror's picture is small, so it is drawn a level lower than the screen.
    void drawTarget(Scene& scene, const View& view, Quality quality) {
        const glm::ivec2 size(view.target->width(), view.target->height());
        // Views of equal size share a buffer. The view's texture takes the place of the buffer's
        // own while it is drawn, and the last attach() puts the buffer's own back.
        const auto& buffer = gl::FrameBuffer::bind(targets_[{size.x, size.y}], device_, {size, true});
        buffer.attach(device_.bind(0, *view.target, Filter::Bilinear));
        worldPass_.draw(scene, view, detailAt(quality == Quality::High ? Quality::Medium : Quality::Low), buffer);
        buffer.attach(buffer.texture());
    }

    const gl::FrameBuffer& drawWorld(Scene& scene, const std::vector<View>& views, glm::ivec2 screenSize,
                                     const Detail& detail) {
        // Limits the rows and keeps the proportions: a 1920 by 1080 screen with at most 720 rows
        // is drawn at 1280 by 720. The division needs a height above 0, which Renderer ensures.
        const int rows = std::min(screenSize.y, detail.mostRows);
        const glm::ivec2 size(std::max(screenSize.x * rows / screenSize.y, 1), rows);
        const auto& world = gl::FrameBuffer::bind(world_, device_, {size, true, detail.samples});
        if (!Camera::main(scene)) {
            glClearColor(0, 0, 0, 1);
            glClear(GL_COLOR_BUFFER_BIT);
        }
        for (const View& view : views) {
            if (!view.target) worldPass_.draw(scene, view, detail, world);
        }
        if (const Ref<Camera> main = Camera::main(scene)) flarePass_.probe(scene, main->view(), size);
        // Without multisampling there is nothing to resolve. Otherwise the samples are merged into
        // a plain buffer, whose texture show() can read.
        if (detail.samples == 0) return world;
        world.resolveInto(gl::FrameBuffer::bind(resolved_, device_, {size}));
        return *resolved_;
    }

    void show(const gl::FrameBuffer& world, const Detail& detail) {
        // Each variant of the program is built when first needed and then kept.
        std::optional<gl::Program>& program = detail.smoothEdges ? smoothedCopy_ : plainCopy_;
        if (!program) program.emplace("screen.vert", "screen.frag", detail.smoothEdges ? "#define SMOOTH_EDGES\n" : "");
        program->use();
        program->set("uTexel", 1.0f / Vec2(world.format().size));
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, world.texture());
        glBindVertexArray(0);
        glDrawArrays(GL_TRIANGLES, 0, 3);
        device_.count(3);
    }

    // The order matters: the passes take `device_` when they are constructed, so it comes first.
    // `worldPass_` is handed `cubeMaps_` before that is constructed, so its constructor may keep
    // the reference but not use the object.
    gl::Device device_;
    gl::WorldPass worldPass_{device_, cubeMaps_};
    gl::CubeMaps cubeMaps_{device_, worldPass_};
    gl::OverlayPass overlayPass_{device_};
    gl::FlarePass flarePass_{device_, overlayPass_};
    std::optional<gl::Program> plainCopy_, smoothedCopy_;
    std::unique_ptr<gl::FrameBuffer> world_, resolved_, screen_;
    std::map<std::pair<int, int>, std::unique_ptr<gl::FrameBuffer>> targets_;  ///< One for each size.
};

Renderer::Renderer(Window& window) : window_(window) {
    // Passes calls OpenGL as it is constructed, so the context must be current first.
    window_.makeCurrent();
    passes_ = std::make_unique<Passes>(window.accelerated());
}

// Defined here because the unique_ptr needs the complete Passes to delete it.
Renderer::~Renderer() = default;

void Renderer::draw(Scene& scene, glm::ivec2 screenSize, Quality quality) {
    window_.makeCurrent();
    // A window without area, as when minimised, counts as one pixel, which keeps drawWorld() from
    // dividing by zero.
    passes_->draw(scene, glm::max(screenSize, 1), quality, !window_.offscreen());
    window_.offscreen() ? glFinish() : window_.present();
}

Picture Renderer::capture(Scene& scene, glm::ivec2 screenSize, Quality quality) {
    window_.makeCurrent();
    passes_->draw(scene, glm::max(screenSize, 1), quality, false);
    return passes_->read();
}

DrawStats Renderer::stats() const {
    return passes_->stats();
}

}  // namespace kb
