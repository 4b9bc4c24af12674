#pragma once

// Flat shapes whose meshes are built at run time, so that a bar or an arc can grow by tweening one value.

#include <vector>

#include "engine/animation/tween.h"
#include "engine/render/mesh_renderer.h"

namespace kb {

/// A shape in its object's local x-z plane, drawn by the object's MeshRenderer.
class PrimitiveBase : public Component {
public:
    Vec3 offset = kZero;  ///< Where the shape's origin sits in the object's own space.

    /// Builds the triangles and texture coordinates, then the shape. Call it again after changing a setting.
    virtual void InitMesh() {}
    /// Works out the corners and hands them to the mesh.
    virtual void UpdateShape() {}

protected:
    void onCreate() override;
    void Init();
    void UpdateMesh();

    Ref<MeshRenderer> meshFilter;
    Ref<Object> cacheTransform;
    std::vector<Vec3> vertices;
    std::vector<std::uint32_t> triangles;
    std::vector<Vec2> uvs;
};

enum class PivotAlign { Left = 0, Center = 1, Right = 2 };

/// A bar: `m_Width` across x, `m_Length` along z, each laid from the origin as its alignment says.
class RectMesh : public PrimitiveBase {
public:
    float m_Width = 0.05f;  // metres
    float m_Length = 1;     // metres
    PivotAlign widthAlign = PivotAlign::Center;
    PivotAlign lengthAlign = PivotAlign::Center;

    float length() const { return m_Length; }
    void setLength(float value);
    Tween& DoLength(float endValue, float duration, float delay);

    void InitMesh() override;
    void UpdateShape() override;
};

/// An arc of a ring about the origin, from `_angleBegin` to `_angleEnd` degrees (0 is along x, 90 along z), made of
/// `segment` quads.
class RingMesh : public PrimitiveBase {
public:
    int segment = 1;
    float ringWidth = 0.05f;  // metres
    float _ringRadius = 1;    // metres, to the middle of its width
    float _angleBegin = 0;    // degrees
    float _angleEnd = 90;     // degrees

    float AngleBegin() const { return _angleBegin; }
    void setAngleBegin(float value);
    float AngleEnd() const { return _angleEnd; }
    void setAngleEnd(float value);
    Tween& DoEndAngle(float endValue, float duration, float delay);

    void InitMesh() override;
    void UpdateShape() override;
};

}  // namespace kb
