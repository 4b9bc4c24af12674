/*
 * Builds flat bars and rings on scene objects, then reads vertices and triangle indices back from
 * the MeshRenderer and compares them with worked positions. The first tests look at the geometry
 * that a shape's fields produce. The later ones put rings under a RingMeshAnim, let game time run
 * and read the angles at chosen moments. A shape takes up its fields in its first frames, so a
 * test sets them before that or calls a rebuild such as InitMesh or setLength afterwards.
 */
#include "menu/mesh_anims.h"

#include "engine/ui/widgets.h"
#include "menu/tween_text.h"

#include <gmock/gmock.h>

#include "support/game_test.h"

namespace kb {
namespace {

class MeshShapes : public GameTest {
protected:
    // The renderer goes on before the shape, and setUp runs before the first frames, so the shape
    // starts with the test's values. Without a setUp it starts with its defaults.
    template <class Shape>
    Shape& add(std::function<void(Shape&)> setUp = {}) {
        Object& object = scene().add("Shape");
        object.add<MeshRenderer>();
        Shape& shape = object.add<Shape>();
        if (setUp) setUp(shape);
        frames();
        return shape;
    }
    // Copies the positions, so a result keeps its values when the shape is rebuilt. The mesh has
    // to exist already, which the frames run by add see to.
    static std::vector<Vec3> corners(const Component& shape) {
        std::vector<Vec3> points;
        for (const Vertex& vertex : shape.object().get<MeshRenderer>()->mesh->vertices()) {
            points.push_back(vertex.position);
        }
        return points;
    }
    static const Mesh::Indices& triangles(const Component& shape) {
        return shape.object().get<MeshRenderer>()->mesh->slots().at(0);
    }
};

TEST_F(MeshShapes, ABarLiesInTheFlatPlaneAsEachAlignmentLaysItFromItsOffset) {
    struct Case {
        PivotAlign align;
        float from, to;
    };
    // The two numbers are the x edges relative to the offset for a width of 2. The cast value 3 is
    // expected to put both edges at 0, a bar without width.
    for (const auto [align, from, to] : {Case{PivotAlign::Left, 0, 2}, Case{PivotAlign::Center, -1, 1},
                                         Case{PivotAlign::Right, -2, 0}, Case{static_cast<PivotAlign>(3), 0, 0}}) {
        SCOPED_TRACE(static_cast<int>(align));
        auto& bar = add<RectMesh>();
        bar.offset = {10, 0.5f, 20};
        bar.m_Width = 2;
        bar.m_Length = 4;
        bar.widthAlign = align;
        bar.lengthAlign = PivotAlign::Left;
        bar.InitMesh();
        // Corners come in pairs, both x edges at the start of the length and then both at its end.
        // Centred, an offset of 10 gives x 9 and 11; the length of 4 runs from z 20 to 24.
        EXPECT_THAT(corners(bar), testing::ElementsAre(Vec3(10 + from, 0.5f, 20), Vec3(10 + to, 0.5f, 20),
                                                       Vec3(10 + from, 0.5f, 24), Vec3(10 + to, 0.5f, 24)));
        // Both triangles share the diagonal from corner 0 to corner 3. The index order decides
        // which way the face looks, so swapping two indices would turn it over.
        EXPECT_THAT(triangles(bar), testing::ElementsAre(0, 2, 3, 0, 3, 1));
    }
}

TEST_F(MeshShapes, ABarsLengthRebuildsItAndZeroCollapsesIt) {
    auto& bar = add<RectMesh>([](RectMesh& bar) { bar.lengthAlign = PivotAlign::Right; });
    // No frame runs between the setter and the check, so setLength has to rebuild the mesh itself.
    bar.setLength(3);
    EXPECT_EQ(corners(bar)[0].z, -3);
    bar.setLength(0);
    EXPECT_EQ(corners(bar)[0].z, corners(bar)[2].z);
}

TEST_F(MeshShapes, ARingHasAtLeastOneQuadAndStepsItsAngleAndTextureEvenly) {
    // Counts below one are raised to 1 and written back to the field, so 0 and -4 give the same
    // four corners as 1.
    for (const int segment : {0, -4, 1}) {
        auto& ring = add<RingMesh>([segment](RingMesh& ring) { ring.segment = segment; });
        EXPECT_EQ(ring.segment, 1);
        EXPECT_EQ(corners(ring).size(), 4);
        EXPECT_THAT(triangles(ring), testing::ElementsAre(0, 2, 3, 0, 3, 1));
    }

    auto& ring = add<RingMesh>([](RingMesh& ring) {
        ring.segment = 3;
        ring._ringRadius = 1;
        ring.ringWidth = 0.2f;
        ring._angleBegin = 0;
        ring._angleEnd = 90;
        ring.offset = {0, 0.1f, 0};
    });
    const std::vector<Vec3> points = corners(ring);
    // Three segments over 90 degrees make steps of 30 and four pairs of vertices, inner before
    // outer. The width of 0.2 is split evenly about radius 1, hence 0.9 and 1.1. Vertex 3 is the
    // outer one at 30 degrees, vertex 7 the outer one at 90.
    ASSERT_EQ(points.size(), 8);
    EXPECT_TRUE(near(points[0], {0.9f, 0.1f, 0}));
    EXPECT_TRUE(near(points[3], {1.1f * std::cos(glm::radians(30.0f)), 0.1f, 1.1f * std::sin(glm::radians(30.0f))}));
    EXPECT_TRUE(near(points[7], {0, 0.1f, 1.1f}));
    EXPECT_THAT(triangles(ring), testing::ElementsAre(0, 2, 3, 0, 3, 1, 2, 4, 5, 2, 5, 3, 4, 6, 7, 4, 7, 5));
    const std::vector<Vertex>& vertices = ring.object().get<MeshRenderer>()->mesh->vertices();
    // Vertex 5 is the outer one of the third pair, two of three steps along: v is 2/3, and u is 1
    // on the outer edge.
    EXPECT_FLOAT_EQ(vertices[5].uv.y, 2.0f / 3);
    EXPECT_EQ(vertices[5].uv.x, 1);

    ring.setAngleEnd(0);
    EXPECT_TRUE(near(corners(ring)[7], {1.1f, 0.1f, 0})) << "equal angles collapse it to a line";
}

TEST_F(MeshShapes, AGroupHidesItsShapesAtStartAndPlaysThemInAndOutWithinItsLongestTime) {
    Object& group = scene().add("Group");
    auto& anim = group.add<RingMeshAnim>();
    std::vector<RingMesh*> rings;
    for (const float end : {120.0f, -60.0f}) {
        Object& child = group.addChild("Ring");
        child.add<MeshRenderer>();
        auto& ring = child.add<RingMesh>();
        ring._angleBegin = 30;
        ring._angleEnd = end;
        rings.push_back(&ring);
    }
    // Inactive before the group starts, so the group passes it over and its ring keeps an end
    // angle of 90.
    Object& hidden = group.addChild("Hidden").setActive(false);
    hidden.add<MeshRenderer>();
    auto& left = hidden.add<RingMesh>();
    frames();
    for (RingMesh* ring : rings) EXPECT_EQ(ring->AngleBegin(), 0) << "every ring grows from 0 degrees";
    EXPECT_EQ(rings[0]->AngleEnd(), 0);

    anim.StartAnimation(true);
    // The longest duration plus the longest delay bounds the slowest ring. The extra 0.05 seconds
    // lets the last frame land on the exact angle that EXPECT_EQ asks for.
    run(anim.maxDuration + anim.maxDelay + 0.05f);
    EXPECT_EQ(rings[0]->AngleEnd(), 120);
    EXPECT_EQ(rings[1]->AngleEnd(), -60);
    EXPECT_EQ(left.AngleEnd(), 90) << "only active shapes belong";

    // One call plays both legs, each within the longest duration plus delay: the ring stands at 0
    // after the first and at 120 again after the second.
    anim.StartAnimToAndBack();
    run(anim.maxDuration + anim.maxDelay);
    EXPECT_EQ(rings[0]->AngleEnd(), 0);
    run(anim.maxDuration + anim.maxDelay + 0.05f);
    EXPECT_EQ(rings[0]->AngleEnd(), 120);
}

TEST_F(MeshShapes, AToggleButtonsCaptionChangesWhileFadedAndItsRingClosesAndOpensAgain) {
    Canvas& canvas = addCanvas(scene(), "Canvas");
    Text& caption = addText(canvas, "Caption", centred({100, 40}), "OFF");
    auto& fade = caption.object().add<TweenText>();
    Object& ringObject = scene().add("Ring");
    auto& rings = ringObject.add<RingMeshAnim>();
    rings.animAtStart = true;
    Object& arc = ringObject.addChild("Arc");
    arc.add<MeshRenderer>();
    auto& ring = arc.add<RingMesh>();
    ring._angleEnd = 270;
    auto& button = scene().add("Button").add<ButtonAnim>();
    button.tweenText = fade;
    button.ringMeshAnim = rings;
    // The ring opens by itself at the start; it has to be fully open before the button is pressed,
    // or its closing could not be seen.
    run(1);
    ASSERT_EQ(ring.AngleEnd(), 270);

    button.Open();
    // The checks fall at 0.45, 0.55, 1.05 and 1.65 seconds after Open. The word changes between
    // the first two, while the caption is nearly transparent, and the caption is opaque again by
    // the third.
    run(0.45f);
    EXPECT_EQ(caption.text(), "OFF");
    EXPECT_LT(caption.color.a, 0.2f);
    EXPECT_LT(ring.AngleEnd(), 270);
    run(0.1f);
    EXPECT_EQ(caption.text(), "ON");
    run(0.5f);
    EXPECT_EQ(caption.color.a, 1);
    run(0.6f);
    EXPECT_EQ(ring.AngleEnd(), 270) << "open again within twice its longest time and delay";
}

}  // namespace
}  // namespace kb
