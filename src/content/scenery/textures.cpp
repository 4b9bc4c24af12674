/*
 * Computes the scenery's textures from numbers instead of loading them. Most are a function from
 * uv to a colour, mixed from smooth noise and single-texel speckle; the two leafy ones are painted
 * leaf by leaf on a picture. The random seeds are fixed or come from the cell, so a texture does
 * not change from run to run. Tiling is kept up by wrapping cells and leaves at the edges.
 */
#include "content/scenery/textures.h"

#include "engine/math/random.h"

namespace kb::textures {
namespace {

constexpr int kSize = 256;

/// 0..1, the same for the same cell.
float hash(int x, int y) {
    // The generator is seeded from the cell and used once, so nothing is stored and the order of
    // calls does not matter.
    return Random(static_cast<std::uint64_t>(x) * 7919 + static_cast<std::uint64_t>(y) * 1000003).unit();
}

/// Smooth noise in -0.5..0.5 with that many cells across, which tiles.
float noise(Vec2 uv, int cells) {
    const Vec2 at = uv * static_cast<float>(cells);
    const glm::ivec2 cell(at);
    // The remainder makes the last cell blend into the first, which is what lets it tile: with 4
    // cells, the right corner of cell 3 is cell 0. Adding `cells` to x moves each cell count to
    // other hashes, so layers of different fineness do not repeat one another.
    const auto corner = [&](int x, int y) { return hash((cell.x + x) % cells + cells, (cell.y + y) % cells); };
    const float across = smoothstep(0, 1, at.x - cell.x);
    return lerp(lerp(corner(0, 0), corner(1, 0), across), lerp(corner(0, 1), corner(1, 1), across),
                smoothstep(0, 1, at.y - cell.y)) -
           0.5f;
}

float speckle(Vec2 uv, int cells) {
    // Unlike noise() it does not blend, so each cell is flat. With as many cells as the picture
    // has texels it gives grain, with few it gives one value per patch, as litWindows() needs.
    return hash(static_cast<int>(uv.x * cells), static_cast<int>(uv.y * cells)) - 0.5f;
}

template <class Shade>
TexturePtr generate(int size, Shade shade) {
    return std::make_shared<Texture>(Picture::generate(size, size, shade));
}

/// Paints a pointed leaf, wrapping round the picture's edges. Lit leaves lean to yellow, shaded ones to blue.
void addLeaf(Picture& picture, Vec2 middle, float reach, float light, Random& random) {
    // Half a turn is enough, since a leaf looks the same from either end.
    const float turn = random.range(0, kPi);
    const Vec2 along(std::cos(turn), std::sin(turn));
    const Color color = lerp(Color{0.42f, 0.52f, 0.55f}, Color{1, 1, 0.9f}, light);
    const int extent = static_cast<int>(reach) + 1;
    for (int y = -extent; y <= extent; ++y) {
        for (int x = -extent; x <= extent; ++x) {
            const float across = std::abs(x * along.y - y * along.x) / reach;
            // The outline is a parabola on each side. For a reach of 6 the leaf is 0.58 * 6 = 3.5
            // texels wide on either side of its middle and narrows to nothing 6 texels along.
            if (across > 0.58f * (1 - square(dot(Vec2(x, y), along) / reach))) continue;
            // Adding kSize before the remainder keeps it from going negative: 2 - 7 + 256 = 251.
            // The picture must therefore be kSize each way, and the middle no further outside than
            // that allows.
            picture.at((static_cast<int>(middle.x) + x + kSize) % kSize,
                       (static_cast<int>(middle.y) + y + kSize) % kSize) = color;
        }
    }
}

}  // namespace

TexturePtr grain() {
    return generate(2 * kSize, [](Vec2 uv) {
        return kWhite.shaded(0.88f + 0.04f * noise(uv, 3) + 0.035f * noise(uv, 14) + 0.11f * speckle(uv, 2 * kSize));
    });
}

TexturePtr slab() {
    return generate(kSize / 2, [](Vec2 uv) {
        // Draws the joint along two edges only. The neighbouring tile brings the other two, so
        // joints do not come out double.
        const float joint = std::min(uv.x, uv.y) < 0.012f ? 0.76f : 1;
        return kWhite.shaded(joint * (0.93f + 0.05f * noise(uv, 4) + 0.06f * speckle(uv, kSize / 2)));
    });
}

TexturePtr blocks() {
    constexpr Color kKinds[] = {rgb(0xE6E2DC), rgb(0xDAD6D0), rgb(0xF0ECE4), rgb(0xE0DCD8), rgb(0xE2C4B4)};
    constexpr int kRows = 16;
    return generate(kSize, [&](Vec2 uv) {
        const int row = static_cast<int>(uv.y * kRows);
        // Gives 8 blocks across to 16 rows, so each is twice as long as it is high. Odd rows move
        // by half a block, as in a running bond.
        const float along = uv.x * kRows / 2 + row % 2 * 0.5f;
        const int column = static_cast<int>(along);
        const bool joint = along - column < 0.04f || uv.y * kRows - row < 0.08f;
        // In the shifted rows `along` reaches 8.5, so column 8 is the other half of column 0. The
        // remainder gives both halves one colour across the seam.
        const Color block = kKinds[static_cast<int>(hash(column % (kRows / 2), row) * std::size(kKinds))];
        return block.shaded((joint ? 0.78f : 1) + 0.05f * speckle(uv, kSize));
    });
}

TexturePtr grass() {
    return generate(kSize, [](Vec2 uv) {
        const float lush = 0.5f + 0.5f * noise(uv, 4) + 0.4f * noise(uv, 23) + 0.6f * speckle(uv, kSize);
        return lerp(Color{0.68f, 0.78f, 0.72f}, Color{1, 1, 0.86f}, lush);
    });
}

TexturePtr thicket() {
    constexpr int kLeaves = 3600;
    Picture picture(kSize, kSize, Color{0.4f, 0.5f, 0.52f});
    Random random(2);
    for (int i = 0; i < kLeaves; ++i) {
        const Vec2 uv{random.unit(), random.unit()};
        // Grows with i, so later leaves are lighter and lie on top: the base goes from 0.15 to
        // 0.75. Painted in another order, the dark ones would no longer look deep.
        const float light = 0.15f + 0.6f * i / kLeaves + 0.55f * noise(uv, 7) + random.range(0, 0.2f);
        addLeaf(picture, uv * static_cast<float>(kSize), 6, light, random);
    }
    return std::make_shared<Texture>(std::move(picture));
}

TexturePtr leafClump() {
    constexpr int kSprays = 30;
    constexpr int kLeavesInSpray = 85;
    Picture picture(kSize, kSize, kClear);
    Random random(4);
    for (int spray = 0; spray < kSprays; ++spray) {
        // From the rim inwards, a golden angle apart, so that the inner sprays lie over the outer ones.
        const float out = std::sqrt(1 - (spray + 0.5f) / kSprays) * random.range(80, 96);
        const Vec2 middle =
            Vec2(static_cast<float>(kSize) / 2) + Vec2(std::cos(spray * 2.4f), std::sin(spray * 2.4f)) * out;
        for (int leaf = 0; leaf < kLeavesInSpray; ++leaf) {
            // Dropping the ball's third axis crowds the leaves towards the middle of a spray. The
            // furthest reach is about 95 + 27 + 5.5, just under the 128 from middle to edge, so
            // the clump is not wrapped round.
            const Vec2 offset(random.insideUnitBall());
            // Picture rows run downwards, so a negative y is the upper side: the top of a spray
            // gets about 0.98 and its underside 0.26.
            const float light = 0.62f - 0.36f * offset.y + random.range(-0.14f, 0.14f);
            addLeaf(picture, middle + offset * 27.0f, 5.5f, light, random);
        }
    }
    return std::make_shared<Texture>(std::move(picture));
}

TexturePtr stripe() {
    return std::make_shared<Texture>(
        Picture::generate(64, 1, [](Vec2 uv) { return std::abs(uv.x - 0.5f) < 0.25f ? kWhite : kClear; }));
}

TexturePtr blot() {
    // The edges are given from far to near, so it is solid up to 0.15 from the middle and gone at
    // 0.49, before the border is reached.
    TexturePtr texture =
        generate(64, [](Vec2 uv) { return kWhite.withAlpha(smoothstep(0.49f, 0.15f, distance(uv, Vec2(0.5f)))); });
    // Repeating would blend opposite borders into each other.
    texture->repeats = texture->mipmapped = false;
    return texture;
}

TexturePtr litWindows(const Picture& facade, int cells) {
    constexpr Color kRooms[] = {kBlack, kBlack, kBlack, rgb(0xE8B868), rgb(0xD8C898), rgb(0xB0C4C8), rgb(0x886838)};
    return generate(kSize, [&](Vec2 uv) {
        const Color day =
            facade.at(static_cast<int>(uv.x * facade.width), static_cast<int>((1 - uv.y) * facade.height)).color();
        // What is not clearly bluer than it is red counts as wall or frame and stays dark.
        if (day.b - day.r < 0.12f) return kBlack;
        // Undoes the offset of speckle() to get 0..1 for each window. Three of the seven rooms are
        // black, so a value below 3/7 leaves the window dark, while 0.5 * 7 = 3.5 picks the first
        // lit colour.
        const float room = speckle(uv, cells) + 0.5f;
        return kRooms[static_cast<int>(room * std::size(kRooms))].shaded(0.55f + 0.5f * day.g);
    });
}

}  // namespace kb::textures
