/*
 * Collects still shapes into one mesh for each skin and square, and turns them into renderers and
 * ground colliders in finish(). A Site translates a thing's own axes into those of the scenery and
 * passes its shapes on to the private draw(). Boxes, lettering and halos become objects at once,
 * whereas drawn shapes wait in the maps until finish().
 */
#include "content/scenery/scenery.h"

#include "engine/physics/collider.h"
#include "engine/render/light.h"
#include "engine/render/static_merge.h"
#include "engine/ui/text_mesh.h"

namespace kb {
namespace {

constexpr Vec2 kSolidShade{0.35f, 0.5f};  // where the blot's picture begins to fade
constexpr Vec2 kNoShade{0, 0.5f};

std::pair<int, int> squareOf(Vec3 point) {
    // Floor, not truncation, so that squares keep their size across zero: x = 100 is in square 1,
    // x = -10 in square -1.
    const glm::ivec3 square(glm::floor(point / Scenery::kSquareSize));
    return {square.x, square.z};
}

}  // namespace

Scenery::Scenery(Object& object, Hour hour)
    : object_(object), solids_(object.addChild("Solids")), lettering_(object.addChild("Lettering")), hour_(hour) {}

Site Scenery::at(Vec3 position, float heading) {
    return at({position, euler(0, heading, 0)});
}

Site Scenery::at(const Pose& pose) {
    return {*this, pose};
}

MeshBuilder& Scenery::draw(Skin skin, Color color, Vec3 near, const Mat4& place) {
    MeshBuilder& mesh = meshes_[{squareOf(near), skin}];
    // The scenery holds a single placement, and emplace() destroys the previous one first. That is
    // why a mesh from an earlier draw() must no longer be used.
    placement_.emplace(mesh, place);
    return mesh.color(color);
}

MeshBuilder& Scenery::firmGround(Vec3 near) {
    // Involves no placement, so points are given in the scenery's axes and a mesh from draw()
    // stays usable.
    return firmGround_[squareOf(near)];
}

void Scenery::finish() {
    // No further draw() will end the last placement, so it is ended here before the meshes are
    // built.
    placement_.reset();
    Object& drawn = object_.addChild("Meshes");
    for (auto& [key, mesh] : meshes_) {
        mesh.vertices().shrink_to_fit();
        auto& renderer = drawn.addChild("Square").add<MeshRenderer>();
        renderer.mesh = mesh.build();
        dress(renderer, key.second, hour_);
    }
    for (auto& [square, mesh] : firmGround_)
        solids_.addChild("Ground").setLayer(Layer::Ground).add<MeshCollider>(mesh.build());
    mergeStatic(lettering_, kSquareSize);
}

Random Site::random() const {
    // Counts in steps of 10 cm and ignores the heading, so things at the same spot share their
    // numbers. The products need 64 bits: 3 m along x already exceeds 32.
    const glm::i64vec3 place(glm::round(pose_.position * 10.0f));
    return Random(place.x * 73856093 + place.y * 83492791 + place.z * 19349663);
}

MeshBuilder& Site::draw(Skin skin, Color color) const {
    // The site's origin alone chooses the square, even for a shape that reaches into the next one.
    return scenery_->draw(skin, color, pose_.position, compose(pose_.position, pose_.rotation));
}

Object& Site::solid(Vec3 foot, Vec3 size, Layer::Index layer) const {
    // A collider is centred on its object, so the object sits half the height above the foot. It
    // is returned for callers to adjust, as addGround() does with the tag.
    Object& box = scenery_->solids_.addChild("Solid", point(foot + kUp * (size.y / 2)), pose_.rotation);
    box.setLayer(layer).add<BoxCollider>(size);
    return box;
}

Object& Site::write(std::string_view words, Vec3 middle, Vec2 box, Color color) const {
    // The height of the box is shared among the lines: two lines in 1 m start at a size of 0.5 m.
    const float lines = 1.0f + std::ranges::count(words, '\n');
    const TextStyle style{
        .size = box.y / lines, .bold = true, .color = color, .wraps = false, .shrinkTo = 0.2f, .lineSpacing = 1.1f};
    // Lettering on a wall is as bright as the signs beside it; on the ground it is paint.
    const bool upright = (pose_.rotation * kUp).y > 0.5f;
    Object& text = scenery_->lettering_.addChild("Words", point(middle), pose_.rotation);
    addTextMesh(text, std::string(words), {.text = style, .box = {box.x, 0}, .glows = upright});
    return text;
}

void Site::shade(Vec2 size, float blur, float strength) const {
    draw(Skin::Shade, kWhite.withAlpha(strength)).floor(kZero, size, {kSolidShade, kSolidShade});
    shadeRound(size, blur, strength);
}

void Site::shadeRound(Vec2 size, float blur, float strength) const {
    constexpr Vec3 kCorners[] = {{-1, 0, -1}, {-1, 0, 1}, {1, 0, 1}, {1, 0, -1}};
    const Vec3 half(size.x / 2, 0, size.y / 2);
    MeshBuilder& mesh = draw(Skin::Shade, kWhite.withAlpha(strength));
    const auto first = static_cast<std::uint32_t>(mesh.vertices().size());
    // Adds an inner and an outer vertex for each corner, so inner ones have even offsets from
    // `first` and outer ones odd. The faces below rely on that, and the remainder joins the last
    // side to the first.
    for (const Vec3 corner : kCorners) {
        mesh.vertex(corner * half, kUp, kSolidShade);
        mesh.vertex(corner * (half + blur), kUp, kNoShade);
    }
    for (std::uint32_t side = 0; side < 4; ++side) {
        const std::uint32_t here = first + 2 * side, next = first + 2 * ((side + 1) % 4);
        mesh.face(here, here + 1, next + 1);
        mesh.face(here, next + 1, next);
    }
}

void Site::blot(Vec2 size, float strength) const {
    draw(Skin::Shade, kWhite.withAlpha(strength)).floor(kZero, size);
}

void Site::shine(Vec3 lamp, Color color, float poolSize) const {
    if (scenery_->hour() == Hour::Day) return;
    // The halo is an object of its own, while the pool is drawn at the site's ground level,
    // straight below the lamp in the site's axes.
    scenery_->object().addChild("Halo", point(lamp - kUp * 0.15f)).add<Glow>(color, poolSize / 6);
    draw(Skin::LightPool, color.withAlpha(0.4f)).floor({lamp.x, 0, lamp.z}, Vec2(poolSize));
}

}  // namespace kb
