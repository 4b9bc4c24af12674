/*
 * Keeps what successive views share: place() records where the renderers stand, and each draw()
 * collects from that record into one reused list.
 */
#pragma once

#include "engine/render/gl/frame_buffer.h"
#include "engine/render/gl/surface_pass.h"
#include "engine/render/sky.h"

namespace kb::gl {

/// Draws what one camera sees.
class WorldPass {
public:
    // The device is kept by reference and must outlive the pass.
    WorldPass(Device& device, const CubeMaps& cubes);

    /// Before the frame's first view: where the scene's renderers are drawn.
    void place(Scene& scene) { placed_ = placeRenderers(scene); }
    void draw(Scene& scene, const View& view, const Detail& detail, const FrameBuffer& into);

private:
    const ShadowMap& drawShadows(const View& view, const SurfacePass::Setting& setting);
    void drawSky(const View& view, glm::ivec2 size, SurfacePass::Setting setting);
    void addParticles(Scene& scene, const View& view);
    void addGlows(Scene& scene, const View& view, const Frustum& frustum);

    Device& device_;
    SurfacePass surfaces_;
    std::unique_ptr<ShadowMap> shadows_;
    Sky sky_;
    std::vector<Placed> placed_;
    DrawList list_;
    // Refilled for each view. The list holds its address, so it must stay unchanged until that
    // view is drawn.
    Mesh glows_;
    MaterialPtr halo_, puff_;
};

}  // namespace kb::gl
