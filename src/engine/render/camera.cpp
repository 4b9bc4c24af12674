/*
 * Turns an object's drawn place and its lens settings into a View, and converts between world
 * points and screen pixels through it. Both conversions build the View afresh, so they agree with
 * the pose of that moment. Views into targets also gather at the end of each frame until takeViews
 * hands them over.
 */
#include "engine/render/camera.h"

#include <utility>

#include "engine/game.h"

namespace kb {

Ref<Camera> Camera::main(Scene& scene) {
    Camera* best = nullptr;
    for (Camera* camera : runningIn(scene)) {
        if (camera->target || camera->background == Background::Keep || camera->viewport != Lens().viewport) continue;
        // At equal depth the later camera in the roster wins.
        if (!best || camera->depth >= best->depth) best = camera;
    }
    return best ? Ref<Camera>(best) : Ref<Camera>::notFound("main camera");
}

View Camera::view() const {
    const Mat4 place = object().drawnMatrix();
    return {*this, {Vec3(place[3]), lookRotation(Vec3(place[2]), Vec3(place[1]))}};
}

Vec3 Camera::worldToScreen(Vec3 point) const {
    const View now = view();
    const Rect area = now.pixels(game().screenSize());
    const Vec4 clip = now.worldToClip(game().screenSize()) * Vec4(point, 1);
    // A point with w of 0 is put at the middle of the view instead of being divided by zero.
    const Vec2 fromMiddle = clip.w == 0 ? Vec2(0) : Vec2(clip) / clip.w;
    return {area.center() + fromMiddle * area.size() / 2.0f,
            dot(point - now.pose.position, now.pose.rotation * kForward)};
}

SightLine Camera::screenToRay(Vec2 pixel) const {
    const View now = view();
    const Rect area = now.pixels(game().screenSize());
    const Vec2 fromMiddle = (pixel - area.center()) * 2.0f / area.size();
    const Vec4 onNearPlane = glm::inverse(now.projection(game().screenSize())) * Vec4(fromMiddle, -1, 1);
    const Vec3 offset = now.pose.rotation * (Vec3(onNearPlane) / onNearPlane.w);
    // Perspective rays fan out from the eye, so the offset gives the direction; orthographic rays
    // are parallel.
    return {now.pose.position + offset, orthographicSize > 0 ? now.pose.rotation * kForward : normalized(offset)};
}

void Camera::onAfterFrame() {
    // Drops a view that the new one replaces, and one whose target is held by nothing but this
    // list.
    std::erase_if(undrawn_, [this](const View& old) { return old.target == target || old.target.use_count() == 1; });
    if (target) undrawn_.push_back(view());
}

std::vector<View> Camera::takeViews() {
    std::vector<View> views = std::exchange(undrawn_, {});
    std::erase_if(views, [this](const View& old) { return old.target == target; });
    views.push_back(view());
    return views;
}

}  // namespace kb
