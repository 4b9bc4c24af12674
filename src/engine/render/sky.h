#pragma once

#include <optional>

#include "engine/render/draw_list.h"
#include "engine/render/environment.h"

namespace kb {

/// An environment's sky as meshes round the origin, at a distance of about 1. Below them lies the horizon's colour.
class Sky {
public:
    Sky();

    /// To be drawn in order, each over the one before. Good until the next call.
    std::vector<DrawItem> layers(Environment environment);

private:
    void buildDome(const Environment& environment);
    void buildLights(const Environment& environment);
    void buildClouds(const Environment& environment);
    void buildHills(const Environment& environment);

    std::optional<Environment> built_;
    Mesh dome_, lights_, clouds_, hills_;
    MaterialPtr plain_, light_, cloud_;
};

}  // namespace kb
