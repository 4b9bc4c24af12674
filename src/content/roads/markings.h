#pragma once

#include "content/scenery/paths.h"
#include "content/scenery/scenery.h"

// Paint lies exactly on the road. A site heads the way that traffic goes; on a slope, pitch it to match.

namespace kb {

inline constexpr Color kWhitePaint = rgb(0xE6E6E2);
inline constexpr Color kYellowPaint = rgb(0xF0BC28);
inline constexpr Color kBluePaint = rgb(0x2F74CC);

struct LineStyle {
    Color color = kWhitePaint;
    float width = 0.15f;  ///< metres, as are the two below
    float dash = 0;       ///< 0 is unbroken.
    float gap = 0;
    bool doubled = false;
};

namespace lines {
inline constexpr LineStyle kSolid{};
inline constexpr LineStyle kLane{.dash = 3, .gap = 5};
inline constexpr LineStyle kGuide{.dash = 0.6f, .gap = 0.8f};  ///< Leads a turn across a junction.
inline constexpr LineStyle kYellow{.color = kYellowPaint};
inline constexpr LineStyle kCentre{.color = kYellowPaint, .doubled = true};
inline constexpr LineStyle kBusLane{.color = kBluePaint};
inline constexpr LineStyle kStop{.width = 0.45f};
}  // namespace lines

void paintLine(Scenery& scenery, const Path& path, const LineStyle& style = lines::kSolid);
/// The same through points of a site.
void paintLine(const Site& site, Path path, const LineStyle& style = lines::kSolid);

// Each of these is centred on its site.

void paintStopLine(const Site& site, float width);
/// Across a road of that width; `depth` is along the road.
void paintZebra(const Site& site, float width, float depth = 4, Color color = kWhitePaint);
/// The diamond that announces a crossing.
void paintDiamond(const Site& site);
/// The slanting yellow and white stripes of a speed hump, across a road of that width. It is only paint.
void paintHump(const Site& site, float width);
/// An outline filled with slanting stripes: keep off.
void paintHatching(const Site& site, Vec2 size, Color color = kYellowPaint);
/// `size` is width and length. An open bay has no line across its near end.
void paintBay(const Site& site, Vec2 size, bool open = true, Color color = kWhitePaint);
/// Drawn out along the road, as words must be to be read from a car.
void paintWords(const Site& site, std::string_view words, float width = 2.6f, Color color = kWhitePaint);

enum class Arrow { Straight, Left, Right, StraightLeft, StraightRight, LeftRight, UTurn };
void paintArrow(const Site& site, Arrow arrow, float length = 5);

}  // namespace kb
