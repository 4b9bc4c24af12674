/*
 * Makes distant scenery: hills lofted from rings of points, and rows of tall buildings scattered
 * about a path. Shapes vary by the random numbers that a site supplies.
 */
#include "content/scenery/backdrop.h"

#include "content/scenery/building_parts.h"
#include "content/scenery/paths.h"

namespace kb {

void addHill(const Site& site, Vec2 radii, float height, Color color) {
    constexpr int kRings = 6, kSectors = 20;
    constexpr float kTile = 70;  // metres, at which a leaf of the thicket is a whole tree
    Random random = site.random();
    const Vec2 phase{random.range(0, 2 * kPi), random.range(0, 2 * kPi)};
    std::vector<Path> rings(kRings + 1);
    for (int ring = 0; ring <= kRings; ++ring) {
        // Runs from 1 at the foot to 0 at the summit, where all of a ring's points fall together
        // and close the top.
        const float out = 1 - 1.0f * ring / kRings;
        for (int sector = 0; sector < kSectors; ++sector) {
            const float turn = 2 * kPi * sector / kSectors;
            // Whole numbers of waves per turn make the last sector meet the first without a step.
            const float spurs = 0.5f * std::sin(3 * turn + phase.x) + 0.35f * std::sin(7 * turn + phase.y);
            // The unevenness is scaled by `out`, so it fades towards the summit. The foot has no
            // rise and ends up 0.5 m below the site, which keeps its edge under the ground.
            const float rise = smoothstep(1, -0.1f, out) * (1 + out * (spurs + random.range(-0.15f, 0.15f)));
            rings[ring].emplace_back(std::sin(turn) * radii.x * out, rise * height - 0.5f,
                                     -std::cos(turn) * radii.y * out);
        }
    }
    MeshBuilder& mesh = site.draw(Skin::Thicket, color);
    const std::size_t first = mesh.vertices().size();
    mesh.loft(rings, {.closed = true, .creaseAngle = 90});
    for (std::size_t i = first; i < mesh.vertices().size(); ++i) {
        Vertex& vertex = mesh.vertices()[i];
        // Maps the thicket from straight above, replacing the coordinates that the loft gave.
        vertex.uv = Vec2(vertex.position.x, vertex.position.z) / kTile;
    }
}

void addSkyline(Scenery& scenery, const Path& path) {
    using namespace building;
    constexpr Facade kFacades[] = {
        {Skin::Flats, 3.8f, 2.9f}, {Skin::Flats, 3.8f, 2.9f}, {Skin::Office, 4, 3.4f}, {Skin::Curtain, 4, 3.9f}};
    for (const Pose& pose : paths::every(path, 48)) {
        Random random = scenery.at(pose).random();
        // Only the position is passed on, so the buildings do not turn with the path.
        const Site site = scenery.at(pose.position + pose.rotation * kRight * random.range(-30, 30));
        const Facade& facade = pick(random, kFacades);
        const Vec2 footprint = facade.skin == Skin::Flats ? Vec2(38, 16) : Vec2(random.range(22, 30));
        // Twenty storeys of flats, for example, put the roof at 20 * 2.9 = 58 m.
        const int storeys = 10 + random.index(18);
        for (const Face& face : facesOf(site, footprint)) addStoreys(face, facade, kWhite, 0, storeys);
        addFlatRoof(site, footprint, storeys * facade.storey, rgb(0xC8CED6), 2);
    }
}

}  // namespace kb
