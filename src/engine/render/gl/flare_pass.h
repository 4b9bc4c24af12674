#pragma once

#include <map>

#include "engine/render/gl/overlay_pass.h"
#include "engine/render/lens_flare.h"
#include "engine/render/view.h"

namespace kb::gl {

/// Finds which lens flares the main view can see, and adds them to the picture.
class FlarePass {
public:
    FlarePass(Device& device, OverlayPass& overlays);

    /// With the view's picture and its depth still bound: asks of each flare whether its lamp is in sight.
    void probe(Scene& scene, const View& view, glm::ivec2 size);
    /// Over the finished picture of the screen.
    void draw(Scene& scene, const View& view, glm::ivec2 screenSize);

private:
    struct Sight {
        explicit Sight(Device& device) : query(device.make(Kind::Query)) {}
        Name query;
        bool seen = false;
    };

    Device& device_;
    OverlayPass& overlays_;
    Program probe_{"probe.vert", "probe.frag"};
    Name layout_;
    TexturePtr glow_, disc_;
    std::map<const LensFlare*, Sight> sights_;
};

}  // namespace kb::gl
