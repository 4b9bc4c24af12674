#pragma once

#include "engine/render/camera.h"
#include "engine/render/environment.h"
#include "engine/render/mesh_renderer.h"
#include "support/game_test.h"

namespace kb {

inline constexpr Color kRed{1, 0, 0}, kGreen{0, 1, 0}, kBlue{0, 0, 1};

/// A small screen, and a camera at the origin that sees from -1 to 1 at one metre against a black background.
class PictureTest : public GameTest {
protected:
    static constexpr int kSide = 64;  // pixels

    PictureTest() : GameTest({.screenSize{kSide, kSide}}) {
        game.setQuality(Quality::Medium);
        camera.fieldOfView = 90;
        camera.background = Background::Plain;
    }

    /// A square of side 2 that faces the origin from along the z axis.
    static MeshPtr square() {
        std::vector<Vertex> corners;
        for (Vec2 uv : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)}) {
            corners.push_back({Vec3(uv * 2.0f - 1.0f, 0), -kForward, uv});
        }
        return std::make_shared<Mesh>(corners, std::vector<Mesh::Indices>{{0, 1, 2, 0, 2, 3}});
    }
    MeshRenderer& addSquare(Vec3 position, MaterialPtr material, float halfSide = 1) {
        Object& object = scene().add("Square", position).setLocalScale(Vec3(halfSide));
        return object.add<MeshRenderer>(square(), std::move(material));
    }

    /// The colour after one more frame, at a fraction of the screen from the bottom left.
    Vec3 seen(Vec2 at = {0.5f, 0.5f}) {
        frames();
        const Picture picture = game.screenshot();
        const Color color = picture.at(at.x * picture.width, (1 - at.y) * picture.height).color();
        return {color.r, color.g, color.b};
    }
    testing::AssertionResult shows(Color color, Vec2 at = {0.5f, 0.5f}) {
        return near(seen(at), {color.r, color.g, color.b}, 0.03f);
    }

    Camera& camera = scene().add("Camera").add<Camera>();
};

}  // namespace kb
