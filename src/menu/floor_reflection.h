#pragma once

#include <vector>

#include "engine/render/mesh_renderer.h"

namespace kb {

/// Mirrors a model in the plane y = 0 of its own object, to be seen through a translucent floor. The image follows the
/// model's moving parts and paint.
class FloorReflection : public Component {
public:
    explicit FloorReflection(Object& model) : model_(model) {}

private:
    struct Twin {
        Ref<Object> original;
        Ref<Object> image;
    };

    void onCreate() override;
    void onAfterFrame() override;
    void addTwins(Object& original, Object& parent);

    Ref<Object> model_;
    std::vector<Twin> twins_;
    /// Stands in for glass, which would be drawn over the floor instead of under it.
    MaterialPtr dark_ = materials::unlit(rgb(0x10151d));
};

}  // namespace kb
