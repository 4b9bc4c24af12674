/*
 * Builds flat bars and arcs as vertex lists and hands them to the object's renderer. InitMesh
 * fills the triangles and texture coordinates, then calls UpdateShape, which works out the corners
 * and ends in UpdateMesh. The setters, and the tweens that drive them, run only from UpdateShape
 * on, so a growing shape keeps the triangle list it was given.
 */
#include "menu/mesh_shapes.h"

#include <cmath>

namespace kb {
namespace {

constexpr float kRadiansPerDegree = 0.017453292f;

/// Where a span of that size begins and ends about the origin. An alignment outside the three gives no span at all.
Vec2 extent(PivotAlign align, float size) {
    // A size of 2 spans 0 to 2 for Left, -1 to 1 for Center and -2 to 0 for Right.
    switch (align) {
        case PivotAlign::Left: return {0, size};
        case PivotAlign::Center: return {-size / 2, size / 2};
        case PivotAlign::Right: return {-size, 0};
    }
    return {0, 0};
}

/// A tween of one of the shape's settings, which rebuilds it at every step.
template <class Shape>
Tween& tweenSetting(Shape& shape, float (Shape::*get)() const, void (Shape::*set)(float), float to, float duration,
                    float delay) {
    // Both lambdas hold the shape by reference, so it has to outlive the tween.
    return tweenFloat(
               shape.object(), [&shape, get] { return (shape.*get)(); },
               [&shape, set](float value) { (shape.*set)(value); }, to, duration)
        .after(delay);
}

}  // namespace

void PrimitiveBase::onCreate() {
    Init();
    InitMesh();
}

void PrimitiveBase::Init() {
    cacheTransform = object();
    meshFilter = object().get<MeshRenderer>();
    // Each shape gets a mesh of its own, so reshaping one leaves the others alone.
    meshFilter->mesh = std::make_shared<Mesh>();
    meshFilter->mergeable = false;
}

void PrimitiveBase::UpdateMesh() {
    if (!meshFilter->mesh) meshFilter->mesh = std::make_shared<Mesh>();
    std::vector<Vertex> corners(vertices.size());
    for (std::size_t i = 0; i < corners.size(); ++i) {
        corners[i].position = vertices[i];
        // Corners beyond the end of `uvs` keep the default texture coordinate.
        if (i < uvs.size()) corners[i].uv = uvs[i];
    }
    Mesh& mesh = *meshFilter->mesh;
    mesh.editVertices() = std::move(corners);
    mesh.editSlots() = {triangles};
}

void RectMesh::setLength(float value) {
    m_Length = value;
    UpdateShape();
}

Tween& RectMesh::DoLength(float endValue, float duration, float delay) {
    return tweenSetting(*this, &RectMesh::length, &RectMesh::setLength, endValue, duration, delay);
}

void RectMesh::InitMesh() {
    // Covers a call that comes before onCreate has found the renderer.
    if (!cacheTransform || !meshFilter) Init();
    // Corners 0 and 1 lie at the low z end, 2 and 3 at the high end, with the lower x first in
    // each pair. The two triangles share the diagonal from 0 to 3. `uvs` and the vertices in
    // UpdateShape must keep this order.
    triangles = {0, 2, 3, 0, 3, 1};
    uvs = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
    UpdateShape();
}

void RectMesh::UpdateShape() {
    const Vec2 x = extent(widthAlign, m_Width), z = extent(lengthAlign, m_Length);
    vertices = {offset + Vec3(x[0], 0, z[0]), offset + Vec3(x[1], 0, z[0]), offset + Vec3(x[0], 0, z[1]),
                offset + Vec3(x[1], 0, z[1])};
    UpdateMesh();
}

void RingMesh::setAngleBegin(float value) {
    _angleBegin = value;
    UpdateShape();
}

void RingMesh::setAngleEnd(float value) {
    _angleEnd = value;
    UpdateShape();
}

Tween& RingMesh::DoEndAngle(float endValue, float duration, float delay) {
    return tweenSetting(*this, &RingMesh::AngleEnd, &RingMesh::setAngleEnd, endValue, duration, delay);
}

void RingMesh::InitMesh() {
    if (!cacheTransform || !meshFilter) Init();
    // Zero or a negative count becomes one quad, which keeps the divisions by `segment` here and
    // in UpdateShape finite.
    if (segment < 2) segment = 1;
    triangles.clear();
    for (std::uint32_t k = 0; k < static_cast<std::uint32_t>(segment); ++k) {
        // Vertices come in pairs, inner 2k and outer 2k + 1, and quad k joins pair k to the next.
        // Quad 1 is therefore made of 2, 4, 5 and 2, 5, 3.
        triangles.insert(triangles.end(), {2 * k, 2 * k + 2, 2 * k + 3, 2 * k, 2 * k + 3, 2 * k + 1});
    }
    uvs.clear();
    float v = 0;
    for (int j = 0; j <= segment; ++j, v += 1.0f / segment) uvs.insert(uvs.end(), {{0, v}, {1, v}});
    UpdateShape();
}

void RingMesh::UpdateShape() {
    const float inner = _ringRadius - ringWidth / 2, outer = _ringRadius + ringWidth / 2;
    // From 0 to 90 degrees with 3 segments the step is 30, giving four pairs at 0, 30, 60 and 90.
    // That is one pair more than there are quads, as in `uvs`.
    const float step = (_angleEnd - _angleBegin) / segment;
    vertices.clear();
    float angle = _angleBegin;
    for (int j = 0; j <= segment; ++j, angle += step) {
        const Vec3 along{std::cos(angle * kRadiansPerDegree), 0, std::sin(angle * kRadiansPerDegree)};
        vertices.insert(vertices.end(), {offset + inner * along, offset + outer * along});
    }
    UpdateMesh();
}

}  // namespace kb
