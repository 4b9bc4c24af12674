/*
 * Collects the quads of graphics into overlay batches. Each quad is tinted, tested against the
 * clip, cut by the window, mapped to the screen and split into triangles, which go to the batch
 * that batchFor picks. begin() comes before each graphic and setWindow() after it, since begin()
 * empties the window.
 */
#include "engine/ui/painter.h"

#include <algorithm>

namespace kb {
namespace {

/// A convex polygon: a quad, with room for the corners that cutting it adds.
struct Polygon {
    struct Point {
        Vec2 position;
        Vec2 uv;
    };
    // Cutting a convex polygon by a line adds at most one corner, so a quad has room for eight
    // cuts.
    std::array<Point, 12> points;
    int count = 0;

    void add(Vec2 position, Vec2 uv) { points.at(count++) = {position, uv}; }

    // Walks the edges, keeping corners on the inner side and adding one where an edge crosses the
    // line. A corner exactly on the line counts as inside, and the strict test on the product
    // keeps it from being added again.
    Polygon within(const Painter::HalfPlane& side) const {
        Polygon kept;
        for (int i = 0; i < count; ++i) {
            const Point& a = points[i];
            const Point& b = points[(i + 1) % count];
            const float depthA = dot(a.position - side.point, side.inwards);
            const float depthB = dot(b.position - side.point, side.inwards);
            if (depthA >= 0) kept.add(a.position, a.uv);
            if (depthA * depthB < 0) {
                // The signs differ here, so the divisor is not zero: depths of 3 and -1 give t =
                // 0.75.
                const float t = depthA / (depthA - depthB);
                kept.add(lerp(a.position, b.position, t), lerp(a.uv, b.uv, t));
            }
        }
        return kept;
    }
};

}  // namespace

void Painter::begin(const State& state) {
    state_ = state;
    window_.clear();
    sameGraphic_ = false;
}

void Painter::quad(const TexturePtr& texture, const Rect& area, const Rect& uv, Color color) {
    const Rgba8 tinted = color * state_.tint;
    if (tinted.a == 0 || area.size().x <= 0 || area.size().y <= 0) return;
    const Rect bounds = state_.map.toScreen(area);
    // Only a quad wholly outside is dropped. One that is partly outside keeps its shape, and the
    // clip travels with its batch.
    if (!overlap(bounds, state_.clip)) return;

    Polygon polygon;
    for (const Vec2 corner : {kBottomLeft, kTopLeft, kTopRight, kBottomRight}) {
        // Picked, not interpolated, so that neighbouring quads share their edges exactly.
        const glm::bvec2 far(corner);
        polygon.add(glm::mix(area.min, area.max, far), glm::mix(uv.min, uv.max, far));
    }
    // The corners are still unmapped here, so the half-planes are in the graphic's own space.
    for (const HalfPlane& side : window_) polygon = polygon.within(side);
    if (polygon.count < 3) return;

    std::vector<Overlay::Corner>& corners = batchFor(texture, bounds);
    // A fan from the first corner: four corners give the triangles 0, 1, 2 and 0, 2, 3.
    for (int i = 2; i < polygon.count; ++i) {
        for (const int index : {0, i - 1, i}) {
            const Polygon::Point& point = polygon.points[index];
            corners.push_back({state_.map.toScreen(point.position), point.uv, tinted});
        }
    }
}

void Painter::nineSlice(const TexturePtr& texture, const Slices& area, const Slices& uv, Color color, bool withMiddle) {
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            // Neighbouring cells read the same cut, so they meet without a gap; quad() drops those
            // with no width or height.
            const auto cell = [x, y](const Slices& cuts) {
                return Rect{{cuts[x].x, cuts[y].y}, {cuts[x + 1].x, cuts[y + 1].y}};
            };
            if (withMiddle || x != 1 || y != 1) quad(texture, cell(area), cell(uv), color);
        }
    }
}

std::vector<Overlay::Corner>& Painter::batchFor(const TexturePtr& texture, const Rect& bounds) {
    // Entry i of covered_ belongs to batch firstBatch_ + i, so the two lists must grow together.
    const auto batchAt = [this](std::size_t index) -> Overlay::Batch& { return overlay_.batches[firstBatch_ + index]; };

    // A quad may join an earlier batch as long as it overlaps nothing that has been drawn since.
    std::size_t chosen = covered_.size();
    // The match is tested before the overlap, because a quad may cover earlier ones of its own
    // batch: it is appended after them. An A quad after batches A and B joins A only if it clears
    // every box of B.
    for (std::size_t i = covered_.size(); i-- > 0;) {
        if (batchAt(i).texture == texture && batchAt(i).clip == state_.clip) {
            chosen = i;
            break;
        }
        if (std::ranges::any_of(covered_[i], [&](const Rect& box) { return overlap(box, bounds); })) break;
    }
    if (chosen == covered_.size()) {
        overlay_.batches.push_back({texture, state_.clip});
        covered_.emplace_back();
    }

    // One box for each graphic keeps that search short.
    if (sameGraphic_ && chosen == lastBatch_) {
        // The last box is this graphic's own, as its previous quad went to this batch too. Going
        // to another batch and back starts a new box.
        Rect& box = covered_[chosen].back();
        box = {glm::min(box.min, bounds.min), glm::max(box.max, bounds.max)};
    } else {
        covered_[chosen].push_back(bounds);
    }
    sameGraphic_ = true;
    lastBatch_ = chosen;
    return batchAt(chosen).corners;
}

}  // namespace kb
