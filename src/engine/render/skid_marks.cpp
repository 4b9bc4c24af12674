/*
 * Lays tyre marks in a ring and draws them as one mesh. add() works out a mark's edges at once but
 * only flags the change, so the mesh is rebuilt at most once a frame however many marks were
 * added. Links between marks are an index and a serial number, and the serial shows whether the
 * ring has since reused the place.
 */
#include "engine/render/skid_marks.h"

namespace kb {
namespace {

/// The share of full darkness that a mark has when the tyre presses hard but hardly slides, as it spins or locks.
constexpr float kFaintest = 0.45f;

}  // namespace

int SkidMarks::add(Vec3 position, Vec3 normal, float pressure, float skid, float width, int previous) {
    if (!running() || mostMarks <= 0) return -1;
    // The ring grows until it is full and then overwrites at `next_`.
    const int slot = marks_.count() < mostMarks ? marks_.count() : next_;
    Mark mark{.position = position,
              .normal = lengthSquared(normal) > 0 ? normalized(normal) : kUp,
              .width = width,
              .intensity = clamp01(pressure) * lerp(kFaintest, 1, clamp01(skid * 2)),
              .along = 0,
              .serial = ++serial_};
    if (previous >= 0) {
        Mark& last = marks_[previous];
        const float gap = distance(last.position, position);
        if (gap < minDistance) {
            // No mark is laid, so its serial is given back and the caller goes on with the same
            // index.
            --serial_;
            return previous;
        }
        // In a ring of one mark the previous one is about to be overwritten, so it cannot be
        // joined.
        if (gap <= maxJoin && previous != slot) {
            if (!joined(last)) lay(last, last.position, position);  // the first of a strip faces the second
            mark.previous = previous;
            mark.previousSerial = last.serial;
            mark.along = last.along + gap;
            lay(mark, last.position, position);
        }
    }
    if (mark.previous < 0) lay(mark, position, position + kForward);  // put right when the next mark comes

    if (slot == marks_.count()) {
        marks_.push_back(mark);
    } else {
        marks_[slot] = mark;
    }
    next_ = (slot + 1) % mostMarks;
    changed_ = true;
    return slot;
}

int SkidMarks::quadCount() const {
    return static_cast<int>(std::ranges::count_if(marks_, [this](const Mark& mark) { return joined(mark); }));
}

void SkidMarks::onCreate() {
    mesh_->editSlots().assign(1, {});
    object().get<MeshRenderer>()->mesh = mesh_;
}

void SkidMarks::onAfterFrame() {
    if (std::exchange(changed_, false)) rebuild();
}

bool SkidMarks::joined(const Mark& mark) const {
    // If the place of the previous mark was reused, its serial is higher than the one remembered,
    // and the strip ends there.
    return mark.previous >= 0 && marks_[mark.previous].serial == mark.previousSerial;
}

void SkidMarks::lay(Mark& mark, Vec3 from, Vec3 to) const {
    // The cross product is zero if the points coincide or the way runs along the normal. The
    // fallbacks then give some direction, so that a zero vector is not normalised.
    Vec3 across = cross(mark.normal, to - from);
    if (lengthSquared(across) == 0) across = cross(mark.normal, kForward);
    if (lengthSquared(across) == 0) across = kRight;
    across = normalized(across) * (mark.width / 2);
    const Vec3 middle = mark.position + mark.normal * groundOffset;
    mark.left = middle - across;
    mark.right = middle + across;
}

void SkidMarks::rebuild() {
    std::vector<Vertex>& vertices = mesh_->editVertices();
    Mesh::Indices& indices = mesh_->editSlots().front();
    vertices.clear();
    indices.clear();
    // Unjoined marks get vertices too, so mark i always owns 2i and 2i + 1 and a link's index
    // leads straight to its vertices. Mark 3 joined to mark 2 gives the triangles 4, 6, 7 and 4,
    // 7, 5.
    for (int i = 0; i < marks_.count(); ++i) {
        const Mark& mark = marks_[i];
        const Rgba8 shade = kWhite.withAlpha(mark.intensity);
        const float v = mark.along / textureLength;
        vertices.push_back({mark.left, mark.normal, {0, v}, shade});
        vertices.push_back({mark.right, mark.normal, {1, v}, shade});
        if (!joined(mark)) continue;
        const auto back = static_cast<std::uint32_t>(2 * mark.previous), front = static_cast<std::uint32_t>(2 * i);
        indices.insert(indices.end(), {back, front, front + 1, back, front + 1, back + 1});
    }
}

}  // namespace kb
