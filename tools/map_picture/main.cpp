// Draws the navigator's map of the test city from the city's street plan, as SVG. The build runs it.

#include <fstream>
#include <iostream>

#include <fmt/core.h>

#include "content/city/city_plan.h"
#include "content/navigation/places.h"
#include "engine/math/random.h"

namespace kb {
namespace {

// Colours of the layers under and around the road surfaces. kKerb also serves, half transparent,
// to darken underpasses and draw the line down the middle of a road.
constexpr std::string_view kLand = "#1c2e2a", kTown = "#1f2935", kBuilding = "#2d3a4a", kKerb = "#10161e",
                           kIsland = "#2c5442";

// Street and Drive share the last colour.
std::string_view surfaceOf(RoadKind kind) {
    return kind == RoadKind::Avenue ? "#6b7c94" : kind == RoadKind::Ring ? "#4f7396" : "#56657a";
}

/// Looks straight down on a rectangle of the ground, north up.
class MapScreenCamera {
public:
    // In metres of ground: its x is the world's x, its y the world's z. Set it before
    // MakeScreenshot, which takes the picture's extent from it.
    Rect outMapRect;
    int resolutionScale = 1;  ///< Pixels a metre. The navigator's distances are tuned to 1.

    std::string MakeScreenshot(const StreetNetwork& streets) {
        // The scale drops until the longer side fits, but not below 1: 3000 m at scale 3 would be
        // 9000 pixels, so it falls to 2 and 6000. The lowered scale stays in the member.
        const Vec2 size = outMapRect.size();
        while (resolutionScale > 1 && std::max(size.x, size.y) * resolutionScale > kLargestSide) --resolutionScale;
        // SVG's y runs downwards, so the group is flipped to put north at the top, and the viewBox
        // starts at minus the northern edge. Ground from -100 to 300 lands on -300 to 100, hence a
        // start of -300 and a height of 400.
        svg_ = fmt::format(
            R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="{}" height="{}" viewBox="{} {} {} {}">)svg"
            R"svg(<g transform="scale(1 -1)" fill="none" stroke-linejoin="round">)svg",
            size.x * resolutionScale, size.y * resolutionScale, outMapRect.min.x, -outMapRect.max.y, size.x, size.y);
        // Later shapes cover earlier ones, so the order runs from the ground up.
        fill(outMapRect, kLand);
        drawTown(streets);
        drawRoads(streets);
        return svg_ + "</g></svg>\n";
    }

private:
    static constexpr float kLargestSide = 8192;             // pixels
    static constexpr float kNarrowest = 14, kDeepest = 32;  // metres, of a building

    void fill(const Rect& rect, std::string_view colour) {
        svg_ += fmt::format("<rect x='{}' y='{}' width='{}' height='{}' fill='{}'/>\n", rect.min.x, rect.min.y,
                            rect.size().x, rect.size().y, colour);
    }

    void disc(Vec3 centre, float radius, std::string_view colour) {
        svg_ += fmt::format("<circle cx='{}' cy='{}' r='{}' fill='{}'/>\n", centre.x, centre.z, radius, colour);
    }

    // Widths are in metres, as the viewBox is. The text in more goes into the tag as it stands and
    // can override what the group sets, such as its lack of fill.
    void stroke(const Path& line, float width, std::string_view colour, std::string_view more = {}) {
        svg_ += "<polyline points='";
        for (const Vec3 point : line) svg_ += fmt::format("{:.2f},{:.2f} ", point.x, point.z);
        svg_ += fmt::format("' stroke-width='{}' stroke='{}' {}/>\n", width, colour, more);
    }

    static Path centreOf(const Carriageway& way) { return way.line({0, way.length()}, 0); }

    /// The ground within the ring road, and a frontage of stylised buildings along every street there.
    void drawTown(const StreetNetwork& streets) {
        Path ring;
        for (const Carriageway& way : streets.carriageways()) {
            if (way.forwards && way.road.kind == RoadKind::Ring) std::ranges::copy(centreOf(way), back_inserter(ring));
        }
        // The ring's pieces come in the order of the network, so their points are sorted by angle
        // about the origin to make one outline. This needs the origin inside the ring, and a ring
        // that each direction from it crosses once.
        std::ranges::sort(ring, {}, [](Vec3 point) { return std::atan2(point.z, point.x); });
        stroke(ring, 0, kTown, fmt::format("fill='{}'", kTown));

        // A fixed seed gives the same buildings on each run. An extra draw anywhere in the loop
        // changes all the buildings after it.
        Random random(1);
        for (const Carriageway& way : streets.carriageways()) {
            const Vec3 middle = way.at(way.length() / 2).position, beside = way.at(way.length() / 2, 1).position;
            // A point one metre to the side that lies farther from the origin than the middle of
            // the way means that this side looks out of town.
            const bool facesOut = way.road.kind == RoadKind::Ring && length(beside) > length(middle);
            if (facesOut || way.road.kind == RoadKind::Drive) continue;
            const float end = way.open().to - kDeepest;  // leaves the corner to the next street
            // Each step covers 14 to 42 m, cut off at the end, and a remainder of 14 m or less
            // stays empty.
            for (float along = way.open().from; along + kNarrowest < end;) {
                const float next = std::min(along + random.range(kNarrowest, 3 * kNarrowest), end);
                const float depth = random.range(kDeepest / 2, kDeepest - 3);
                // The building is a thick line, so its centre moves out with its depth to keep the
                // front 8 m from the kerb: at a depth of 20 it covers 8 to 28 m.
                stroke(way.line({along, next - 4}, way.kerbOffset() + 8 + depth / 2), depth, kBuilding);
                along = next;
            }
        }
    }

    void drawRoads(const StreetNetwork& streets) {
        // All kerbs go down before any surface, or the kerb of one road would cut across another
        // where they meet.
        for (const Carriageway& way : streets.carriageways()) {
            if (way.forwards) stroke(centreOf(way), 2 * way.kerbOffset() + 4, kKerb);
        }
        // Where roads cross, the later kind lies on top. A kind left out of this list would show
        // its kerb but no surface.
        for (const RoadKind kind : {RoadKind::Drive, RoadKind::Street, RoadKind::Avenue, RoadKind::Ring}) {
            for (const Carriageway& way : streets.carriageways()) {
                if (way.forwards && way.road.kind == kind) drawRoad(way);
            }
        }
        for (const Junction& junction : streets.junctions()) {
            if (junction.plan.kind != JunctionKind::Roundabout) continue;
            disc(junction.centre(), Junction::kRoundaboutRadius + 6, surfaceOf(RoadKind::Ring));
            disc(junction.centre(), Junction::kRoundaboutRadius - 6, kIsland);
        }
    }

    void drawRoad(const Carriageway& way) {
        const RoadPlan& road = way.road;
        const float width = 2 * way.kerbOffset();
        stroke(centreOf(way), width, surfaceOf(road.kind));
        if (road.schoolZone) stroke(way.line(*road.schoolZone, 0), width, "#96544f");
        if (road.underpass) stroke(way.line(*road.underpass, 0), width, kKerb, "opacity='.5'");
        // The line is at least 1 m wide, so roads with a narrow median or none still show their
        // middle.
        stroke(way.line(way.open(), 0), std::max(way.medianWidth() - 1, 1.0f), kKerb, "opacity='.55'");
        if (road.kind == RoadKind::Drive) return;
        for (const float along : {way.open().from + 3, way.open().to - 3}) {
            // The line runs from kerb to kerb and is 4 m wide, so its dashes become the bars of a
            // crossing, each 2 m across the road and 4 m along it.
            stroke({way.at(along, -way.kerbOffset() + 1).position, way.at(along, way.kerbOffset() - 1).position}, 4,
                   "#fff", "opacity='.35' stroke-dasharray='2 2'");
        }
    }

    std::string svg_;
};

}  // namespace
}  // namespace kb

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: map_picture FILE.svg\n";
        return 2;
    }
    kb::MapScreenCamera camera;
    camera.outMapRect = kb::kMappedGround;
    std::ofstream file(argv[1]);
    // The flush brings out write errors before the test below, which also catches a file that did
    // not open.
    file << camera.MakeScreenshot(kb::testCityStreets()) << std::flush;
    if (file) return 0;
    std::cerr << "cannot write " << argv[1] << '\n';
    return 1;
}
