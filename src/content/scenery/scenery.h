#pragma once

#include <map>
#include <optional>
#include <tuple>

#include "common/layers.h"
#include "content/scenery/skins.h"
#include "engine/geometry/mesh_builder.h"
#include "engine/math/random.h"

namespace kb {

class Site;

/// Gathers everything that stands still into one mesh for each skin and square of ground:
///
///     Scenery town(scene.add("Town"));
///     addGround(town, {{-50, -50}, {50, 50}}, Surface::Grass);
///     addTree(town.at({4, 0, 9}), Tree::Ginkgo);
///     town.finish();
///
/// A part that is switched or moved by itself is a Scenery of its own. Places are relative to the object.
class Scenery {
public:
    static constexpr float kSquareSize = 80;  // metres

    explicit Scenery(Object& object, Hour hour = Hour::Day);

    Object& object() const { return object_; }
    Hour hour() const { return hour_; }

    /// The heading is in degrees clockwise from +z.
    Site at(Vec3 position, float heading = 0);
    Site at(const Pose& pose);

    /// The mesh for shapes that lie near that point. Be done with it before the next draw(), here or on a site.
    MeshBuilder& draw(Skin skin, Color color, Vec3 near) { return draw(skin, color, near, Mat4(1)); }
    /// Unseen faces near that point, for wheels to roll on.
    MeshBuilder& firmGround(Vec3 near);

    /// Makes the renderers and the ground's colliders. Call it once, last.
    void finish();

private:
    friend class Site;
    using Square = std::pair<int, int>;

    MeshBuilder& draw(Skin skin, Color color, Vec3 near, const Mat4& place);

    Object& object_;
    Object& solids_;
    Object& lettering_;
    Hour hour_;
    std::map<std::pair<Square, Skin>, MeshBuilder> meshes_;
    std::map<Square, MeshBuilder> firmGround_;
    std::optional<MeshBuilder::Placement> placement_;
};

/// A place at which to build one thing, in that thing's own axes. Its origin is on the ground, and its front is seen by
/// looking along z: a sign on a site that heads along a lane faces that lane's drivers.
class Site {
public:
    Site(Scenery& scenery, const Pose& pose) : scenery_(&scenery), pose_(pose) {}

    Scenery& scenery() const { return *scenery_; }
    const Pose& pose() const { return pose_; }
    Vec3 point(Vec3 local) const { return pose_.position + pose_.rotation * local; }
    Site at(Vec3 offset, float turn = 0) const { return at(offset, euler(0, turn, 0)); }
    Site at(Vec3 offset, Quat turn) const { return {*scenery_, {point(offset), pose_.rotation * turn}}; }
    /// The same numbers for the same place, so that adding one thing changes no other.
    Random random() const;

    MeshBuilder& draw(Skin skin, Color color = kWhite) const;
    /// An unseen box that stands on `foot`.
    Object& solid(Vec3 foot, Vec3 size, Layer::Index layer = Layer::Scenery) const;
    /// Words that fill a box in the xy plane, on something solid. The result may be stretched.
    Object& write(std::string_view words, Vec3 middle, Vec2 box, Color color) const;

    /// Darkens a rectangle of ground, fading out over `blur` metres round it.
    void shade(Vec2 size, float blur, float strength) const;
    /// The fading rim alone, for what covers its own ground.
    void shadeRound(Vec2 size, float blur, float strength) const;
    /// A soft oval of shade.
    void blot(Vec2 size, float strength) const;
    /// At night, a halo at `lamp` and a pool of light that wide beneath it.
    void shine(Vec3 lamp, Color color, float poolSize) const;

private:
    Scenery* scenery_;
    Pose pose_;
};

template <class T, std::size_t Count>
const T& pick(Random& random, const T (&choices)[Count]) {
    return choices[random.index(Count)];
}

}  // namespace kb
