#pragma once

#include "engine/render/gl/device.h"
#include "engine/render/gl/program.h"
#include "engine/render/overlay.h"

namespace kb::gl {

/// Draws the interface over whatever is bound.
class OverlayPass {
public:
    explicit OverlayPass(Device& device);

    /// `additive` adds the colours to what is there, as light does, instead of covering it by their alpha.
    void draw(const Overlay& overlay, glm::ivec2 screenSize, bool additive = false, Filter filter = Filter::Trilinear);

private:
    Device& device_;
    Program plain_{"overlay.vert", "overlay.frag"};
    Program textured_{"overlay.vert", "overlay.frag", "#define TEXTURE\n"};
    Name layout_, buffer_;
    std::vector<Overlay::Corner> corners_;
};

}  // namespace kb::gl
