#include "content/scenery/buildings.h"

#include "content/scenery/shapes.h"

namespace kb {
namespace {

constexpr float kShopHeight = 4;
constexpr float kShopWidth = 8;
constexpr Color kRoofs[] = {rgb(0x5c9a72), rgb(0x8e9094), rgb(0x6fa583), rgb(0xa5a39c)};
constexpr Color kAccents[] = {rgb(0x3f7fb5), rgb(0xd9824a), rgb(0x5ea37c), rgb(0xb5566a), rgb(0x7a6aa8)};

struct Style {
    Skin facade;
    float bay;     ///< Metres from window to window.
    float storey;  ///< metres
    Color walls[4];
};

/// By Building.
constexpr Style kStyles[] = {
    {Skin::Flats, 4, 2.9f, {kWhite, rgb(0xfdf4e2), rgb(0xf2f5f8), rgb(0xfbeee6)}},
    {Skin::Brick, 3.6f, 2.9f, {rgb(0xd9785a), rgb(0xe6a57a), rgb(0xb8705c), rgb(0xe9dcc8)}},
    {Skin::Tiled, 4, 3.3f, {kWhite, rgb(0xf3dfc0), rgb(0xd3dde6), rgb(0xe8bfa8)}},
    {Skin::Office, 4, 3.7f, {kWhite, rgb(0xe9dcc6), rgb(0xcdd3da), rgb(0xf0e6dc)}},
    {Skin::Curtain, 4, 3.9f, {kWhite, rgb(0xc4eee6), rgb(0xb9c6e0), rgb(0xdfe8ee)}},
    {Skin::Office, 5, 4.2f, {rgb(0xfff3dc), kWhite, rgb(0xf4e2d0), rgb(0xe6ecf0)}},
};

/// From the front left, so that each wall runs from one to the next.
std::array<Vec3, 4> cornersOf(Vec2 footprint, float height) {
    const float half = footprint.x / 2;
    return {{{-half, height, 0}, {half, height, 0}, {half, height, footprint.y}, {-half, height, footprint.y}}};
}

void addShopFronts(const Site& site, Vec3 left, Vec3 right, Random& random) {
    const int count = std::max(static_cast<int>(std::lround(distance(left, right) / kShopWidth)), 1);
    for (int shop = 0, picture = random.index(16); shop < count;
         ++shop, picture = (picture + 1 + random.index(6)) % 16) {
        const Vec3 step = (right - left) / static_cast<float>(count);
        shapes::wall(site.draw(Skin::Shops), left + step * (shop + 0.0f), left + step * (shop + 1.0f), kShopHeight,
                     shapes::cell(picture, 4, 4));
    }
}

/// A blank end wall with a band of colour and the block's number.
void addGable(const Site& gable, float width, float height, Color wall, Color accent, std::string_view number) {
    const Vec3 half = kRight * (width / 2), step = kUp * (height * 0.3f);
    shapes::wall(gable.draw(Skin::Plain, accent), -half, half, step.y);
    shapes::wall(gable.draw(Skin::Plain, wall), step - half, step + half, height - step.y);
    gable.write(number, {0, height - 5, -0.15f}, {width * 0.7f, 4}, accent.shaded(0.8f));
}

void addRoof(const Site& site, Building kind, Vec2 footprint, float height, Color wall, Random& random) {
    const Vec3 middle(0, height, footprint.y / 2);
    const Color accent = pick(random, kAccents);
    if (kind == Building::Villa && random.chance(0.5f)) {
        shapes::hipRoof(site.draw(Skin::Plain, accent.shaded(0.7f)), middle, {footprint.x + 1, 2.4f, footprint.y + 1});
        return;
    }
    const Color trim = kind == Building::Villa ? rgb(0xece8e0) : wall.shaded(0.88f);
    const std::array corners = cornersOf(footprint, height);
    for (int side = 0; side < 4; ++side)
        shapes::wall(site.draw(Skin::Plain, trim), corners[side], corners[(side + 1) % 4], 0.9f);
    site.draw(Skin::Plain, pick(random, kRoofs)).floor(middle + kUp * 0.9f, footprint);

    const int heads = kind == Building::Flats ? std::max(static_cast<int>(footprint.x / 18), 1) : 1;
    for (int head = 0; head < heads; ++head) {
        const Vec3 foot = middle + kRight * (footprint.x * ((head + random.range(0.35f, 0.65f)) / heads - 0.5f));
        const Vec3 size =
            kind == Building::Tower ? Vec3(footprint.x * 0.5f, 6, footprint.y * 0.5f) : Vec3(4.5f, 4, 4.5f);
        shapes::block(site.draw(Skin::Plain, kind == Building::Flats ? accent : trim), foot, size);
    }
}

struct Plot {
    Building kind;
    Vec2 footprint;
    int storeys;
    float gap;
};

Plot nextPlot(District district, Random& random) {
    const float size = random.unit();
    const int floors = random.index(4);
    switch (district) {
        case District::Shopping: return {Building::Shops, {kShopWidth * (2 + random.index(2)), 16}, 2 + floors, 1.5f};
        case District::Estate: return {Building::Flats, {lerp(44.0f, 60.0f, size), 13}, 13 + 2 * floors, 16};
        case District::Villas: return {Building::Villa, {lerp(12.0f, 17.0f, size), 12}, 3 + floors / 2, 4};
        case District::Business: break;
    }
    const bool tower = random.chance(0.45f);
    return {tower ? Building::Tower : Building::Office,
            {lerp(26.0f, 38.0f, size), 26},
            tower ? 15 + 4 * floors : 7 + 2 * floors,
            7};
}

}  // namespace

void addBuilding(const Site& site, Building kind, Vec2 footprint, int storeys, std::string_view name) {
    Random random = site.random();
    const Style& style = kStyles[static_cast<int>(kind)];
    const Color wall = pick(random, style.walls);
    const Color accent = pick(random, kAccents);
    const bool hasShops = kind == Building::Shops || kind == Building::Office;
    const float base = hasShops ? kShopHeight : 0;
    const int floors = storeys - hasShops;
    const float height = base + floors * style.storey;

    const std::array corners = cornersOf(footprint, 0);
    for (int side = 0; side < 4; ++side) {
        const Vec3 left = corners[side], right = corners[(side + 1) % 4];
        if (kind == Building::Flats && side % 2 == 1) {
            addGable(site.at((left + right) / 2.0f, -90.0f * side), footprint.y, height, wall, accent, name);
            continue;
        }
        if (hasShops) addShopFronts(site, left, right, random);
        const Vec2 first = Vec2(random.index(kFacadeCells), 0);
        const Vec2 cells(std::max(std::round(distance(left, right) / style.bay), 1.0f), floors);
        shapes::wall(site.draw(style.facade, wall), left + kUp * base, right + kUp * base, height - base,
                     {first / Vec2(kFacadeCells), (first + cells) / Vec2(kFacadeCells)});
    }
    addRoof(site, kind, footprint, height, wall, random);

    if (kind != Building::Flats && !name.empty()) {
        const Vec2 board(std::min(footprint.x * 0.6f, 22.0f), 2.6f);
        site.draw(Skin::Plain, accent.shaded(0.75f))
            .box({0, height - 0.9f, -0.2f}, {board.x + 2, board.y + 0.8f, 0.5f});
        site.write(name, {0, height - 0.9f, -0.5f}, board, kWhite);
    }
    site.solid({0, 0, footprint.y / 2}, {footprint.x, height, footprint.y});
    site.at({0, 0, footprint.y / 2}).shadeRound(footprint, 2.2f, 0.35f);
}

void fillFrontage(Scenery& scenery, Vec3 from, Vec3 to, District district) {
    const Site row = scenery.at({from, lookRotation(to - from)});
    Random random = row.random();
    const float total = distance(from, to);
    int number = 101 + 100 * random.index(5);
    for (float along = 0; along < total;) {
        Plot plot = nextPlot(district, random);
        if (along + plot.footprint.x * 0.6f > total) break;
        plot.footprint.x = std::min(plot.footprint.x, total - along);
        const std::string name = plot.kind == Building::Flats ? std::to_string(number++) : "";
        addBuilding(row.at({random.range(0, 1.2f), 0, along + plot.footprint.x / 2}, 90), plot.kind, plot.footprint,
                    plot.storeys, name);
        along += plot.footprint.x + plot.gap;
    }
}

void addHill(const Site& site, Vec2 radii, float height) {
    MeshBuilder& mesh = site.draw(Skin::Thicket, rgb(0x4f8a4c));
    const std::size_t first = mesh.vertices().size();
    const auto placement = mesh.at(kZero, kNoRotation, {radii.x, height, radii.y});
    mesh.revolve({{1, -0.02f}, {0.72f, 0.3f}, {0.45f, 0.72f}, {0.2f, 0.94f}, {0, 1}}, 12, 90);
    for (std::size_t i = first; i < mesh.vertices().size(); ++i) {
        Vertex& vertex = mesh.vertices()[i];
        vertex.uv = Vec2(vertex.position.x, vertex.position.z) / 30.0f;
    }
}

}  // namespace kb
