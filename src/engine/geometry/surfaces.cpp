/*
 * Builds surfaces by joining rings of points, with loft doing the work for all the other methods
 * here. Extrude and tube call sweep, which sets a section across each point of a path; revolve
 * turns a profile into rings round the y axis; both then pass their rings to loft. Loft first has
 * FaceGrid work out a normal for each face, then chooses normals at the corners by the crease
 * angle and adds the vertices and triangles.
 */
#include <array>

#include "engine/geometry/mesh_builder.h"
#include "engine/geometry/outlines.h"

namespace kb {
namespace {

/// The faces between a loft's rings, for working out smooth normals.
class FaceGrid {
public:
    // Every ring must have as many points as the first. A closed grid has one more column than an
    // open one, joining the last point to the first. Normals are stored row by row, the order in
    // which normal() looks them up.
    FaceGrid(const std::vector<Path>& rings, bool closed)
        : rows(static_cast<int>(rings.size()) - 1),
          columns(static_cast<int>(rings[0].size()) - (closed ? 0 : 1)),
          closed_(closed) {
        for (int row = 0; row < rows; ++row) {
            for (int column = 0; column < columns; ++column) {
                const std::size_t next = (column + 1) % rings[0].size();
                // The cross product of the diagonals still gives a direction when one side of the
                // quad has shrunk to a point, as at the pole of a sphere, where two of its edges
                // could give zero.
                const Vec3 area =
                    cross(rings[row + 1][next] - rings[row][column], rings[row][next] - rings[row + 1][column]);
                normals_.push_back(lengthSquared(area) > 1e-20f ? glm::normalize(area) : kZero);
            }
        }
    }

    /// Zero outside the grid, and for a face without area.
    Vec3 normal(int row, int column) const {
        // In a closed grid column -1 is the last column, so normals are smoothed across the seam
        // as well.
        if (closed_) column = (column + columns) % columns;
        return row < 0 || row >= rows || column < 0 || column >= columns ? kZero : normals_[row * columns + column];
    }

    /// The mean of the faces round a point that lie within the crease angle of `own`.
    Vec3 normalAtPoint(int ring, int point, Vec3 own, float creaseCosine) const {
        Vec3 sum = kZero;
        for (const int row : {ring - 1, ring}) {
            for (const int column : {point - 1, point}) {
                const Vec3 neighbour = normal(row, column);
                // An empty face has a zero normal. It passes this test when the crease angle is
                // over 90 degrees, but adds nothing to the sum.
                if (dot(neighbour, own) >= creaseCosine) sum += neighbour;
            }
        }
        // With a crease angle of 0, rounding may shut out even the face itself, and its own normal
        // then stands.
        return sum == kZero ? own : sum;
    }

    const int rows;
    const int columns;

private:
    bool closed_;
    std::vector<Vec3> normals_;
};

}  // namespace

MeshBuilder& MeshBuilder::loft(const std::vector<Path>& rings, const SurfaceOptions& options) {
    if (rings.size() < 2 || rings[0].size() < 2) return *this;
    const FaceGrid grid(rings, options.closed);
    const float creaseCosine = std::cos(radians(options.creaseAngle));
    const auto position = [&](int ring, int point) { return rings[ring][point % rings[0].size()]; };

    // Faces share a point's vertex wherever they agree on its normal.
    std::vector<std::vector<std::pair<Vec3, std::uint32_t>>> made((grid.rows + 1) * (grid.columns + 1));
    const auto corner = [&](int ring, int point, Vec3 own) {
        const Vec3 normal = grid.normalAtPoint(ring, point, own, creaseCosine);
        // A closed surface keeps separate slots for the first point and for its repeat at the
        // seam: they share a position, but the texture coordinate is 0 at one and the full scale
        // at the other.
        auto& variants = made[ring * (grid.columns + 1) + point];
        for (const auto& [known, index] : variants) {
            // Exact comparison is enough, since faces that smooth over the same neighbours add
            // them up in the same order and get the same bits.
            if (known == normal) return index;
        }
        const Vec2 uv = Vec2(point, ring) / Vec2(grid.columns, grid.rows) * options.uvScale;
        return variants.emplace_back(normal, vertex(position(ring, point), normal, uv)).second;
    };

    for (int row = 0; row < grid.rows; ++row) {
        for (int column = 0; column < grid.columns; ++column) {
            const Vec3 own = grid.normal(row, column);
            if (own == kZero) continue;
            const std::array corners{corner(row, column, own), corner(row + 1, column, own),
                                     corner(row + 1, column + 1, own), corner(row, column + 1, own)};
            // Each quad is cut along the diagonal from corner 0 to corner 2. A triangle whose edge
            // on a ring has shrunk to a point is left out, which leaves one triangle per column at
            // a pole.
            if (position(row + 1, column) != position(row + 1, column + 1)) face(corners[0], corners[1], corners[2]);
            if (position(row, column) != position(row, column + 1)) face(corners[0], corners[2], corners[3]);
        }
    }
    // The last ring is reversed so that the two caps face away from each other.
    if (options.capped) polygon(rings.front()).polygon({rings.back().rbegin(), rings.back().rend()});
    return *this;
}

MeshBuilder& MeshBuilder::extrude(const Outline& outline, float fromZ, float toZ) {
    // The path has to run towards positive z whichever way round the ends are given; the other
    // direction would turn the outline's frame about.
    const auto [back, front] = std::minmax(fromZ, toZ);
    return sweep(outline, {{0, 0, back}, {0, 0, front}}, {.closed = true, .capped = true});
}

MeshBuilder& MeshBuilder::revolve(const Outline& profile, int sides, float creaseAngle) {
    const Outline round = circle(1, sides);
    std::vector<Path> rings;
    for (const Vec2 point : profile) {
        Path& ring = rings.emplace_back();
        // The profile's x is the distance from the axis and its y the height. A profile point (2,
        // 5) on the spoke (0, 1) lands at (0, 5, -2).
        for (const Vec2 spoke : round) ring.emplace_back(spoke.x * point.x, point.y, -spoke.y * point.x);
    }
    return loft(rings, {.closed = true, .creaseAngle = creaseAngle});
}

MeshBuilder& MeshBuilder::sweep(const Outline& section, const Path& path, const SurfaceOptions& options, Vec3 up) {
    if (path.size() < 2) return *this;
    const std::size_t last = path.size() - 1;
    // A path that ends where it began is a loop. Its first and last points then take their
    // neighbours from across the join, skipping the duplicate, so both end rings get the same
    // frame.
    const bool loops = last > 1 && path.front() == path.back();
    std::vector<Path> rings;
    for (std::size_t i = 0; i <= last; ++i) {
        const Vec3 in = normalized(path[i] - path[i > 0 ? i - 1 : loops ? last - 1 : 0]);
        const Vec3 out = normalized(path[i < last ? i + 1 : loops ? 1 : last] - path[i]);
        const Vec3 along = normalized(in + out);
        const Quat frame = lookRotation(along, up);
        // At a corner the section is stretched across the bend, so that the legs keep their full width.
        const Vec3 bend = in == kZero || out == kZero ? kZero : normalized(out - in);
        // At a right-angled corner the section meets each leg at 45 degrees, and 1 / 0.707 - 1
        // widens it by 41 percent along the bend. The lower limit of 0.5 holds the widening to
        // double, reached at a turn of 120 degrees. Open ends have a zero bend and are not
        // stretched.
        const float stretch = 1 / std::max(dot(along, in), 0.5f) - 1;
        Path& ring = rings.emplace_back();
        for (const Vec2 point : section) {
            const Vec3 offset = frame * Vec3(point, 0);
            ring.push_back(path[i] + offset + bend * (dot(offset, bend) * stretch));
        }
    }
    return loft(rings, options);
}

MeshBuilder& MeshBuilder::tube(const Path& path, float radius, int sides) {
    // Keeping the section's y out of the path's plane stops it twisting where the path runs straight up.
    Vec3 plane = kZero;
    // The cross products add up to a vector at right angles to a flat path. For a straight path
    // they add up to zero, and kUp is used instead.
    for (std::size_t i = 2; i < path.size(); ++i) plane += cross(path[i - 1] - path[0], path[i] - path[0]);
    const Vec3 up = normalized(plane) == kZero ? kUp : normalized(plane);
    const bool open = path.size() > 1 && path.front() != path.back();
    // A crease angle of 100 keeps even a tube of four sides smooth, as its faces meet at 90
    // degrees.
    return sweep(circle(radius, sides), path, {.closed = true, .capped = open, .creaseAngle = 100}, up);
}

}  // namespace kb
