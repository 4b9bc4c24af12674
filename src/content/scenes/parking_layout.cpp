/*
 * Holds the table of parking bays and the two paths from which the car park is built and driven. A
 * row stores only its first bay, a step and a string, and bay() works out the place of a given
 * letter. freeBay() searches the same table, so painted bays and the one offered for practice stay
 * in agreement.
 */
#include "content/scenes/parking_layout.h"

#include "content/scenery/paths.h"

namespace kb::parking {
namespace {

using enum BayKind;

// Indexed by the enum's value, so a new kind needs a size at the same position.
constexpr Vec2 kSizes[] = {{2.7f, 5.4f}, {2.7f, 5.4f}, {2.5f, 7}, {2.7f, 5.4f}, {4, 14}, {3.4f, 18}};  // by BayKind
constexpr Vec3 kEast{2.7f, 0, 0};
constexpr Vec3 kSlanting{0, 0, 3.118f};  // a bay's width over the sine of 60 degrees

// A letter's place in the string is its number of steps: in the first row the '4' at index 2
// stands at x = -46 + 2 * 2.7 = -40.6. A row of one bay can have a zero step.
constexpr BayRow kRows[] = {
    {Square, {-46, 0, -43.4f}, kEast, 180, "..4....1..0..."},  {Square, {11, 0, -43.4f}, kEast, 180, "...0*1.....2.."},
    {Square, {-46, 0, 43.4f}, kEast, 0, "..2...0..3.4WW"},     {Square, {11, 0, 43.4f}, kEast, 0, "WW1.4..EEE..0."},
    {Square, {-35.5f, 0, -23.3f}, kEast, 0, ".3....0..."},     {Square, {-35.5f, 0, -17.9f}, kEast, 180, "...1...4.0"},
    {Roofed, {-36.65f, 0, 9.7f}, kEast, 180, ".0....2..."},    {Roofed, {-36.65f, 0, 23.8f}, kEast, 0, "...4*3...1"},
    {Angled, {25, 0, -19}, kSlanting, 60, ".1.4*0....3..."},   {Angled, {13, 0, -19}, kSlanting, -60, "...2....0..1.."},
    {Parallel, {-55.8f, 0, 31}, {0, 0, -7}, 180, ".0*4..1"},   {LargeParallel, {-55.35f, 0, -25}, kZero, 180, "*"},
    {Large, {63.1f, 0, -26}, {0, 0, 4}, 90, "5...*...6.6..7"},
};

}  // namespace

Path ramp() {
    // Mirrors the way up at z = 0 to get the way down: the crest at -5 returns at 5, which leaves
    // 10 m of level top.
    constexpr Vec3 kMirror{1, 1, -1};
    return {kRampFoot, kRampCrest, kRampCrest * kMirror, kRampFoot * kMirror};
}

Path lap() {
    constexpr float kBendRadius = 12;
    const auto [min, max] = kRing;
    // Goes north up the avenue, then west, south, east and north along the ring. It ends at x = 15
    // on the north side instead of closing on the start.
    return paths::rounded({kStart.position,
                           {kStart.position.x, 0, max.y},
                           {min.x, 0, max.y},
                           {min.x, 0, min.y},
                           {max.x, 0, min.y},
                           {max.x, 0, max.y},
                           {15, 0, max.y}},
                          kBendRadius);
}

Bay freeBay(BayKind kind) {
    // The result is used without a test, so each kind must have a row with a '*'. The first such
    // row wins: for Square that is the second row, index 4, at x = 11 + 4 * 2.7 = 21.8.
    const BayRow& row = *std::ranges::find_if(
        kRows, [&](const BayRow& r) { return r.kind == kind && r.bays.find('*') != r.bays.npos; });
    return row.bay(row.bays.find('*'));
}

Bay BayRow::bay(std::size_t index) const {
    // The index is not checked against the string, so callers must stay within `bays`.
    return {first + step * static_cast<float>(index), heading, kSizes[static_cast<int>(kind)]};
}

std::span<const BayRow> bayRows() {
    return kRows;
}

}  // namespace kb::parking
