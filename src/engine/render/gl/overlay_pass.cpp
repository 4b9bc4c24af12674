/*
 * Draws an overlay's batches of triangles in their order, each cut to its own clip rectangle. The
 * corners of all batches go into one buffer in a single upload, and each batch then draws its own
 * run of them with the textured or the plain program. Blending and scissoring are on only during
 * draw().
 */
#include "engine/render/gl/overlay_pass.h"

#include <cstddef>

namespace kb::gl {

OverlayPass::OverlayPass(Device& device)
    : device_(device), layout_(device.make(Kind::VertexArray)), buffer_(device.make(Kind::Buffer)) {
    using Corner = Overlay::Corner;
    glBindVertexArray(layout_);
    // The buffer must be bound before describe(), which ties the attributes to whichever buffer is
    // bound.
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    describe(kPosition, 2, GL_FLOAT, sizeof(Corner), offsetof(Corner, position));
    describe(kUv, 2, GL_FLOAT, sizeof(Corner), offsetof(Corner, uv));
    describe(kColor, 4, GL_UNSIGNED_BYTE, sizeof(Corner), offsetof(Corner, color));
}

void OverlayPass::draw(const Overlay& overlay, glm::ivec2 screenSize, bool additive, Filter filter) {
    corners_.clear();
    for (const Overlay::Batch& batch : overlay.batches) {
        corners_.insert(corners_.end(), batch.corners.begin(), batch.corners.end());
    }
    glBindVertexArray(layout_);
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    glBufferData(GL_ARRAY_BUFFER, std::span(corners_).size_bytes(), corners_.data(), GL_STREAM_DRAW);

    glEnable(GL_BLEND);
    // The other case relies on the blend function that the end of this method puts back, which
    // expects colours already multiplied by alpha.
    if (additive) glBlendFunc(GL_ONE, GL_ONE);
    glEnable(GL_SCISSOR_TEST);
    std::size_t first = 0;
    for (const Overlay::Batch& batch : overlay.batches) {
        const auto onScreen = [&](Vec2 point) { return glm::round(glm::clamp(point, Vec2(0), Vec2(screenSize))); };
        const glm::ivec2 low = onScreen(batch.clip.min);
        // Edges are rounded, not sizes, so adjoining clips meet without a gap: 10.4 to 20.6
        // becomes 10 to 21. A clip wholly off the screen shrinks to size 0, and an inverted one is
        // held at 0 because glScissor rejects negative sizes.
        const glm::ivec2 size = glm::max(glm::ivec2(onScreen(batch.clip.max)) - low, 0);
        glScissor(low.x, low.y, size.x, size.y);

        Program& program = batch.texture ? textured_ : plain_;
        program.use();
        program.set("uScreenSize", Vec2(screenSize));
        if (batch.texture) device_.bind(0, *batch.texture, filter, false);
        glDrawArrays(GL_TRIANGLES, first, batch.corners.size());
        device_.count(batch.corners.size());
        first += batch.corners.size();
    }
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    if (additive) glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

}  // namespace kb::gl
