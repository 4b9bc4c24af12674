/*
 * Paints road markings as flat shapes. Nearly all of them come down to a path in a site's own
 * coordinates, which one paintLine() moves into the scenery and the other splits into single lines
 * and dashes for stroke(). Arrowheads and hump stripes are filled shapes, so they go straight into
 * the paint mesh with one fixed texture coordinate.
 */
#include "content/roads/markings.h"

#include <span>

namespace kb {
namespace {

constexpr Vec2 kSolidPaint{0.5f, 0.5f};

void stroke(Scenery& scenery, const Path& path, float width, Color color) {
    for (const paths::Piece& piece : paths::band(path, {-width, 0}, {width, 0})) {
        const auto& [a, b, c, d] = piece.corners;
        scenery.draw(Skin::Paint, color, piece.middle()).quad(a, b, c, d, {{0, 0.5f}, {1, 0.5f}});
    }
}

/// An arrow's head, on the end of a shaft in a design five metres long.
struct Branch {
    Path shaft;
    Path head;  ///< Clockwise.
};

const Branch kAhead{{{0, 0, -2.5f}, {0, 0, 0.7f}}, {{-0.42f, 0, 0.7f}, {0, 0, 2.5f}, {0.42f, 0, 0.7f}}};
const Branch kToRight{{{0, 0, -2.5f}, {0, 0, -1.2f}, {0.25f, 0, -0.7f}, {0.75f, 0, -0.35f}},
                      {{0.68f, 0, -1.15f}, {0.68f, 0, 0.45f}, {1.35f, 0, -0.15f}}};
const Branch kBack{
    {{0.45f, 0, -2.5f}, {0.45f, 0, 1.3f}, {0.25f, 0, 1.9f}, {-0.25f, 0, 1.9f}, {-0.45f, 0, 1.3f}, {-0.45f, 0, 0}},
    {{-0.87f, 0, 0}, {-0.03f, 0, 0}, {-0.45f, 0, -1.6f}}};

// The branch is taken by value, so the shared designs stay as they are. The shift comes before the
// scale and is therefore in design metres, mirrored along with the shape: for a lone left arrow of
// length 5 the tip at x = 1.35 lands at (1.35 - 0.55) * -1 = -0.8.
void paintBranch(const Site& site, Branch branch, Vec3 scale, Vec3 shift = kZero) {
    for (Path* part : {&branch.shaft, &branch.head}) {
        for (Vec3& point : *part) point = (point + shift) * scale;
    }
    paintLine(site, branch.shaft, {.width = 0.2f * std::abs(scale.x)});
    MeshBuilder& mesh = site.draw(Skin::Paint, kWhitePaint);
    // The shaft may have gone into this same mesh, so the count is taken after it is painted; the
    // loop below then changes the head's vertices alone.
    const std::size_t first = mesh.vertices().size();
    // Mirroring turns a clockwise outline anticlockwise, and reversing it restores the winding.
    mesh.polygon(scale.x < 0 ? paths::reversed(branch.head) : branch.head);
    for (Vertex& vertex : std::span(mesh.vertices()).subspan(first)) vertex.uv = kSolidPaint;
}

}  // namespace

void paintLine(Scenery& scenery, const Path& path, const LineStyle& style) {
    if (style.doubled) {
        LineStyle single = style;
        // Without this the call below would split each line again without end. Dashes and colour
        // carry over to both lines.
        single.doubled = false;
        for (const float side : {-1.0f, 1.0f}) paintLine(scenery, paths::offset(path, side * style.width), single);
        return;
    }
    if (style.dash <= 0) return stroke(scenery, path, style.width, style.color);

    // A whole number of dashes, with half a gap at each end, so that lines laid end to end keep their rhythm.
    const float total = paths::lengthOf(path);
    // Dashes keep their length and the gaps take up the difference. On 50 m of kLane, 50 / 8
    // rounds to 6 dashes, 8.33 m apart, the first painted from 2.67 to 5.67. A path shorter than
    // half a pitch still gets one.
    const int count = std::max(static_cast<int>(std::round(total / (style.dash + style.gap))), 1);
    for (int i = 0; i < count; ++i) {
        const float middle = total * (i + 0.5f) / count;
        stroke(scenery, paths::slice(path, middle - style.dash / 2, middle + style.dash / 2), style.width, style.color);
    }
}

void paintLine(const Site& site, Path path, const LineStyle& style) {
    for (Vec3& point : path) point = site.point(point);
    paintLine(site.scenery(), path, style);
}

void paintStopLine(const Site& site, float width) {
    paintLine(site, {{-width / 2, 0, 0}, {width / 2, 0, 0}}, lines::kStop);
}

void paintZebra(const Site& site, float width, float depth, Color color) {
    constexpr float kStripe = 0.5f;
    for (const Pose& stripe : paths::every({{-width / 2, 0, 0}, {width / 2, 0, 0}}, 2 * kStripe)) {
        const float x = stripe.position.x;
        paintLine(site, {{x, 0, -depth / 2}, {x, 0, depth / 2}}, {.color = color, .width = kStripe});
    }
}

void paintDiamond(const Site& site) {
    paintLine(site, {{-0.7f, 0, 0}, {0, 0, 1.5f}, {0.7f, 0, 0}, {0, 0, -1.5f}, {-0.7f, 0, 0}});
}

void paintHump(const Site& site, float width) {
    constexpr float kHalfDepth = 1.2f;
    // A 7 m road gets 9 stripes, 7 / 8 = 0.875 m apart. The width must be at least 1.5 m, as x()
    // divides by count - 1.
    const int count = static_cast<int>(width / 0.75f);
    for (int i = 0; i < count; ++i) {
        // The stripes at either end are cut off square.
        const auto x = [&](float stripe) { return std::clamp(stripe / (count - 1) - 0.5f, -0.5f, 0.5f) * width; };
        site.draw(Skin::Paint, i % 2 ? kWhitePaint : kYellowPaint)
            .quad({x(i - 1), 0, -kHalfDepth}, {x(i), 0, kHalfDepth}, {x(i + 1), 0, kHalfDepth}, {x(i), 0, -kHalfDepth},
                  {kSolidPaint, kSolidPaint});
    }
}

void paintHatching(const Site& site, Vec2 size, Color color) {
    constexpr float kPitch = 1.1f;
    paintBay(site, size, false, color);
    const Vec2 half = size / 2.0f;
    // Each stripe is where z - x has one value.
    for (float lead = kPitch - half.x - half.y; lead < half.x + half.y; lead += kPitch) {
        // Cuts the stripe to the rectangle: x must lie within the width, and z = x + lead within
        // the length. For a size of 2 by 4 the first lead is -1.9, and its stripe runs from (-0.1,
        // -2) to (1, -0.9).
        const float from = std::max(-half.x, -half.y - lead), to = std::min(half.x, half.y - lead);
        paintLine(site, {{from, 0, from + lead}, {to, 0, to + lead}}, {.color = color});
    }
}

void paintBay(const Site& site, Vec2 size, bool open, Color color) {
    Path outline = paths::loop({-size / 2.0f, size / 2.0f});
    // The loop ends on its first point again, so dropping that point leaves out the closing side.
    if (open) outline.pop_back();
    paintLine(site, outline, {.color = color, .width = 0.13f});
}

void paintWords(const Site& site, std::string_view words, float width, Color color) {
    constexpr float kStretch = 2.2f;
    // Pitched by 90 degrees the writing lies flat, and its local y, which is stretched, runs along
    // the road.
    site.at(kZero, euler(90, 0, 0)).write(words, kZero, {width, width * 0.6f}, color).setLocalScale({1, kStretch, 1});
}

// Combined arrows are painted as several branches over the same foot of the shaft, which is why
// those turns are not shifted to the centre.
void paintArrow(const Site& site, Arrow arrow, float length) {
    const Vec3 plain(length / 5), mirrored = plain * Vec3(-1, 1, 1);
    const Vec3 alone(-0.55f, 0, 1);  // centres a turn that has no straight arrow beside it
    if (arrow == Arrow::UTurn) paintBranch(site, kBack, plain);
    if (arrow == Arrow::Left) paintBranch(site, kToRight, mirrored, alone);
    if (arrow == Arrow::Right) paintBranch(site, kToRight, plain, alone);
    if (arrow == Arrow::StraightLeft || arrow == Arrow::LeftRight) paintBranch(site, kToRight, mirrored);
    if (arrow == Arrow::StraightRight || arrow == Arrow::LeftRight) paintBranch(site, kToRight, plain);
    if (arrow == Arrow::Straight || arrow == Arrow::StraightLeft || arrow == Arrow::StraightRight)
        paintBranch(site, kAhead, plain);
}

}  // namespace kb
