/*
 * Builds solids and swept surfaces with MeshBuilder and checks the finished mesh by its numbers.
 * Solids are compared with the volume known from geometry, both plain and mirrored; a sweep is
 * checked by how many vertices it shares between faces.
 */
#include "engine/geometry/mesh_builder.h"

#include <gtest/gtest.h>

#include "engine/geometry/outlines.h"

namespace kb {
namespace {

// A shape, the call that builds it and its exact volume. The round ones are built with many sides,
// and 64 sides fall short of a circle's area by about 0.16%, within the 1% allowed.
struct Solid {
    const char* name;
    std::function<void(MeshBuilder&)> build;
    float volume;
};

// An L of area 2 * 2 - 1 = 3; extruded from 1 to -1 it holds 6.
const Outline kEll{{0, 0}, {0, 2}, {1, 2}, {1, 1}, {2, 1}, {2, 0}};

/// The enclosed volume comes out right only if the surface is closed and every face is the right way out.
TEST(MeshBuilder, SolidsAreClosedAndFaceOutwardsEvenWhenMirrored) {
    const std::vector<Solid> solids{
        {"box",
         [](MeshBuilder& b) {
             b.box(kOne, {1, 2, 3});
         },
         6},
        {"rounded box", [](MeshBuilder& b) { b.roundedBox(kOne, Vec3(3), 1, 16); }, 1 + 6 + 3 * kPi + 4 * kPi / 3},
        {"cone", [](MeshBuilder& b) { b.cone(kZero, kUp * 3.0f, 1, 0, 64); }, kPi},
        {"ellipsoid",
         [](MeshBuilder& b) {
             b.ellipsoid(kOne, {1, 2, 3}, 64);
         },
         8 * kPi},
        {"concave prism", [](MeshBuilder& b) { b.extrude(kEll, 1, -1); }, 6},
        {"revolved drum",
         [](MeshBuilder& b) {
             b.revolve({{0, 0}, {1, 0}, {1, 2}, {0, 2}}, 64);
         },
         2 * kPi},
        {"mitred tube",
         [](MeshBuilder& b) {
             b.tube({kZero, {0, 5, 0}, {5, 5, 0}}, 1, 64);
         },
         10 * kPi},
    };
    for (const Solid& solid : solids) {
        for (const float side : {1.0f, -1.0f}) {
            SCOPED_TRACE(solid.name);
            MeshBuilder builder;
            // Moving and turning keep the volume, and so does a scale of -1. That scale does
            // reverse the winding of triangles, so the builder has to turn them round again. The
            // offset also keeps the origin away from the solid's centre, so gaps in the surface
            // show up in the sum.
            const auto placement = builder.at({4, 5, 6}, euler(10, 20, 30), {side, 1, 1});
            solid.build(builder);
            const MeshPtr mesh = builder.build();

            float volume = 0;
            const Mesh::Indices& corners = mesh->slots()[0];
            for (std::size_t i = 0; i < corners.size(); i += 3) {
                const auto corner = [&](int n) { return mesh->vertices()[corners[i + n]]; };
                const Vec3 area =
                    cross(corner(1).position - corner(0).position, corner(2).position - corner(0).position);
                // Adds the signed volume of the tetrahedron between the triangle and the origin.
                // Over a closed surface the parts outside the solid cancel; an inward face counts
                // with the wrong sign.
                volume += dot(corner(0).position, area) / 6;
                // The winding and the stored normal must agree, or a face would be lit from the
                // wrong side.
                ASSERT_GT(dot(area, corner(0).normal), 0);
            }
            EXPECT_NEAR(volume, solid.volume, solid.volume * 0.01f);
        }
    }
}

TEST(MeshBuilder, LoftsAreSmoothOverGentleBendsAndSharpOverCreases) {
    const auto verticesWith = [](float creaseAngle) {
        return MeshBuilder()
            .sweep({{-1, 0}, {0, 0.3f}, {1, 0}}, {kZero, kForward}, {.creaseAngle = creaseAngle})
            .build()
            ->vertices()
            .size();
    };
    // The profile rises and falls by 0.3 over 1, about 16.7 degrees each way, so it bends by 33.4
    // degrees in the middle. Below a crease angle of 40 the middle is shared, giving 3 vertices at
    // each of 2 ends. With 30 it is split into two, giving 4 at each end.
    EXPECT_EQ(verticesWith(40), 6u);
    EXPECT_EQ(verticesWith(30), 8u);
}

}  // namespace
}  // namespace kb
