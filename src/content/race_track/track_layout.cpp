#include "content/race_track/track_layout.h"

#include <limits>
#include <optional>

#include "content/scenery/paths.h"

namespace kb::race_track {
namespace {

/// A straight when `turn` is 0. Two straights are left open, and given the lengths that close the loop.
struct Section {
    float turn = 0;  ///< Degrees; positive to the right.
    float radius = 0;
    std::optional<float> length;
};

constexpr float kOpen = -1;
constexpr float kStep = 10;  // metres between the points of a straight

Section straight(float length) {
    return {0, 0, length < 0 ? std::nullopt : std::optional(length)};
}
Section bend(float turn, float radius) {
    return {turn, radius, 0.0f};
}

// The main straight, a right-hander, a kink left and a long right onto the back straight; a hairpin in the infield; a
// chicane, a right-hander, esses, and the last corner onto the main straight. The turns add up to one right round.
const Section kSections[] = {
    straight(480),   bend(90, 40),  straight(130),   bend(-45, 70),  straight(70), bend(135, 45),
    straight(110),   bend(60, 45),  straight(90),    bend(-150, 28), straight(60), bend(90, 45),
    straight(kOpen), bend(-30, 30), bend(30, 30),    straight(120),  bend(90, 55), straight(70),
    bend(-40, 60),   bend(40, 60),  straight(kOpen), bend(90, 32),
};

Vec3 direction(float heading) {
    return euler(0, heading, 0) * kForward;
}

/// Where the sections end, with the open straights `open` long.
Vec3 endOf(const std::array<float, 2>& open) {
    Vec3 at = kZero;
    float heading = 0;
    int opened = 0;
    for (const Section& section : kSections) {
        if (section.turn == 0) {
            at += direction(heading) * (section.length ? *section.length : open[opened++]);
            continue;
        }
        const Vec3 centre = at + direction(heading + 90 * (section.turn > 0 ? 1 : -1)) * section.radius;
        heading += section.turn;
        at = centre - direction(heading + 90 * (section.turn > 0 ? 1 : -1)) * section.radius;
    }
    return at;
}

/// The lengths of the two open straights that bring the loop back to where it began.
std::array<float, 2> closing() {
    const Vec3 none = endOf({0, 0});
    const Vec3 first = endOf({1, 0}) - none, second = endOf({0, 1}) - none;
    const float determinant = first.x * second.z - first.z * second.x;
    return {(-none.x * second.z + none.z * second.x) / determinant,
            (-first.x * none.z + first.z * none.x) / determinant};
}

Layout build() {
    const std::array<float, 2> open = closing();
    Layout layout;
    Path& path = layout.middle;
    path.push_back(kZero);
    float heading = 0;
    int opened = 0;
    for (const Section& section : kSections) {
        const Vec3 at = path.back();
        if (section.turn == 0) {
            // In short steps, so that what is built along it is drawn piece by piece.
            const float length = section.length ? *section.length : open[opened++];
            const int steps = static_cast<int>(std::ceil(length / kStep));
            for (int step = 1; step <= steps; ++step)
                path.push_back(at + direction(heading) * (length * static_cast<float>(step) / steps));
            continue;
        }
        const float side = section.turn > 0 ? 1 : -1;
        const Vec3 centre = at + direction(heading + 90 * side) * section.radius;
        const float from = paths::lengthOf(path);
        Path arc = paths::arc(centre, section.radius, heading - 90 * side, heading - 90 * side + section.turn);
        path.insert(path.end(), arc.begin() + 1, arc.end());
        heading += section.turn;
        layout.corners.push_back({from, paths::lengthOf(path), section.turn, section.radius});
    }
    path.back() = path.front();  // closed to within rounding
    layout.length = paths::lengthOf(path);
    return layout;
}

}  // namespace

const Layout& layout() {
    static const Layout kLayout = build();
    return kLayout;
}

float alongOf(Vec3 point) {
    const Layout& track = layout();
    float nearest = 0, least = std::numeric_limits<float>::max();
    for (float along = 0; along < track.length; along += 1) {
        const float away = distance(paths::poseAt(track.middle, along).position, point);
        if (away < least) least = away, nearest = along;
    }
    return nearest;
}

Path drive(Vec3 point, float metres) {
    constexpr float kSpacing = 5;
    const Layout& track = layout();
    const float from = alongOf(point) + 2 * kSpacing;
    Path path{point};
    for (float along = from; along < from + metres; along += kSpacing)
        path.push_back(paths::poseAt(track.middle, std::fmod(along, track.length)).position);
    return path;
}

}  // namespace kb::race_track
