/*
 * Builds a whole building from its kind, footprint and number of storeys. addBuilding packs these
 * into an Order, picks a builder from a table by the kind's number, and uses the wall height it
 * returns for one box collider over the footprint. The builders draw walls first, since the roof,
 * name board and rooftop pieces are placed by the height these reach. Anything that must stop a
 * car in front of the footprint needs a collider from its own builder. Choices come from the one
 * random stream in the Order, so adding or moving a draw changes the later choices too.
 */
#include "content/scenery/buildings.h"

#include "content/scenery/building_parts.h"
#include "content/scenery/shapes.h"
#include "content/scenery/signs.h"

namespace kb {
namespace {

using namespace building;
using shapes::block;

constexpr Color kAccents[] = {rgb(0x3F7FB5), rgb(0xD9824A), rgb(0x5EA37C), rgb(0xB5566A), rgb(0x66738C)};
constexpr Color kStone = rgb(0xECE8E0);

/// What is asked for. Each kind's builder returns the height of its walls.
struct Order {
    Site site;
    Vec2 footprint;
    int storeys;
    std::string_view name;
    // Worked out from `site` and `footprint`, so those must stay declared above it. The podium of
    // a tower uses this by giving only the first three values.
    std::array<Face, 4> faces = facesOf(site, footprint);
    Random random = site.random();
};

/// A ground floor of one front to the street and another elsewhere, with storeys over it.
float addWalls(const Order& order, const Facade& facade, Color color, Front street, Front others,
               float groundFloor = kGroundFloor) {
    float height = 0;
    for (const Face& face : order.faces) {
        // The street face is known by its address, so the loop must go by reference; a copy would
        // never match.
        addFronts(face, &face == &order.faces[0] ? street : others, groundFloor);
        // The ground floor counts as one of the storeys. Each face reaches the same height, so
        // keeping the last is enough.
        height = addStoreys(face, facade, color, groundFloor, order.storeys - 1);
    }
    return height;
}

// The lowest three storeys are painted darker as a plinth, and the rest in the wall colour. With
// 15 storeys of 2.9 m the plinth ends at 8.7 m and the walls at 43.5 m. Cornice and stair heads
// stand above the height returned.
float addFlats(Order& order) {
    constexpr Color kWalls[] = {kWhite, rgb(0xFDF4E2), rgb(0xF2F5F8), rgb(0xFBEEE6)};
    constexpr Facade kFacade{Skin::Flats, 3.8f, 2.9f};
    // The blocks of one estate, which share the hundreds of their numbers, are painted alike.
    Random estate(order.name.empty() ? order.random.bits() : order.name.front());
    // Both come from the estate's stream: "301" and "305" each seed it with the character 3, and
    // so match.
    const Color wall = pick(estate, kWalls), accent = pick(estate, kAccents);
    const float height = order.storeys * kFacade.storey, plinth = std::min(order.storeys, 3) * kFacade.storey;
    // Front and back, each handled along with the gable that follows it in the faces.
    for (const int side : {0, 2}) {
        addStoreys(order.faces[side], kFacade, lerp(wall, accent, 0.3f).shaded(0.9f), 0, std::min(order.storeys, 3));
        // With three storeys or fewer this adds none, and the upper gable strip below has no
        // height.
        addStoreys(order.faces[side], kFacade, wall, plinth, std::max(order.storeys - 3, 0));

        const Face& gable = order.faces[side + 1];
        const float stripe = gable.width * 0.22f;
        // Stripe and main part share the gable without gap or overlap. On 13 m the stripe is 2.86
        // m, from -6.5 to -3.64, and the main part covers the rest up to 6.5.
        const Face main{gable.site.at(kRight * (stripe / 2)), gable.width - stripe};
        addBlank({gable.site.at(-kRight * (main.width / 2)), stripe}, accent, 0, height);
        addBlank(main, lerp(wall, accent, 0.45f), 0, plinth);
        addBlank(main, wall.shaded(0.96f), plinth, height);
        main.site.write(order.name, kUp * (height - 4.5f), {main.width * 0.8f, 4}, accent.shaded(0.7f));
    }
    const Site roof = addFlatRoof(order.site, order.footprint, height, accent, 1.2f);
    // One stair head for each full 17 m, and at least one: a 50 m slab gets 2, at 12.5 m either
    // side of its middle.
    const int cores = std::max(static_cast<int>(order.footprint.x / 17), 1);
    for (int core = 0; core < cores; ++core) {
        const Vec3 foot = kRight * (order.footprint.x * ((core + 0.5f) / cores - 0.5f));
        block(roof.draw(Skin::Plain, wall), foot, {5, 4, 7});
        // The box is placed by its middle, so this cap rests on the 4 m block, from 4.0 to 4.6 m.
        roof.draw(Skin::Plain, accent).box(foot + kUp * 4.3f, {6.4f, 0.6f, 8.4f});
    }
    return height;
}

float addVilla(Order& order) {
    constexpr Color kBricks[] = {kWhite, rgb(0xD8C0B8), rgb(0xFFF0D8)};
    constexpr Color kRenders[] = {rgb(0xFFF2DA), rgb(0xE4E6E8)};
    const bool brick = order.random.chance(0.65f);
    const Color wall = brick ? pick(order.random, kBricks) : pick(order.random, kRenders);
    const float height =
        addWalls(order, {brick ? Skin::Brick : Skin::Flats, 3.4f, 2.9f}, wall, Front::Garage, Front::Plinth, 3.2f);
    // Centred on the joint between the garage floor and the windows above.
    addNameBoard(order.faces[0], order.name, 3.2f, {4, 0.7f}, rgb(0x4A3A30));
    if (order.random.chance(0.45f)) {
        // The hip roof reaches 0.6 m beyond the walls on each side, and takes the place of both
        // cornice and clutter.
        shapes::hipRoof(order.site.draw(Skin::Plain, pick(order.random, kAccents).shaded(0.7f)),
                        {0, height, order.footprint.y / 2}, {order.footprint.x + 1.2f, 2.6f, order.footprint.y + 1.2f});
    } else {
        addRoofClutter(addFlatRoof(order.site, order.footprint, height, kStone), order.footprint, kStone);
    }
    return height;
}

float addShops(Order& order) {
    constexpr Color kWalls[] = {kWhite, rgb(0xF3DFC0), rgb(0xC8D2DC), rgb(0xE8BFA8), rgb(0xA8AAB0), rgb(0xFFF4DC)};
    constexpr Facade kFacades[] = {
        {Skin::Tiled, 4, 3.3f}, {Skin::Tiled, 3.2f, 3.3f}, {Skin::Brick, 3.6f, 3.3f}, {Skin::Office, 3.2f, 3.5f}};
    const Facade& facade = pick(order.random, kFacades);
    // White leaves the brick picture its own colours. No colour is drawn in that case, so the
    // stream runs on differently for brick.
    const Color wall = facade.skin == Skin::Brick ? kWhite : pick(order.random, kWalls);
    const float height = addWalls(order, facade, wall, Front::Shop, Front::Shop);
    // Only unnamed buildings carry trade signs; a named one has its board across the top storey
    // instead.
    if (order.name.empty()) addTradeSigns(order.faces[0], facade.storey, order.storeys - 1);
    // The accent is drawn even when the name is empty and no board appears, so a name alone does
    // not change the trim and later choices.
    addNameBoard(order.faces[0], order.name, height - 0.6f, {std::min(order.footprint.x * 0.7f, 24.0f), 2.8f},
                 pick(order.random, kAccents).shaded(0.75f));
    const Color trim = order.random.chance(0.3f) ? rgb(0x6A6E76) : wall * kStone;
    addRoofClutter(addFlatRoof(order.site, order.footprint, height, trim), order.footprint, wall);
    return height;
}

float addOffice(Order& order) {
    constexpr Color kWalls[] = {kWhite, rgb(0xE9DCC6), rgb(0xCDD3DA), rgb(0xD8BCAC)};
    const Color wall = pick(order.random, kWalls);
    const Front street = order.random.chance(0.5f) ? Front::Shop : Front::Lobby;
    const float height = addWalls(order, {Skin::Office, order.random.range(3, 4.4f), 3.7f}, wall, street, Front::Lobby);
    const Site roof = addFlatRoof(order.site, order.footprint, height, wall * kStone, 1.8f);
    block(roof.draw(Skin::Plain, wall.shaded(0.8f)), kZero, {order.footprint.x * 0.45f, 4, order.footprint.y * 0.45f});
    // The board runs from 0.9 m below the wall top to 1.7 m above, within the 1.8 m cornice, and
    // is deep enough to stand out past its overhang.
    addNameBoard(order.faces[0], order.name, height + 0.4f, {order.footprint.x * 0.6f, 2.6f}, rgb(0x2C4A70));
    return height;
}

/// A stone podium, and a glass shaft that steps back once near its top.
float addTower(Order& order) {
    constexpr Color kTints[] = {kWhite, rgb(0xC4EEE6), rgb(0xB9C6E0), rgb(0x9FB0C0)};
    constexpr Facade kGlass{Skin::Curtain, 4, 3.9f};
    constexpr int kPodium = 3;
    const Color tint = pick(order.random, kTints);
    // A second Order on the same ground, with the podium's storeys in place of the tower's. It
    // reaches 4 + 2 * 4 = 12 m.
    const float podium =
        addWalls({order.site, order.footprint, kPodium}, {Skin::Office, 4, 4}, kStone, Front::Lobby, Front::Lobby);
    addFlatRoof(order.site, order.footprint, podium, kStone);
    addNameBoard(order.faces[0], order.name, podium, {order.footprint.x * 0.6f, 2.2f}, rgb(0x2C4A70));

    // Of 15 storeys the shaft gets 12, and the crown takes 1 to 4 of those from its top.
    const int shaft = std::max(order.storeys - kPodium, 2), crown = 1 + order.random.index(shaft / 3);
    float height = podium, setBack = 1.5f;
    // Two stages, set back 1.5 m and then 4 m on every side. Each is given a flat roof, and the
    // lower one forms the ledge around the crown. The crown starts at the wall height below, so
    // its foot is hidden behind the 1.2 m cornice.
    for (const int storeys : {shaft - crown, crown}) {
        const Site front = order.site.at(kForward * setBack);
        const Vec2 footprint = order.footprint - 2 * setBack;
        for (const Face& face : facesOf(front, footprint)) addStoreys(face, kGlass, tint, height, storeys);
        height += storeys * kGlass.storey;
        addFlatRoof(front, footprint, height, rgb(0xD8DDE2), 1.2f);
        setBack += 2.5f;
    }
    const Vec3 top(0, height, order.footprint.y / 2);
    if (order.random.chance(0.5f))
        shapes::pole(order.site.draw(Skin::Plain, kStone), top, top + kUp * 16.0f, 0.6f, 0.2f, 4);
    return height;
}

// Serves on a roof as well as a porch: the site is the foot of the pole.
void addFlagpole(const Site& site) {
    shapes::pole(site.draw(Skin::Fixture, rgb(0xDADDE0)), kZero, kUp * 6.0f, 0.07f, 0.6f, 4);
    const Rect flag = pictureOf(Sign::Flag);
    shapes::panel(site.draw(Skin::Signs), {1.1f, 5.2f, 0}, {2.1f, 1.4f}, flag);
    // The back of the flag. In the turned frame x runs the other way, so -1.1 lands on the same
    // spot, and the picture is swapped left to right as cloth seen from behind would be.
    shapes::panel(site.at(kZero, 180).draw(Skin::Signs), {-1.1f, 5.2f, 0}, {2.1f, 1.4f},
                  {{flag.max.x, flag.min.y}, {flag.min.x, flag.max.y}});
}

float addHall(Order& order) {
    constexpr float kReach = 4;
    const float height = addWalls(order, {Skin::Office, 4, 4.2f}, rgb(0xFFF6E6), Front::Lobby, Front::Plinth);
    // The roof's site is its middle, so the pole stands there.
    addFlagpole(addFlatRoof(order.site, order.footprint, height, kStone, 1.3f));

    // The portico takes half the front, between 8 and 26 m. Its underside follows the wall top,
    // but stays at 3.4 m or more: a single storey of 4 m would otherwise give 2.4 m.
    const float width = std::clamp(order.footprint.x * 0.5f, 8.0f, 26.0f), soffit = std::max(height - 1.6f, 3.4f);
    const Face portico{order.site.at(-kForward * kReach), width};
    order.site.draw(Skin::Plain, kStone).box({0, soffit + 1.1f, -kReach / 2}, {width, 2.2f, kReach});
    // Fractions of the width, with the widest gap in the middle, before the door.
    for (const float x : {-0.45f, -0.17f, 0.17f, 0.45f}) {
        const Site column = portico.site.at({x * width, 0, 0.6f});
        shapes::pole(column.draw(Skin::Fixture, kStone), kZero, kUp * soffit, 0.42f, 0.9f, 8);
        // The columns stand 3.4 m in front of the footprint, outside the box that addBuilding
        // lays, and so need their own.
        column.solid(kZero, {0.8f, soffit, 0.8f});
    }
    order.site.at(-kForward * (kReach / 2)).shade({width - 1, kReach - 1}, 1, 0.25f);
    addNameBoard(portico, order.name, soffit + 1.1f, {width * 0.9f, 1.7f}, rgb(0x1F4C8F));
    return height;
}

/// Long classroom wings, with stair towers in bright colours and a clock over the door.
float addSchool(Order& order) {
    constexpr Color kYellow = rgb(0xF4C444);
    float height = 0;
    for (const Face& face : order.faces) {
        // The brick ground storey sets the base for the tiled ones, and a school of one storey
        // ends there.
        const float base = addStoreys(face, {Skin::Brick, 3.6f, 3.6f}, kWhite, 0, 1);
        height = addStoreys(face, {Skin::Tiled, 3.6f, 3.5f}, rgb(0xFFF4DE), base, order.storeys - 1);
    }
    addFlatRoof(order.site, order.footprint, height, rgb(0xC8735A));
    for (const float side : {-1.0f, 1.0f}) {
        // The stair towers stand half a metre out from the front and rise 1.8 m above the walls,
        // clear of the 0.9 m cornice.
        block(order.site.draw(Skin::Plain, side < 0 ? rgb(0x7DBE62) : rgb(0x5AA6DC)),
              {side * order.footprint.x * 0.33f, 0, 1}, {3.6f, height + 1.8f, 3});
    }
    const Face porch{order.site.at(-kForward * 2.0f), 10};
    // Centred on the front line, so the block reaches 1.9 m out. The porch face lies 0.1 m before
    // it, which keeps doors, board and clock in front of its surface.
    block(order.site.draw(Skin::Plain, kYellow), kZero, {porch.width, height + 3.5f, 3.8f});
    // Needed because half the porch is outside the footprint.
    order.site.solid(kZero, {porch.width, height, 3.8f});
    addFronts({porch.site, 7}, Front::Lobby, 3.4f);
    addNameBoard(porch, order.name, 4.6f, {9.4f, 1.5f}, rgb(0x1F6C4A));
    shapes::panel(porch.site.draw(Skin::Signs), kUp * (height + 1), Vec2(3), pictureOf(Sign::Clock));
    addFlagpole(order.site.at(kUp * (height + 3.5f)));
    return height;
}

float addMart(Order& order) {
    constexpr Color kBrand = rgb(0xE8542C), kPanels = rgb(0xF6F2E8);
    constexpr float kShopFloor = 5, kStorey = 4.5f;
    // There is at least one storey over the shop floor, which leaves room for the ribbon of
    // windows: 5 + 4.5 = 9.5 m, while the ribbon ends at 8.4 m.
    const float height = kShopFloor + std::max(order.storeys - 1, 1) * kStorey;
    for (const Face& face : order.faces) {
        addFronts(face, &face == &order.faces[0] ? Front::Supermarket : Front::Plinth, kShopFloor);
        const float ribbon = addStoreys(face, {Skin::Tiled, 5, 3.4f}, kPanels, kShopFloor, 1);
        const Vec3 half = kRight * (face.width / 2), foot = kUp * ribbon;
        // Slabs fill from the ribbon to the top. The picture repeats every 4 m across, and a whole
        // number of times upwards: for 5.6 m, 3 times.
        shapes::wall(face.site.draw(Skin::Slabs, kPanels), foot - half, foot + half, height - ribbon,
                     {{0, 0}, {face.width / 4, std::ceil((height - ribbon) / 2)}});
    }
    const Site roof = addFlatRoof(order.site, order.footprint, height, kBrand, 1.4f);
    addRoofClutter(roof, order.footprint, kPanels);
    // The canopy hangs over the pavement with its underside above 4.8 m, and is only drawn.
    order.site.draw(Skin::Plain, kBrand).box({0, kShopFloor + 0.1f, -2}, {order.footprint.x - 2, 0.55f, 4});
    order.site.at(-kForward * 1.6f).shade({order.footprint.x - 3, 3.2f}, 1.2f, 0.25f);

    // The entrance is a tower of glass that carries the name.
    const Face atrium{order.site.at(-kForward * 1.2f), std::min(order.footprint.x * 0.4f, 32.0f)};
    // A dark frame, 1 m wider than the glass on each side and 0.1 m behind it.
    block(order.site.draw(Skin::Plain, rgb(0x4A505A)), kForward, {atrium.width + 2, height + 4, 4.2f});
    addFronts(atrium, Front::Lobby, kShopFloor);
    // Two rows that end 3 m below the wall top, where the 6 m board begins. For walls of 14 m the
    // glass runs from 5 to 11 m, and the board from 11 to 17 m.
    addStoreys(atrium, {Skin::Curtain, 4, (height - kShopFloor - 3) / 2}, kWhite, kShopFloor, 2);
    addNameBoard(atrium, order.name, height, {atrium.width, 6}, kBrand);
    for (const float side : {-1.0f, 1.0f}) {
        // A width of 0 will do, since addNameBoard uses only the site.
        const Face wing{order.site.at(kRight * (side * order.footprint.x * 0.35f)), 0};
        addNameBoard(wing, side < 0 ? "매일 신선한 식품" : "주말 특가 행사", height - 2.8f,
                     {order.footprint.x * 0.2f, 2.8f}, side < 0 ? rgb(0x2F9458) : rgb(0x2C66B8));
    }
    return height;
}

/// By Building.
constexpr float (*kBuilders[])(Order&) = {addFlats, addVilla, addShops,  addOffice,
                                          addTower, addHall,  addSchool, addMart};

}  // namespace

// The table of builders must keep the order of Building, which is used as its index.
void addBuilding(const Site& site, Building kind, Vec2 footprint, int storeys, std::string_view name) {
    Order order{site, footprint, storeys, name};
    const float height = kBuilders[static_cast<int>(kind)](order);
    const Site middle = site.at(kForward * (footprint.y / 2));
    // One box as high as the walls, from the front line back. Roof pieces above that height are
    // not part of it.
    middle.solid(kZero, {footprint.x, height, footprint.y});
    middle.shadeRound(footprint, 2.2f, 0.35f);
}

}  // namespace kb
