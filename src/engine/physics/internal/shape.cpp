/*
 * Turns a geometry into what Bullet needs for contacts and sweeps, and boxes and hulls also into
 * planes for exact rays. The constructor first works out the bounds and the scaled vertices,
 * because the builders read both. A triangle mesh goes on using the vertices and indices held
 * here, whereas a hull gets points of its own.
 */
#include "engine/physics/internal/shape.h"

#include <LinearMath/btConvexHullComputer.h>
#include <btBulletCollisionCommon.h>

#include "engine/physics/internal/bullet_math.h"

namespace kb {
namespace {

/// Bullet rounds convex shapes' edges by this much; its usual 4 cm would show when parking.
constexpr float kMargin = 0.01f;

// A margin beyond half the thickness would leave no core: a plate with a half size of 0.004 m gets
// 0.004, not 0.01.
float marginWithin(Vec3 halfSize) {
    return std::min({kMargin, halfSize.x, halfSize.y, halfSize.z});
}

}  // namespace

Shape::Shape(const Geometry& geometry) : geometry_(geometry), bounds_{-geometry.halfSize, geometry.halfSize} {
    if (geometry.mesh) {
        // The bounds from `halfSize` mean nothing for a mesh. They are gathered from scaled
        // vertices, so a negative scale comes out right too.
        bounds_ = {};
        for (const Vertex& vertex : geometry.mesh->vertices()) {
            bounds_.add(vertices_.emplace_back(vertex.position * geometry.meshScale));
        }
    }
    switch (geometry.kind) {
        case Geometry::Kind::Box: buildBox(); break;
        case Geometry::Kind::Capsule: buildCapsule(); break;
        case Geometry::Kind::Hull: buildHull(); break;
        case Geometry::Kind::Triangles: buildTriangles(); break;
        case Geometry::Kind::Disc:
            bullet_ = std::make_unique<btCylinderShapeX>(toBullet(geometry.halfSize));
            bullet_->setMargin(marginWithin(geometry.halfSize));
            break;
    }
}

// Defined here, where Bullet's types are complete. `bullet_` is declared last and so goes first,
// before the triangles that it may refer to.
Shape::~Shape() = default;

void Shape::buildBox() {
    bullet_ = std::make_unique<btBoxShape>(toBullet(geometry_.halfSize));
    bullet_->setMargin(marginWithin(geometry_.halfSize));
    addBoundingPlanes();
}

void Shape::buildCapsule() {
    const float radius = geometry_.halfSize.x;
    if (geometry_.halfSize.y > radius) {
        // Bullet wants the distance between the centres of the round ends. A radius of 0.5 and a
        // half height of 1 give 2 * (1 - 0.5) = 1, and 2 m in all.
        bullet_ = std::make_unique<btCapsuleShape>(radius, 2 * (geometry_.halfSize.y - radius));
    } else {
        bullet_ = std::make_unique<btSphereShape>(radius);
    }
}

// Needs at least one vertex, as does `buildTriangles`.
void Shape::buildHull() {
    btConvexHullComputer hull;
    hull.compute(&vertices_.front().x, sizeof(Vec3), static_cast<int>(vertices_.size()), 0, 0);
    vertices_ = {};

    auto shape = std::make_unique<btConvexHullShape>();
    shape->setMargin(kMargin);
    // The bounds are not worked out for each point but once, after the last.
    for (int i = 0; i < hull.vertices.size(); ++i) shape->addPoint(hull.vertices[i], false);
    shape->recalcLocalAabb();
    bullet_ = std::move(shape);

    addBoundingPlanes();  // they close a hull that is flat
    for (int face = 0; face < hull.faces.size(); ++face) {
        const btConvexHullComputer::Edge* first = &hull.edges[hull.faces[face]];
        const Vec3 corner = fromBullet(hull.vertices[first->getSourceVertex()]);
        // Sums the triangles that fan out from `corner`; its length is twice the face's area.
        // Using the whole face keeps a sliver among its triangles from spoiling the normal.
        Vec3 area = kZero;
        for (auto* edge = first->getNextEdgeOfFace(); edge != first; edge = edge->getNextEdgeOfFace()) {
            area += cross(fromBullet(hull.vertices[edge->getSourceVertex()]) - corner,
                          fromBullet(hull.vertices[edge->getTargetVertex()]) - corner);
        }
        const Vec3 normal = normalized(area);
        // A face without area has no direction, so it gives no plane.
        if (normal != kZero) planes_.push_back({normal, dot(normal, corner)});
    }
}

void Shape::buildTriangles() {
    for (const Mesh::Indices& slot : geometry_.mesh->slots()) indices_.insert(indices_.end(), slot.begin(), slot.end());
    const Vec3 scale = geometry_.meshScale;
    // Reversing the whole list turns each triangle round as well: a b c d e f becomes f e d, c b
    // a. Rays depend on it, since they pass through back faces.
    if (scale.x * scale.y * scale.z < 0) std::ranges::reverse(indices_);  // a mirror image is wound the other way

    // Bullet keeps these pointers, so neither vector may change from here on.
    triangles_ = std::make_unique<btTriangleIndexVertexArray>(static_cast<int>(indices_.size() / 3), indices_.data(),
                                                              3 * sizeof(int), static_cast<int>(vertices_.size()),
                                                              &vertices_.front().x, sizeof(Vec3));
    bullet_ = std::make_unique<btBvhTriangleMeshShape>(triangles_.get(), true);
}

// Needs `bounds_`. A lowest x of -2 gives the normal -x with the offset 2.
void Shape::addBoundingPlanes() {
    for (const Vec3 axis : {kRight, kUp, kForward}) {
        planes_.push_back({axis, dot(axis, bounds_.max)});
        planes_.push_back({-axis, dot(-axis, bounds_.min)});
    }
}

// Unchecked: not to be called on a triangle mesh.
const btConvexShape& Shape::convex() const {
    return static_cast<const btConvexShape&>(*bullet_);
}

}  // namespace kb
