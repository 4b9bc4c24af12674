/*
 * Builds walls, fences, rails and hedges along paths, each in two independent parts: what is seen,
 * mostly a cross-section carried along the path, and what is solid, one box for each leg of the
 * path. Soft shading on the ground beside some of them is a third. The boundary has just the solid
 * part and cannot be seen.
 */
#include "content/scenery/barriers.h"

#include "content/scenery/shapes.h"

namespace kb {
namespace {

struct FenceLook {
    int row;  ///< Of the picture, from the top.
    float height;
    Color color;
};
// Indexed by Fence, so the order must follow that enum. The second and third share a row of the
// picture and differ in colour.
constexpr FenceLook kFences[] = {
    {0, 1.4f, rgb(0x39424A)}, {1, 1.1f, rgb(0xC9CED3)}, {1, 1.1f, rgb(0xF4C21E)}, {2, 1.9f, rgb(0x2F8A5A)}};
constexpr int kFenceRows = 3;
constexpr float kFencePanel = 2;  // metres

/// Carries a section of (right, up) points along a path and closes its ends. It runs up the left side and down the
/// right.
void addSection(Scenery& scenery, const Path& path, const Outline& section, Skin skin, Color color, float tile) {
    // Texture distance adds up around the section, so the picture runs on over its edges instead
    // of starting again on each face.
    float across = 0;
    for (std::size_t i = 1; i < section.size(); ++i) {
        const float next = across + distance(section[i - 1], section[i]) / tile;
        addBand(scenery, paths::band(path, section[i - 1], section[i]), skin, color, tile, {across, next});
        across = next;
    }
    // A loop has no ends to close.
    if (paths::isLoop(path)) return;
    for (const Path& way : {path, paths::reversed(path)}) {
        Path end;
        for (const Vec2 point : section) end.emplace_back(point, 0);
        scenery.at(paths::poseAt(way, 0)).draw(skin, color).polygon(end);
    }
}

void shadeBothSides(Scenery& scenery, const Path& path, float reach) {
    for (const float side : {-reach, reach}) shadeBeside(scenery, path, side, 0.4f);
}

}  // namespace

void addWall(Scenery& scenery, const Path& path, float height, Color color) {
    constexpr float kHalf = kWallThickness / 2;
    addSection(scenery, path, {{-kHalf, 0}, {-kHalf, height}, {kHalf, height}, {kHalf, 0}}, Skin::Masonry, color, 2);
    shadeBothSides(scenery, path, 0.8f);
    addSolidAlong(scenery, path, kWallThickness, height);
}

void addRetainingWall(Scenery& scenery, const Path& path, float height, float base, Color color) {
    constexpr float kHalf = kWallThickness / 2;
    constexpr float kCoping = 0.14f;
    constexpr float kPanel = 2.5f;
    const auto grounded = [&](Vec3 point) { return Vec3(point.x, base, point.z); };
    // The body stops below the coping, so that the two together come to `height`.
    const Path top = paths::offset(path, 0, height - kCoping);
    // Each pass builds the face on the left of its direction, and the two directions make both
    // faces.
    for (const Path& way : {top, paths::reversed(top)}) {
        for (const paths::Piece& piece : paths::band(way, {-kHalf, 0}, {kHalf, 0})) {
            const auto& [near, far, farRight, nearRight] = piece.corners;
            MeshBuilder& mesh = scenery.draw(Skin::Masonry, color, piece.middle());
            mesh.quad(grounded(far), far, near, grounded(near),
                      {{piece.to / kPanel, 0.1f}, {piece.from / kPanel, 0.9f}});
            // The start of each direction is one end of the wall, so both ends get closed.
            if (piece.from == 0) mesh.quad(grounded(near), near, nearRight, grounded(nearRight));
        }
    }
    constexpr float kLip = kHalf + 0.03f;
    addSection(scenery, top, {{-kLip, 0}, {-kLip, kCoping}, {kLip, kCoping}, {kLip, 0}}, Skin::Fixture, rgb(0xF0BC28),
               1);

    Path foot;
    for (const Vec3 point : path) foot.push_back(grounded(point));
    shadeBothSides(scenery, foot, 0.9f);
    for (std::size_t i = 1; i < path.size(); ++i) {
        const Vec3 leg = path[i] - path[i - 1];
        // Measured from the higher end of the leg, so that the box reaches the ground there too.
        // With ends at 2 and 4 over a base of 0, the box starts 4 below the leg's middle at 3, and
        // rises to `height` above it.
        const float depth = std::max(path[i].y, path[i - 1].y) - base;
        scenery.at({path[i - 1] + leg / 2.0f, lookRotation(leg)})
            .solid(-kUp * depth, {kWallThickness, depth + height, length(leg)});
    }
}

void addFence(Scenery& scenery, const Path& path, Fence fence) {
    const auto& [row, height, color] = kFences[static_cast<int>(fence)];
    const Rect picture = shapes::cell(row, 1, kFenceRows);
    const float total = paths::lengthOf(path);
    // The panel is narrowed until a whole number fits: 7 m takes 4 panels of 1.75 m, and no panel
    // is cut at the end.
    addBand(scenery, paths::band(path, {0, 0}, {0, height}), Skin::Fence, color, total / std::ceil(total / kFencePanel),
            {picture.min.y, picture.max.y});
    // The fence is drawn as a flat sheet, so the solid gets a thickness of its own.
    addSolidAlong(scenery, path, 0.15f, height);
}

void addGuardRail(Scenery& scenery, const Path& path) {
    constexpr Color kZinc = rgb(0xC4C9CE);
    // The first five points fold the rail's face, and the last brings its flat back down, a
    // centimetre to the right.
    addSection(scenery, path, {{0, 0.42f}, {-0.08f, 0.5f}, {0, 0.6f}, {-0.08f, 0.7f}, {0, 0.78f}, {0.01f, 0.42f}},
               Skin::Fixture, kZinc, 1);
    for (const Pose& post : paths::every(path, 4))
        shapes::block(scenery.at(post).draw(Skin::Detail, kZinc.shaded(0.85f)), {0.08f, 0, 0}, {0.13f, 0.8f, 0.13f});
    addSolidAlong(scenery, path, 0.25f, 0.8f);
}

void addHedge(Scenery& scenery, const Path& path, float height, Color color) {
    const float shoulder = height - 0.18f;
    const Outline section{{-0.42f, 0},    {-0.5f, shoulder}, {-0.3f, height},
                          {0.3f, height}, {0.5f, shoulder},  {0.42f, 0}};
    addSection(scenery, path, section, Skin::Thicket, color, 1.6f);
    shadeBothSides(scenery, path, 1.1f);
    addSolidAlong(scenery, path, 0.9f, height);
}

void addSolidAlong(Scenery& scenery, const Path& path, float thickness, float height) {
    for (std::size_t i = 1; i < path.size(); ++i) {
        const Vec3 leg = path[i] - path[i - 1];
        // The box is centred on the leg and turned to it, so on a slope it tilts with the path. A
        // path of one point adds nothing.
        scenery.at({path[i - 1] + leg / 2.0f, lookRotation(leg)}).solid(kZero, {thickness, height, length(leg)});
    }
}

void addBoundary(Scenery& scenery, const Path& loop) {
    constexpr float kThickness = 4;  // more than the fastest car covers in a step
    constexpr float kHeight = 20;
    // Offset to the left by half the thickness, which is outwards on a clockwise loop, so the
    // inner face stands on the loop itself. It starts a metre below the path and ends 19 m above
    // it.
    addSolidAlong(scenery, paths::offset(loop, -kThickness / 2, -1), kThickness, kHeight);
}

}  // namespace kb
