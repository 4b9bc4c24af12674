/*
 * Turns a view's lens and pose into a pixel rectangle and the matrices that take world positions
 * to clip space.
 */
#include "engine/render/view.h"

#include <glm/ext/matrix_clip_space.hpp>

namespace kb {

Rect View::pixels(glm::ivec2 screenSize) const {
    const Vec2 size = target ? Vec2(target->width(), target->height()) : Vec2(screenSize);
    // Both edges are rounded, not the size, so viewports that share an edge meet without a gap or
    // overlap.
    return {glm::round(viewport.min * size), glm::round(viewport.max * size)};
}

Mat4 View::projection(glm::ivec2 screenSize) const {
    // At least one pixel each way keeps the aspect finite when the window or viewport has no area.
    const Vec2 size = glm::max(pixels(screenSize).size(), 1.0f);
    const float aspect = size.x / size.y;
    if (orthographicSize <= 0) return glm::perspectiveLH_NO(radians(fieldOfView), aspect, nearClip, farClip);
    const Vec2 half(orthographicSize * aspect, orthographicSize);
    return glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearClip, farClip);
}

Mat4 View::worldToClip(glm::ivec2 screenSize) const {
    // The conjugate undoes the rotation only if the quaternion has unit length.
    const Quat back = glm::conjugate(pose.rotation);
    return projection(screenSize) * compose(back * -pose.position, back);
}

}  // namespace kb
