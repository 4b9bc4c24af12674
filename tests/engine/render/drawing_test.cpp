/*
 * Renders small scenes and checks the colours that come out, covering materials, textures, lights,
 * shadows, culling and merging. A test places squares before the camera, changes one thing and
 * looks again at a point given as a fraction of the screen, from the lower left, with the middle
 * as the default. The camera sees 90 degrees from the origin along z, so a square of half side 1
 * at distance 1 just fills the view. That gives the positions used throughout: screen x = 0.5 + x
 * / (2 * z).
 */
#include "engine/render/light.h"
#include "engine/render/static_merge.h"
#include "picture_test.h"

namespace kb {
namespace {

using DrawingTest = PictureTest;

TEST_F(DrawingTest, EveryQualityShowsFrontFacesWhereTheCameraSaysEvenWhenMirrored) {
    const Vec3 place(2, 2, 4);
    MeshRenderer& square = addSquare(place, materials::matt(kRed), 0.5f);
    const Vec2 at = Vec2(camera.worldToScreen(place)) / static_cast<float>(kSide);
    // At depth 4 the view reaches 4 m to each side, so 2 m lies halfway out: 0.5 + 2 / 8 = 0.75.
    EXPECT_TRUE(near({at, 0}, {0.75f, 0.75f, 0}));
    EXPECT_TRUE(near(camera.screenToRay(at * static_cast<float>(kSide)).direction, normalized(place)));

    for (Quality quality : {Quality::Low, Quality::Medium, Quality::High}) {
        game.setQuality(quality);
        // The last pass left the square mirrored and turned away, so it is reset for each quality.
        square.object().setLocalScale(kOne).setLocalRotation(kNoRotation);
        const Vec3 lit = seen(at);
        EXPECT_GT(lit.r, 0.7f);
        // The opposite corner must be empty, which catches a picture that is upside down or
        // swapped left to right.
        EXPECT_TRUE(near(seen(1.0f - at), kZero));
        // A negative scale reverses the winding of the triangles. The face must still count as the
        // front, and once turned round, as the back.
        square.object().setLocalScale({-1, 1, 1});
        EXPECT_TRUE(near(seen(at), lit, 0.01f));
        square.object().setLocalRotation(euler(0, 180, 0));
        EXPECT_TRUE(near(seen(at), kZero));
    }
}

TEST_F(DrawingTest, MaterialsCombineWithWhatIsBehind) {
    const auto halfClear =
        std::make_shared<Texture>(Picture::generate(8, 8, [](Vec2 uv) { return uv.y > 0.5f ? kRed : kClear; }));
    const MaterialPtr cutout = materials::cutout(halfClear);
    const MaterialPtr shifted = materials::cutout(halfClear);
    cutout->shading = shifted->shading = Shading::Unlit;
    // Looked at below the middle, where the texture is clear. Half a texture of offset brings the
    // red half there, so the same spot turns from blue to red.
    shifted->setTextureOffset("_MainTex", {0, 0.5f});
    const std::pair<MaterialPtr, Color> cases[] = {
        {materials::unlit(kRed), kRed},
        {materials::blended(kRed.withAlpha(0.5f)), {0.5f, 0, 0.5f}},
        {materials::additive(kRed), {1, 0, 1}},
        {materials::emissive(kBlack, kGreen), kGreen},
        {cutout, kBlue},
        {shifted, kRed},
    };
    MeshRenderer& front = addSquare({0, 0, 1}, nullptr);
    addSquare({0, 0, 2}, materials::unlit(kBlue), 2);
    for (const auto& [material, expected] : cases) {
        front.materials[0] = material;
        EXPECT_TRUE(shows(expected, {0.5f, 0.25f}));
    }
}

TEST_F(DrawingTest, AMaskSlidesByItsOwnOffsetAndAPatternLiesInTheWorld) {
    const auto upperHalf =
        std::make_shared<Texture>(Picture::generate(8, 8, [](Vec2 uv) { return uv.y > 0.5f ? kWhite : kClear; }));
    const auto greenThenRed =
        std::make_shared<Texture>(Picture::generate(8, 8, [](Vec2 uv) { return uv.x < 0.5f ? kGreen : kRed; }));
    addSquare({0, 0, 2}, materials::unlit(kBlue), 2);
    MeshRenderer& square = addSquare({0, 0, 1}, materials::blended(kRed));
    // The renderer's own material, so that the changes below stay with this square.
    Material& front = square.ownMaterial();
    front.setTexture("_Cutout", upperHalf);
    EXPECT_TRUE(shows(kBlue, {0.5f, 0.25f}));
    EXPECT_TRUE(shows(kRed, {0.5f, 0.75f}));
    front.setTextureOffset("_MainTex", {0, 0.5f});  // moves the main texture alone
    EXPECT_TRUE(shows(kBlue, {0.5f, 0.25f}));
    front.setTextureOffset("_Cutout", {0, 0.5f});
    EXPECT_TRUE(shows(kRed, {0.5f, 0.25f}));

    // Four metres of world x to a repeat of the pattern, its left half at x = -2 to 0.
    front.mainColor = kWhite;
    front.setTexture("_Cutout", nullptr);
    front.setTexture("_PatternTex", greenThenRed);
    // World x is scaled by 0.25 and shifted by 0.5: -2 becomes 0, 0 becomes 0.5 and 2 becomes 1.
    // The spots looked at are x = -0.5 and 0.5, which give 0.375, green, and 0.625, red.
    front.setMatrix("_WavesBaseMatrix", compose({0.5f, 0, 0}, kNoRotation, {0.25f, 1, 1}));
    EXPECT_TRUE(shows(kGreen, {0.25f, 0.5f}));
    EXPECT_TRUE(shows(kRed, {0.75f, 0.5f}));
    square.object().setPosition({1, 0, 1});  // the pattern stays where it is in the world
    // The spot is still world x = 0.5, but now 0.5 to the left of the square's middle. A pattern
    // that moved with the square would be green here.
    EXPECT_TRUE(shows(kRed, {0.75f, 0.5f}));
}

/// The GPU's copy is all that a drawn texture needs; one that is edited bit by bit keeps its pixels.
TEST_F(DrawingTest, ADrawnTextureLetsGoOfItsPixelsAndLooksTheSame) {
    const auto red = std::make_shared<Texture>(Picture(8, 8, kRed));
    const auto kept = std::make_shared<Texture>(Picture(8, 8, kRed));
    kept->keepsPicture = true;
    const Vec3 place(2, 2, 4);
    const Vec2 at = Vec2(camera.worldToScreen(place)) / static_cast<float>(kSide);
    MeshRenderer& square = addSquare(place, materials::unlit(kWhite, red), 0.5f);
    EXPECT_GT(seen(at).r, 0.9f);
    EXPECT_TRUE(red->picture().pixels.empty());
    // The size must outlast the pixels it was first read from.
    EXPECT_EQ(red->width(), 8);
    EXPECT_GT(seen(at).r, 0.9f);  // drawn again from the GPU's copy

    square.materials[0] = materials::unlit(kWhite, kept);
    EXPECT_GT(seen(at).r, 0.9f);
    EXPECT_EQ(kept->picture().pixels.size(), 64u);
}

/// Its mipmaps: stripes seen from afar blend, without a fringe where they are clear, whatever the texture's shape.
TEST_F(DrawingTest, AFarTextureShowsTheMeanOfItsPixels) {
    // Sizes that are not powers of two, and a single row, where halving for the next mipmap does
    // not come out even or has nothing left to halve.
    for (const glm::ivec2 size : {glm::ivec2(96, 64), glm::ivec2(90, 30), glm::ivec2(64, 1)}) {
        const auto stripes = std::make_shared<Texture>(
            Picture::generate(size.x, size.y, [&](Vec2 uv) { return int(uv.x * size.x) % 2 ? kRed : kClear; }));
        const MaterialPtr material = materials::blended(kWhite, stripes);
        material->shading = Shading::Unlit;
        material->fogged = false;
        // Four texels or more to a pixel, and some twenty at the smaller size.
        for (const float halfSide : {0.25f, 0.05f}) {
            Object& square = addSquare({0, 0, 1}, material, halfSide).object();
            const float covered = halfSide * kSide / 2;  // pixels from its middle to an edge
            for (const float x : {-0.5f, 0.0f, 0.5f}) {
                // Halfway to the edge of the smaller picture of the square: with a half side of
                // 0.25 the points are 0.4375, 0.5 and 0.5625.
                const float along = 0.5f + x * covered / kSide;
                SCOPED_TRACE(testing::Message() << size.x << "x" << size.y << " at " << halfSide << ", " << x);
                // Red and clear stripes of equal width over black give half red. A colour bleeding
                // out of the clear texels would shift this.
                EXPECT_TRUE(near(seen({along, 0.5f}), {0.5f, 0, 0}, 0.06f));
            }
            square.destroy();
        }
    }
}

TEST_F(DrawingTest, ARendererIsDrawnWhereverItsParentOrItsMeshTakesIt) {
    Object& holder = scene().add("Holder", {0, 0, 4});
    Object& child = holder.addChild("Square");
    Mesh& mesh = child.add<MeshRenderer>(square(), materials::unlit(kRed)).ownMesh();
    const auto shiftMesh = [&](float z) {
        for (Vertex& vertex : mesh.editVertices()) vertex.position.z += z;
    };
    // The holder is at z = 4, so the vertices land at -4 while the object itself has not moved.
    // Visibility must follow the edited mesh and not just the transform.
    shiftMesh(-8);  // behind the camera
    EXPECT_TRUE(shows(kBlack));
    shiftMesh(8);
    EXPECT_TRUE(shows(kRed));
    holder.setPosition({0, 0, -4});
    EXPECT_TRUE(shows(kBlack));
    holder.setPosition({0, 0, 4});
    EXPECT_TRUE(shows(kRed));
    // A scale of zero leaves nothing to see, and its matrix cannot be inverted.
    child.setLocalScale(Vec3(0));
    EXPECT_TRUE(shows(kBlack));
}

TEST_F(DrawingTest, DecalsCoverTheGroundAndEachOtherInOrderFarFromTheOrigin) {
    const Vec3 far(900, 0, 900);
    // A very flat view: its upper edge points 0.5 degrees down and meets the ground 1.5 /
    // tan(0.5°) = 172 m away, within the 250 m of the smallest sheet. The whole picture should
    // thus be green.
    camera.object().setPosition(far + Vec3(0, 1.5f, 0)).setRotation(euler(2, 31, 0));
    camera.fieldOfView = 3;
    const auto lay = [&](const MaterialPtr& material, float halfSide, float yaw) {
        material->shading = Shading::Unlit;
        material->fogged = false;
        addSquare(far, material, halfSide).object().setRotation(euler(90, yaw, 0));
    };
    // The three lie in exactly the same plane and are added from the top down, so neither depth
    // nor the order of adding can give the right result; the kind of decal has to.
    lay(materials::decal(Decal::Marking, kGreen), 250, 17);
    lay(materials::decal(Decal::Paving, kBlue), 300, 50);
    lay(materials::matt(kRed), 400, 0);
    frames();
    const Picture picture = game.screenshot();
    // One flickering pixel is enough to fail.
    EXPECT_EQ(std::ranges::count(picture.pixels, Rgba8(kGreen)), kSide * kSide);
}

TEST_F(DrawingTest, PaintWaveSpreadsFromItsStartOnOneRendererOnly) {
    const MaterialPtr paint = materials::paint(kRed);
    // Both squares start from the same paint, but the upper one takes its own copy, which alone
    // gets the wave.
    Material& own = addSquare({0, 1, 1}, paint).ownMaterial();
    addSquare({0, -1, 1}, paint);
    own.setColor("_TargetColor", kGreen);
    own.setVector("_StartPos", {-1, 0, 1});
    own.setNumber("_WaveOffset", 1);
    const auto green = [&](Vec2 at) { return seen(at).g > seen(at).r; };
    // With the wave 1 m out from x = -1, this spot is 0.28 m from the start and painted; the next,
    // at x = 0.8, is 1.8 m away. The third is as near as the first but on the lower square.
    EXPECT_TRUE(green({0.1f, 0.6f}));
    EXPECT_FALSE(green({0.9f, 0.6f}));
    EXPECT_FALSE(green({0.1f, 0.4f}));
    // The property exists but holds a number, so setting a colour must be refused.
    EXPECT_THROW(own.setColor("_WaveOffset", kRed), Miss);
}

TEST_F(DrawingTest, SpotLightsItsConeWithinItsRangeAndTheSunCastsShadowsOnHigh) {
    environmentOf(scene()) = Environment::night();
    addSquare({0, 0, 5}, materials::matt(), 5);
    const Vec3 dark = seen();
    auto& lamp = scene().add("Lamp").add<Light>(LightKind::Spot);
    lamp.spotAngle = 40;
    EXPECT_GT(seen().r, dark.r + 0.3f);
    // A cone of 40 degrees reaches 20 to each side. This spot is 4 m out at a distance of 5 m,
    // about 39 degrees off.
    EXPECT_TRUE(near(seen({0.9f, 0.5f}), dark, 0.01f));
    // The wall is 5 m away, so a range of 4 m ends short of it.
    lamp.range = 4;
    EXPECT_TRUE(near(seen(), dark, 0.01f));

    environmentOf(scene()) = {.toSun = {0, 0.3f, -1}};
    // From the middle of the wall, ten times the sun's direction leads to (0, 3, -5), where the
    // blocker stands. It is behind the camera, so a caster out of view must still throw its
    // shadow.
    MeshRenderer& blocker = addSquare({0, 3, -5}, materials::matt());
    game.setQuality(Quality::High);
    const float sunlit = seen({0.9f, 0.5f}).r;
    EXPECT_LT(seen().r, sunlit - 0.2f);
    blocker.castsShadows = false;
    EXPECT_NEAR(seen().r, sunlit, 0.01f);
}

TEST_F(DrawingTest, EachSurfaceKeepsItsOwnLampsWhateverOrderTheSolidsAreDrawnIn) {
    environmentOf(scene()) = Environment::night();
    // The lamps will hang 1 m before the outer squares with a range of 1.5 m. The middle square's
    // nearest edge is 2.1 m to the side, out of reach of both.
    for (const float x : {-3.0f, 0.0f, 3.0f}) addSquare({x, 0, 5}, materials::matt(), 0.9f);
    const Vec3 dark = seen();
    const auto addLamp = [&](float x, Color color) {
        auto& lamp = scene().add("Lamp", {x, 0, 4}).add<Light>(LightKind::Point);
        lamp.color = color;
        lamp.range = 1.5f;
    };
    addLamp(-3, kRed);
    addLamp(3, kGreen);
    const Vec3 left = seen({0.2f, 0.5f}), middle = seen(), right = seen({0.8f, 0.5f});
    EXPECT_GT(left.r, left.g + 0.2f);
    EXPECT_GT(right.g, right.r + 0.2f);
    EXPECT_TRUE(near(middle, dark, 0.01f));
}

TEST_F(DrawingTest, ASunLightTurnsTheSunAndDimsTheSkyToNight) {
    camera.background = Background::Sky;
    // Turned 90 degrees about x the light shines straight down, so the direction to the sun is up.
    auto& sun = scene().add("Sun", kZero, euler(90, 0, 0)).add<Light>(LightKind::Sun);
    EXPECT_TRUE(shows(Environment::day().horizon, {0.5f, 0.2f}));
    EXPECT_TRUE(near(effectiveEnvironment(scene()).toSun, kUp));
    sun.intensity = 0.1f;
    EXPECT_TRUE(shows(Environment::night().horizon, {0.5f, 0.2f}));
}

TEST_F(DrawingTest, FogHidesTheFarClip) {
    camera.background = Background::Sky;
    camera.farClip = 100;
    // Just inside the far clip the red must already have faded into the horizon's colour, or
    // things would pop into view there.
    addSquare({0, 0, 99.5f}, materials::unlit(kRed), 100);
    EXPECT_TRUE(shows(Environment::day().horizon));
}

TEST_F(DrawingTest, OneCameraFillsSeveralTargetsThoughOnlyTheLastFrameIsDrawn) {
    constexpr int kHidden = 5;
    camera.layerMask = ~(1u << kHidden);
    auto& mirror = scene().add("Mirror").add<Camera>();
    mirror.layerMask = 1u << kHidden;
    for (const auto& [x, color] : {std::pair(-1.0f, kRed), std::pair(1.0f, kGreen)}) {
        addSquare({x, 0, 0.5f}, materials::unlit(color)).object().setLayer(kHidden);
        // The earlier target is no longer drawn into once this changes, yet its square must keep
        // showing the red picture it got.
        mirror.target = Texture::renderTarget(16, 8);
        mirror.object().setPosition({x, 0, 0});
        addSquare({x, 0, 1}, materials::unlit(kWhite, mirror.target));
        frames();
    }
    EXPECT_TRUE(shows(kRed, {0.1f, 0.5f}));
    EXPECT_TRUE(shows(kGreen, {0.9f, 0.5f}));
}

TEST_F(DrawingTest, DistanceAndQualityChooseWhatIsDrawn) {
    MeshRenderer& square = addSquare({0, 0, 50}, materials::unlit());
    // A coarse mesh of one triangle instead of two, so the count tells which mesh was drawn.
    square.coarseMesh = std::make_shared<Mesh>(square.mesh->vertices(), std::vector<Mesh::Indices>{{0, 1, 2}});
    const auto triangles = [&](float z, Quality quality) {
        square.object().setPosition({0, 0, z});
        game.setQuality(quality);
        seen();
        return game.drawStats().triangles - 1;  // one carries the picture to the screen
    };
    square.drawDistance = 100;
    EXPECT_EQ(triangles(50, Quality::Medium), 2);
    EXPECT_EQ(triangles(50, Quality::Low), 1);
    EXPECT_EQ(triangles(110, Quality::Medium), 0);
    // Behind the camera the square must cost nothing, though it is within its draw distance.
    EXPECT_EQ(triangles(-50, Quality::Medium), 0);
}

TEST_F(DrawingTest, MergingKeepsThePictureAndLeavesSwitchedPartsAlone) {
    Object& group = scene().add("Group", {0, 0, 8}, euler(0, 0, 20));
    const MaterialPtr wall = materials::matt(kRed);
    // Negative x also gives a negative scale, so two of the walls are mirrored and merging has to
    // keep their faces the right way round.
    for (float x : {-6, -3, 3, 6}) {
        group.addChild("Wall", {x, 0, 0}, euler(0, 5 * x, 0))
            .setLocalScale({x / 5, 2, 1})
            .add<MeshRenderer>(square(), wall);
    }
    group.addChild("Backdrop", {0, 0, 9}).setLocalScale({90, 5, 1}).add<MeshRenderer>(square(), materials::matt(kBlue));
    Object& sign = group.addChild("Sign");
    sign.add<MeshRenderer>(square(), materials::unlit(kGreen));
    frames();
    const Picture before = game.screenshot();
    const int callsBefore = game.drawStats().drawCalls;

    // The sign is merged by itself first, and merging the group must then leave it apart. Below it
    // is switched off, and the blue backdrop has to appear; a sign baked into the group would
    // still cover it.
    mergeStatic(sign);
    mergeStatic(group);
    frames();
    const Picture after = game.screenshot();
    int changed = 0;
    // Differences of up to two levels are taken as rounding, since merged vertices go through
    // other arithmetic.
    for (std::size_t i = 0; i < before.pixels.size(); ++i)
        changed += std::abs(before.pixels[i].r - after.pixels[i].r) > 2;
    EXPECT_LT(changed, 8);
    EXPECT_LT(game.drawStats().drawCalls, callsBefore);
    EXPECT_TRUE(shows(kGreen));
    sign.setActive(false);
    EXPECT_GT(seen().b, 0.5f);
}

TEST_F(DrawingTest, AMeshFollowsEditsAndMayBeSharedWithAnotherGameAndOutliveIt) {
    MeshRenderer& square = addSquare({0, 0, 1}, materials::unlit());
    EXPECT_TRUE(shows(kWhite));
    {
        Game other({.screenSize{8, 8}});
        other.scene().add("Camera").add<Camera>();
        // Both games draw the very same mesh object. When this one ends, whatever it releases must
        // not be what the first game draws from.
        other.scene().add("Square", kForward).add<MeshRenderer>(square.mesh, materials::unlit(kBlue));
        other.frame(kFrameTime);
        EXPECT_EQ(other.screenshot().at(4, 4), Rgba8(kBlue));
    }
    EXPECT_TRUE(shows(kWhite));
    // The mesh has been drawn before, so the new colours show only if the edit reaches the GPU's
    // copy as well.
    for (Vertex& vertex : square.mesh->editVertices()) vertex.color = kGreen;
    EXPECT_TRUE(shows(kGreen));
}

}  // namespace
}  // namespace kb
