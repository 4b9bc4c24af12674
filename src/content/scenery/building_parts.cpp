/*
 * Draws the pieces that building kinds share: rows of windows, street fronts, signs, name boards
 * and roofs. A footprint is first split by facesOf into four faces, each with its own site turned
 * to look at the wall, so the wall functions work in one flat frame: x across, y up, and negative
 * z out towards the viewer. Heights are handed on by the caller, as addStoreys takes the base it
 * starts from and returns the height it reached. Roofs return a new site on their top, on which
 * clutter is then placed. Variation is drawn from the random numbers of the site at hand.
 */
#include "content/scenery/building_parts.h"

#include "content/scenery/shapes.h"

namespace kb::building {
namespace {

constexpr int kTrades = 16;  // pictures of shops, and of each kind of sign

Rect frontPicture(int index) {
    return shapes::cell(index, 4, 7);
}
// The index wraps at kTrades, so callers may keep adding to it without staying in range.
Rect longSignPicture(int index) {
    return shapes::cell(80 + index % kTrades, 4, 28);
}
Rect uprightSignPicture(int index) {
    return shapes::cell(96 + index % kTrades, 16, 7);
}

// The canvas slopes from the wall at 2.7 m down to an edge 1.1 m out, where a short valance hangs
// 0.18 m below it.
void addAwning(const Site& site, float width, Color color) {
    const Vec3 half = kRight * (width / 2), top(0, 2.7f, 0), edge(0, 2.35f, -1.1f);
    MeshBuilder& mesh = site.draw(Skin::Detail, color);
    mesh.quad(edge - half, top - half, top + half, edge + half);
    // The same four corners in the opposite order, so that the canvas also shows from below.
    mesh.quad(edge + half, top + half, top - half, edge - half);
    shapes::wall(mesh, edge - half - kUp * 0.18f, edge + half - kUp * 0.18f, 0.18f);
}

}  // namespace

// Callers rely on the order: index 0 is the street side, and 1 and 3 are the ends. The side faces
// take the depth as their width, and each is turned so that its outside is at negative z.
std::array<Face, 4> facesOf(const Site& front, Vec2 footprint) {
    const Vec2 half = footprint / 2.0f;
    return {{{front, footprint.x},
             {front.at({half.x, 0, half.y}, -90), footprint.y},
             {front.at({0, 0, footprint.y}, 180), footprint.x},
             {front.at({-half.x, 0, half.y}, 90), footprint.y}}};
}

// Fits a whole number of windows by stretching the bay: a 13 m face with 3.8 m bays gets 3 windows
// of 4.33 m. No storeys gives a wall of no height and returns `base`, which addFlats uses for low
// blocks.
float addStoreys(const Face& face, const Facade& facade, Color color, float base, int storeys) {
    Random random = face.site.random();
    // Begins at a random cell of the picture, on an even column, so that walls differ. The braces
    // fix the order of the two draws.
    const Vec2 first{2 * random.index(kFacadeCells / 2), random.index(kFacadeCells)};
    const Vec2 cells(std::max(std::round(face.width / facade.bay), 1.0f), storeys);
    const float height = storeys * facade.storey;
    shapes::wall(face.site.draw(facade.skin, color), {-face.width / 2, base, 0}, {face.width / 2, base, 0}, height,
                 {first / Vec2(kFacadeCells), (first + cells) / Vec2(kFacadeCells)});
    return base + height;
}

// `to` must not lie below `from`; when equal, the strip has no height.
void addBlank(const Face& face, Color color, float from, float to) {
    shapes::wall(face.site.draw(Skin::Plain, color), {-face.width / 2, from, 0}, {face.width / 2, from, 0}, to - from);
}

// Each front is about twice as wide as it is high: 17 m at a height of 3.2 m gives 3 fronts of
// 5.67 m. The night dimming compares enum values, so the order of Front matters.
void addFronts(const Face& face, Front front, float height) {
    constexpr Color kCanvas[] = {rgb(0xB83A32), rgb(0x2F7A56), rgb(0x2C4A80), rgb(0xE0A030)};
    Random random = face.site.random();
    const int count = std::max(static_cast<int>(std::lround(face.width / (2 * height))), 1);
    const float width = face.width / count;
    // The whole picture glows at night, which suits only those that are mostly window.
    const bool dark = front >= Front::Garage && face.site.scenery().hour() == Hour::Night;
    // The trade moves on by 1 to 4 places out of 16, so neighbours never show the same shop.
    for (int i = 0, trade = random.index(kTrades); i < count; ++i, trade = (trade + 1 + random.index(4)) % kTrades) {
        const Site site = face.site.at(kRight * ((i + 0.5f) * width - face.width / 2));
        shapes::panel(site.draw(Skin::Shops, dark ? rgb(0x60606C) : kWhite), kUp * (height / 2), {width, height},
                      frontPicture(front == Front::Shop ? trade : static_cast<int>(front)));
        // Half a metre less than the front, which leaves a gap between neighbouring awnings.
        if (front == Front::Shop && random.chance(0.35f)) addAwning(site, width - 0.5f, pick(random, kCanvas));
    }
}

void addTradeSigns(const Face& face, float storey, int storeys) {
    constexpr Vec2 kLong{7.2f, 0.95f}, kUpright{0.95f, 2.8f};
    Random random = face.site.random();
    int trade = random.index(kTrades);
    // A face narrower than 7.2 m gets no long signs, but can still have upright ones. On 20 m
    // there are 2, centred 5 m either side of the middle.
    const int across = static_cast<int>(face.width / kLong.x);
    for (int floor = 1; floor <= std::min(storeys, 4); ++floor) {
        // The top of this upstairs storey; long signs hang directly below it.
        const float top = kGroundFloor + floor * storey;
        for (int i = 0; i < across; ++i) {
            if (random.chance(0.35f)) continue;
            const Vec3 middle(face.width * ((i + 0.5f) / across - 0.5f), top - kLong.y / 2, -0.15f);
            shapes::panel(face.site.draw(Skin::Shops), middle, kLong, longSignPicture(trade += 5));
        }
        if (random.chance(0.25f)) continue;
        const Rect picture = uprightSignPicture(trade += 3);
        // Two pictures back to back, each 5 cm out from the shared middle, so that the sign reads
        // from both directions along the street.
        for (const float turn : {-90, 90}) {
            const Site side = face.site.at({face.width / 2 - 0.3f, top - storey / 2, -0.6f}, turn);
            shapes::panel(side.draw(Skin::Shops), -kForward * 0.05f, kUpright, picture);
        }
    }
}

// `height` is the middle of the board. Its back touches the wall, and the letters lie on its
// front, half a metre out.
void addNameBoard(const Face& face, std::string_view name, float height, Vec2 size, Color color) {
    if (name.empty()) return;
    face.site.draw(Skin::Plain, color).box({0, height, -0.25f}, {size, 0.5f});
    face.site.write(name, {0, height, -0.5f}, size * Vec2(0.9f, 0.68f), kWhite);
}

// The cornice overhangs by 0.15 m on each side, and the site returned is `depth` above `height`,
// turned like `front`.
Site addFlatRoof(const Site& front, Vec2 footprint, float height, Color trim, float depth) {
    constexpr Color kTops[] = {rgb(0x5C9A72), rgb(0x8E9094), rgb(0x6FA583), rgb(0xA5A39C)};
    constexpr float kOverhang = 0.15f;
    const Site eaves = front.at({0, height, footprint.y / 2}), top = eaves.at(kUp * depth);
    const Vec2 size = footprint + 2 * kOverhang;
    for (const Face& face : facesOf(eaves.at(-kForward * (size.y / 2)), size)) addBlank(face, trim, 0, depth);
    // Turned upside down, this floor is the underside of the overhang, seen from the street.
    eaves.at(kZero, euler(180, 0, 0)).draw(Skin::Plain, trim.shaded(0.8f)).floor(kZero, size);
    Random random = top.random();
    top.draw(Skin::Plain, pick(random, kTops)).floor(kZero, size);
    return top;
}

void addRoofClutter(const Site& roof, Vec2 footprint, Color wall) {
    constexpr Color kTanks[] = {rgb(0xF0C030), rgb(0x3C82C8)};
    Random random = roof.random();
    // The stair head goes towards one end and the coolers to the other, so that they keep apart.
    const float side = random.chance(0.5f) ? 1 : -1;
    const Vec3 head(side * (footprint.x / 2 - 2.8f), 0, random.range(-0.2f, 0.1f) * footprint.y);
    shapes::block(roof.draw(Skin::Plain, wall.shaded(0.93f)), head, {4, 2.7f, 4.5f});
    if (random.chance(0.6f)) {
        MeshBuilder& mesh = roof.draw(Skin::Fixture, pick(random, kTanks));
        shapes::pole(mesh, head + kUp * 2.7f, head + kUp * 4.0f, 0.9f, 1, 6);
        // A cap that narrows to a point on top of the straight tank.
        shapes::pole(mesh, head + kUp * 4.0f, head + kUp * 4.35f, 0.9f, 0, 6);
    }
    // The roof's origin is its middle, so this is 1.6 m in from the front edge.
    const Vec3 coolers(-side * footprint.x * 0.2f, 0, 1.6f - footprint.y / 2);
    shapes::block(roof.draw(Skin::Fixture, rgb(0xD0D2D0)), coolers, {random.range(1, 3.5f), 1.2f, 0.9f});
}

}  // namespace kb::building
