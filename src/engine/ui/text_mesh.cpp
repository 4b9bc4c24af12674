/*
 * Builds a flat mesh with one textured quad for each letter that has a tile, and hands it to the
 * object's MeshRenderer. A changed text rebuilds the whole mesh. The atlas and the materials come
 * from a Lettering fetched from the game's assets by name, so separate texts draw from the same
 * pages, and letters are grouped into one mesh slot per material.
 */
#include "engine/ui/text_mesh.h"

#include <algorithm>
#include <map>

#include "engine/game.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/assets.h"
#include "engine/ui/atlas.h"

namespace kb {
namespace {

constexpr float kRasterSize = 96;  // pixels an em
constexpr int kPageSize = 1024;
constexpr int kMipMargin = 6;

}  // namespace

/// What all texts in the world share.
struct TextMesh::Lettering {
    Atlas atlas{kPageSize, kMipMargin, /*mipmapped=*/true};
    std::map<std::pair<const Texture*, bool>, MaterialPtr> materials;

    const MaterialPtr& materialOf(const TexturePtr& page, bool glows) {
        // A new key inserts a null pointer, filled just below. The returned reference survives
        // later insertions, because a std::map does not move its elements.
        MaterialPtr& material = materials[{page.get(), glows}];
        if (!material) {
            material = materials::decal(Decal::Marking, kWhite, page);
            if (glows) material->shading = Shading::Unlit;
        }
        return material;
    }
};

TextMesh::TextMesh(MeshRenderer& renderer, const TextMeshStyle& style) : renderer_(renderer), style_(style) {}

void TextMesh::setText(std::string text) {
    // A new TextMesh holds an empty text, so setting an empty one first builds nothing.
    if (text == text_) return;
    text_ = std::move(text);
    build();
}

MeshRenderer& TextMesh::renderer() const {
    return *renderer_;
}

void TextMesh::build() {
    lettering_ = game().assets().get<Lettering>("lettering", [] { return std::make_shared<Lettering>(); });
    const std::shared_ptr<Font> font = Font::shared(game().assets(), style_.text.bold);
    const TextLayout layout = layOutText(*font, text_, {-style_.box / 2.0f, style_.box / 2.0f}, style_.text);

    std::vector<Vertex> vertices;
    std::vector<Mesh::Indices> slots;
    std::vector<MaterialPtr> slotMaterials;
    for (const TextLayout::Letter& letter : layout.letters) {
        // The key keeps the two weights apart: 'A' is 130 regular and 131 bold. It needs no size,
        // since all letters here are rasterised at kRasterSize.
        const Atlas::Tile& tile = lettering_->atlas.tile(
            letter.code * 2 + style_.text.bold, [&] { return font->rasterise(letter.code, {.size = kRasterSize}); });
        if (!tile.page) continue;

        const MaterialPtr& material = lettering_->materialOf(tile.page, style_.glows);
        // Both lists grow together, so a slot's index is also its material's. A material not found
        // gives the index one past the end, which opens a new slot.
        const std::size_t slot = std::ranges::find(slotMaterials, material) - slotMaterials.begin();
        if (slot == slots.size()) {
            slots.emplace_back();
            slotMaterials.push_back(material);
        }
        // Must run before the corners are added, as the indices count from the present number of
        // vertices: the second quad gets 4, 5, 6, 4, 6, 7.
        for (const std::uint32_t corner : {0, 1, 2, 0, 2, 3}) slots[slot].push_back(vertices.size() + corner);
        for (const Vec2 corner : {kBottomLeft, kTopLeft, kTopRight, kBottomRight}) {
            // Scales raster pixels to the size of the layout: at 0.3 metres an em, 96 pixels
            // become 0.3.
            const Vec2 point = letter.origin + pointIn(tile.pixels, corner) * (layout.size / kRasterSize);
            vertices.push_back({Vec3(point, 0), -kForward, pointIn(tile.uv, corner), style_.text.color});
        }
    }
    renderer_->mesh = std::make_shared<Mesh>(std::move(vertices), std::move(slots));
    renderer_->materials = std::move(slotMaterials);
}

TextMesh& addTextMesh(Object& object, std::string text, const TextMeshStyle& style) {
    auto& renderer = object.add<MeshRenderer>();
    renderer.castsShadows = false;
    auto& mesh = object.add<TextMesh>(renderer, style);
    mesh.setText(std::move(text));
    return mesh;
}

}  // namespace kb
