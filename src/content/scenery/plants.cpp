/*
 * Builds trees, shrubs and planters from leaf cards, poles and blocks in the axes of a Site. Trees
 * and shrubs share addCard(), and their variation comes from the random numbers of their own
 * place, so a rebuilt scene looks the same. Groves and planters only work out places and hand each
 * one to addTree() or addShrub().
 */
#include "content/scenery/plants.h"

#include "content/scenery/shapes.h"

namespace kb {
namespace {

/// A crown is a stack of rings of leaf cards. Lengths are metres.
struct Species {
    Color leaves;
    Color bark;
    float crownFoot;
    float height;
    float lowRadius;  ///< Of the lowest ring, and of the highest.
    float topRadius;
    Vec2 card;  ///< Half its width and height.
};

// Indexed by the value of Tree, so the order must match that enum.
constexpr Species kSpecies[] = {
    {rgb(0x8CB84A), rgb(0x77695A), 3.9f, 7.6f, 1.1f, 0.2f, {1.55f, 1.65f}},
    {rgb(0xFFCC34), rgb(0x77695A), 3.9f, 7.6f, 1.1f, 0.2f, {1.55f, 1.65f}},
    {rgb(0x649C4A), rgb(0x7B7268), 4.3f, 6.7f, 1.9f, 1.0f, {2.0f, 1.75f}},
    {rgb(0x4A8C52), rgb(0x96603F), 4.6f, 8.0f, 1.5f, 0.4f, {1.75f, 0.85f}},
    {rgb(0xFFD6F4), rgb(0x54423E), 3.3f, 4.9f, 1.7f, 0.8f, {1.75f, 1.45f}},
    {rgb(0xD4E2DC), rgb(0x96603F), 4.6f, 8.0f, 1.5f, 0.4f, {1.75f, 0.85f}},  // a pine under snow
};

/// Its normals point away from the crown's heart, so that the cards are lit as one round mass.
void addCard(MeshBuilder& mesh, Vec3 middle, Quat turn, Vec2 reach, Vec3 heart) {
    // The leaf mesh is shared with other plants, so the faces must count from its present size.
    const auto first = static_cast<std::uint32_t>(mesh.vertices().size());
    for (const Vec2 uv : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)}) {
        const Vec3 corner = middle + turn * Vec3((uv * 2.0f - 1.0f) * reach, 0);
        mesh.vertex(corner, normalized(corner - heart) + kUp * 0.55f, uv);
    }
    mesh.face(first, first + 1, first + 2);
    mesh.face(first, first + 2, first + 3);
}

}  // namespace

void addTree(const Site& site, Tree tree, float scale) {
    constexpr int kCards = 12;
    constexpr float kGoldenAngle = 137.5f;
    const Species& species = kSpecies[static_cast<int>(tree)];
    // All variation below is drawn from this one sequence, so a draw added or moved changes the
    // look of every tree after that step.
    Random random = site.random();
    scale *= random.range(0.88f, 1.12f);
    const Vec3 lean = Vec3(random.range(-1, 1), 0, random.range(-1, 1)) *
                      (tree == Tree::Pine || tree == Tree::SnowyPine ? 0.6f : 0.15f);
    // The middle of the crown, 5.75 m up for a ginkgo at scale 1 before its lean. The trunk ends a
    // little above it, hidden among the leaves, and the cards take their normals from it.
    const Vec3 heart = (lean + kUp * (species.crownFoot + species.height) / 2.0f) * scale;
    const Color leaves = species.leaves * Color{random.range(0.88f, 1), random.range(0.95f, 1), 1};
    const float firstBearing = random.range(0, 360);

    shapes::pole(site.draw(Skin::Fixture, species.bark), kZero, heart + kUp * scale, 0.17f * scale, 0.3f);
    for (const float bearing : {firstBearing, firstBearing + 170}) {
        const Vec3 tip = heart + euler(0, bearing, 0) * kForward * (0.7f * species.lowRadius * scale);
        shapes::pole(site.draw(Skin::Detail, species.bark), heart * 0.36f, tip, 0.075f * scale, 0.3f, 3);
    }

    // Fetched only after the trunk and branches are done, since a later draw() would end its use.
    MeshBuilder& mesh = site.draw(Skin::Leaves);
    for (int i = 0; i < kCards; ++i) {
        const float rise = i / (kCards - 1.0f);
        // Successive cards at the golden angle never line up above each other: they stand at 0,
        // 137.5, 275 and then 52.5 degrees from the first.
        const float bearing = firstBearing + i * kGoldenAngle;
        // Squaring the rise keeps the crown wide for longer: halfway up, a ginkgo's ring has a
        // radius of 0.875 m instead of 0.65 m.
        const Vec3 out = euler(0, bearing, 0) * kForward * lerp(species.lowRadius, species.topRadius, square(rise));
        const Vec3 middle = (lean + out + kUp * lerp(species.crownFoot, species.height, rise)) * scale;
        // Every third card lies nearly flat, for the view from above; the rest stand at all angles to the trunk.
        const float tilt = i % 3 == 1 ? -62 : random.range(-28, 8);
        mesh.color(leaves.shaded(lerp(0.8f, 1, rise + random.range(0, 0.3f))));
        addCard(mesh, middle, euler(tilt, bearing + random.range(-45, 45), 0), species.card * scale, heart);
    }

    site.blot(Vec2(2.1f * (species.lowRadius + species.card.x) * scale), 0.3f);
    // Stands for the trunk alone and ignores `scale`.
    site.solid(kZero, {0.35f, 3, 0.35f});
}

void addStreetTree(const Site& site, Tree tree) {
    site.draw(Skin::Coating, rgb(0x5E5044)).floor(kZero, {1.2f, 1.2f}, {{0, 0}, {0.2f, 0.2f}});
    addTree(site, tree);
}

void addGrove(Scenery& scenery, const Rect& area, float height, float spacing) {
    constexpr Tree kMix[] = {Tree::Zelkova, Tree::Zelkova, Tree::Pine, Tree::Pine, Tree::Ginkgo, Tree::Cherry};
    // At least one plot each way, however small the area. An area of 30 by 22 m at a spacing of 8
    // m gets 4 by 3 plots with a tree in each.
    const Vec2 counts = glm::max(glm::round(area.size() / spacing), 1.0f);
    Random random = scenery.at({area.min.x, height, area.min.y}).random();
    for (int i = 0; i < counts.x * counts.y; ++i) {
        const Vec2 plot(i % static_cast<int>(counts.x), i / static_cast<int>(counts.x));
        // Keeping to the middle 60% of its plot leaves a tree at least 0.4 of a plot from its
        // neighbours.
        const Vec2 place =
            area.min + area.size() * (plot + Vec2{random.range(0.2f, 0.8f), random.range(0.2f, 0.8f)}) / counts;
        addTree(scenery.at({place.x, height, place.y}), pick(random, kMix), 1.15f);
    }
}

void addShrub(const Site& site, float width, Color color) {
    const float bearing = site.random().range(0, 360);
    const Vec2 reach = Vec2(0.56f, 0.42f) * width;
    MeshBuilder& mesh = site.draw(Skin::Leaves, color);
    // Three upright cards cross at the middle and a flat one closes the top. The upright ones
    // reach 0.16 of the width below the ground, so no gap shows under the leaves.
    for (const float turn : {0, 60, 120})
        addCard(mesh, kUp * (0.26f * width), euler(0, bearing + turn, 0), reach, kZero);
    addCard(mesh, kUp * (0.36f * width), euler(90, bearing, 0), Vec2(reach.x * 0.9f), kZero);
}

void addPlanter(const Site& site, float length) {
    const Vec3 size(length, 0.5f, 0.8f);
    shapes::block(site.draw(Skin::Detail, rgb(0xBDB6AA)), kZero, size);
    site.solid(kZero, size);
    site.shadeRound({size.x, size.z}, 0.4f, 0.35f);
    // Rounded down: 2.4 m gives 3 shrubs, at -0.8, 0 and 0.8 m. A trough shorter than 0.7 m stays
    // empty.
    const int count = static_cast<int>(length / 0.7f);
    for (int i = 0; i < count; ++i)
        addShrub(site.at({length * ((i + 0.5f) / count - 0.5f), size.y, 0}), 0.95f, i % 2 ? kShrubGreen : kAzalea);
}

}  // namespace kb
