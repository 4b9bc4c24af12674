/*
 * Puts up signs and boards by combining posts, flat panels cut from one shared picture and written
 * words. Road signs are a front plate and a matching back on a post; boards are a framed panel
 * with words before it. The larger boards share addRouteBoard(), which splits its width evenly
 * among the destinations, and their callers work out the size from the number of destinations and
 * add the posts or the mast. Sites are nested, so each part is placed relative to its parent.
 */
#include "content/scenery/signs.h"

#include "content/scenery/shapes.h"

namespace kb {
namespace {

constexpr Color kPostGrey = rgb(0xA9AEB4);
constexpr Color kInk = rgb(0x17191D);
constexpr Vec3 kPlateMiddle{0, 2.65f, -0.07f};

// Compares positions in the enum, so a new sign must go into the group of its own outline. The
// speed limits at the end count as round, and whatever no test catches gets the square back.
Sign backOf(Sign sign) {
    if (sign <= Sign::BusStop || sign >= Sign::Limit10) return Sign::RoundBack;
    if (sign <= Sign::School || sign == Sign::Slow) return Sign::TriangleBack;
    return sign == Sign::Stop ? Sign::StopBack : Sign::SquareBack;
}

void addPost(const Site& site, float height, float radius) {
    shapes::pole(site.draw(Skin::Fixture, kPostGrey), kZero, kUp * height, radius);
    site.solid(kZero, {2 * radius, height, 2 * radius});
    site.blot(Vec2(12 * radius), 0.35f);
}

void addBlankBoard(const Site& site, Vec2 size, Color color) {
    // The backing is 0.1 m larger than the coloured face and lies behind it, which leaves a pale
    // rim all round.
    site.draw(Skin::Fixture, rgb(0xE4E8EC)).box(kForward * 0.06f, {size + 0.1f, 0.06f});
    shapes::panel(site.draw(Skin::Lamp, color), kZero, size);
}

}  // namespace

Rect pictureOf(Sign sign) {
    return shapes::cell(static_cast<int>(sign), 8, 5);
}

void addSignPlate(const Site& site, Sign sign, Vec3 middle, float size) {
    shapes::panel(site.draw(Skin::Signs), middle, Vec2(size), pictureOf(sign));
    // The back is a second panel, turned to face the other way. Slow stands on its point, so its
    // triangular back is also rolled by 180 degrees to match the outline.
    const Site back = site.at(middle, euler(0, 180, sign == Sign::Slow ? 180 : 0));
    shapes::panel(back.draw(Skin::Signs), kZero, Vec2(size), pictureOf(backOf(sign)));
}

void addSign(const Site& site, Sign sign, std::string_view caption) {
    addPost(site, kPlateMiddle.y + 0.2f, 0.045f);
    addSignPlate(site, sign, kPlateMiddle);
    if (caption.empty()) return;
    // A plate of the default size ends at 2.65 - 0.45 = 2.2 m. The caption's middle is at 1.97 m,
    // which leaves a narrow gap between the two.
    const Site plate = site.at(kPlateMiddle - kUp * 0.68f);
    plate.draw(Skin::Fixture).box(kForward * 0.01f, {0.95f, 0.34f, 0.02f});
    plate.write(caption, kZero, {0.85f, 0.22f}, kInk);
}

void addStencil(const Site& site, Sign sign, Vec2 size, Color color) {
    site.draw(Skin::Stencil, color).floor(kZero, size, pictureOf(sign));
}

void addBoard(const Site& site, std::string_view words, Vec3 middle, Vec2 size, Color color) {
    addBlankBoard(site.at(middle), size, color);
    site.write(words, middle, size * Vec2(0.88f, 0.7f), kWhite);
}

void addSignboard(const Site& site, std::string_view words, Vec2 size, float clearance, Color color) {
    for (const float side : {-0.42f, 0.42f}) addPost(site.at({side * size.x, 0, 0.15f}), clearance + size.y, 0.06f);
    addBoard(site, words, {0, clearance + size.y / 2, 0}, size, color);
}

void addRouteBoard(const Site& site, const std::vector<Destination>& destinations, Vec2 size, Color color) {
    addBlankBoard(site, size, color);
    const float width = size.x / destinations.size();
    // Starts at the middle of the first column: three columns on a 6 m board are 2 m wide and lie
    // at -2, 0 and 2.
    float x = (width - size.x) / 2;
    for (const auto& [korean, english, bearing] : destinations) {
        // Tests whether there is a bearing, not its value, so 0 still gets an arrow. Without one
        // the words move to the middle and grow.
        const Site column = site.at({x, bearing ? size.y * 0.24f : size.y * 0.1f, 0});
        const float letter = size.y * (bearing ? 0.27f : 0.42f);
        column.write(korean, kZero, {width * 0.86f, letter}, kWhite);
        column.write(english, -kUp * (letter * 0.82f), {width * 0.86f, letter * 0.48f}, kWhite);
        if (bearing) {
            // Bearings run clockwise but a positive roll turns the other way, hence the minus: -90
            // becomes a roll of 90, which points left.
            const Site arrow = site.at({x, -size.y * 0.25f, -0.03f}, euler(0, 0, -*bearing));
            shapes::panel(arrow.draw(Skin::Signs), kZero, Vec2(size.y * 0.36f), pictureOf(Sign::WhiteArrow));
        }
        x += width;
    }
}

void addGuideSign(const Site& site, const std::vector<Destination>& destinations, Color color) {
    const Vec2 size(0.3f + 1.3f * destinations.size(), 1.2f);
    for (const float side : {-0.4f, 0.4f}) addPost(site.at({side * size.x, 0, 0.14f}), 3, 0.045f);
    addRouteBoard(site.at(kUp * 2.5f), destinations, size, color);
}

void addDirectionSign(const Site& site, const std::vector<Destination>& destinations, Color color) {
    constexpr float kHeight = 6.5f;
    const Vec2 size(0.6f + 1.9f * destinations.size(), 2.5f);
    addPost(site, kHeight + 1, 0.17f);
    for (const float y : {kHeight - 0.6f, kHeight + 0.6f})
        shapes::pole(site.draw(Skin::Fixture, kPostGrey), kUp * y, {-1.4f - size.x, y, 0}, 0.08f);
    // For two destinations the board is 4.4 m wide, so its middle is at x = -3.8 and it reaches
    // from -1.6 to -6. The arms end at -5.8, hidden behind it.
    addRouteBoard(site.at({-1.6f - size.x / 2, kHeight, -0.16f}), destinations, size, color);
}

}  // namespace kb
