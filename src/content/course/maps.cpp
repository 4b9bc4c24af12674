// The course from above: the map on the driving screen, and the pictures of the stages.

#include "car/car_controller.h"
#include "content/course/builders.h"
#include "content/hud/hud_kit.h"
#include "content/hud/hud_layout.h"

namespace kb::course {
namespace {

// Paints small pictures of the course from above, pixel by pixel, and hands them on as textures. A
// Chart starts from a plain ground and takes strokes given in world metres; later strokes cover
// earlier ones, so the roads go first, then the route, then the spots at its ends. The stage
// pictures and the minimap are both made this way, and the minimap also leaves its plate and
// marker in the hub.
constexpr Vec2 kMapSize{1020, 680};  // in the units of courseMapPoint()
constexpr float kUnitsAMetre = 5.2f;

class Chart {
public:
    // One scale serves both axes, so the height must keep the 3 to 2 shape of kMapSize: a width of
    // 330 gives 330 by 220 pixels and about 0.32 pixels a unit.
    Chart(int width, Color ground)
        : picture_(width, width * 2 / 3, ground), scale_(static_cast<float>(width) / kMapSize.x) {}

    /// With round ends, that many metres wide.
    void stroke(const Path& path, float width, Color color) {
        const float radius = width / 2 * kUnitsAMetre * scale_;
        for (std::size_t i = 1; i < path.size(); ++i) {
            const Vec2 a = pixelOf(path[i - 1]), b = pixelOf(path[i]);
            const glm::ivec2 min(glm::max(glm::min(a, b) - radius - 1.0f, Vec2(0)));
            const glm::ivec2 max(
                glm::min(glm::max(a, b) + radius + 1.0f, Vec2(picture_.width, picture_.height) - 1.0f));
            for (int y = min.y; y <= max.y; ++y) {
                for (int x = min.x; x <= max.x; ++x) {
                    const Vec2 pixel = Vec2(x, y) + 0.5f;
                    // The floor of 0.01 keeps a segment without length, as spot() makes, from
                    // dividing by zero; its nearest point is then a, which gives a disc. The
                    // factor goes in unclamped, so the round ends rely on lerp() limiting it to 0
                    // to 1.
                    const Vec2 nearest = lerp(a, b, dot(pixel - a, b - a) / std::max(dot(b - a, b - a), 0.01f));
                    const float cover = radius + 0.5f - distance(pixel, nearest);
                    if (cover > 0) picture_.at(x, y) = lerp(picture_.at(x, y).color(), color, cover);
                }
            }
        }
    }
    void spot(Vec3 place, float width, Color color) { stroke({place, place}, width, color); }

    void drawRoads() {
        constexpr Color kRoad = rgb(0x59616E);
        for (const Path& road : roads()) stroke(road, 2 * kHalfRoad + 1, kRoad);
        // Takes the default Bay, so the map looks the same for the bus with its larger one.
        stroke({plan(Bay::kX, kNorth), plan(Bay::kX, Bay::kMouth - Bay().depth)}, 6, kRoad);
    }

    /// A stretch of the route, with arrowheads.
    void drawRoute(const Stage& stretch, float width, Color color) {
        const Path path = paths::slice(route(), alongRoute(stretch.start.position), alongRoute(stretch.end.position));
        stroke(path, width, color);
        // A stretch shorter than 62 m takes its own length as the spacing.
        for (const Pose& pose : paths::every(path, std::min(paths::lengthOf(path), 62.0f))) {
            const auto barb = [&](float side) {
                return pose.position + pose.rotation * Vec3(side, 0, -1.3f) * width * 1.9f;
            };
            stroke({barb(-1), pose.position, barb(1)}, width, color);
        }
        spot(path.front(), width + 4, rgb(0x4FE08C));
        spot(path.back(), width + 4, rgb(0xFF5F52));
    }

    // Moves the picture out, so nothing may be drawn on the chart afterwards.
    TexturePtr finish() { return std::make_shared<Texture>(std::move(picture_)); }

private:
    // Map points count upwards from the middle, pixels downwards from a corner: point (0, 0) lands
    // on (165, 110) when the chart is 330 wide.
    Vec2 pixelOf(Vec3 world) const { return (courseMapPoint(world) * Vec2(1, -1) + kMapSize / 2.0f) * scale_; }

    Picture picture_;
    float scale_;
};

/// Points right, which on the map is a heading of 0.
TexturePtr markerPicture() {
    return std::make_shared<Texture>(Picture::generate(48, 48, [](Vec2 uv) {
        const float aside = std::abs(uv.y - 0.5f);
        // The first term closes the sides to a tip at x = 0.98; the second cuts a notch into the
        // tail, 0.3 deep in the middle.
        const float inside = std::min(0.44f * (0.98f - uv.x) - aside, uv.x - 0.3f + 0.6f * aside);
        return lerp(kBlack, kWhite, (inside - 0.03f) * 40).withAlpha(clamp01(inside * 40 + 1));
    }));
}

}  // namespace

TexturePtr stagePicture(CourseStage::Number number) {
    Chart chart(330, rgb(0x2F5238));
    chart.drawRoads();
    if (number != CourseStage::Controls) {
        chart.drawRoute(stage(number), number == CourseStage::FullCourse ? 1.7f : 3.4f, theme::kAccent);
    }
    if (number == CourseStage::Parking) {
        chart.stroke({plan(Bay::kX, kNorth - 2), plan(Bay::kX, Bay::kMouth - Bay().depth)}, 3.4f, theme::kAccent);
    }
    return chart.finish();
}

void addMinimap(GearSwich& hub) {
    Place place = hud::kMap;
    place.size.y = place.size.x * kMapSize.y / kMapSize.x;
    Image& plate = addShape(*hub.Displays, "MiniMap1", place, theme::kPanel);
    // The ground has the roads' own colour at no opacity, so only the opacity changes along their
    // soft edges.
    Chart chart(480, rgb(0x59616E, 0));
    chart.drawRoads();
    chart.drawRoute(stage(CourseStage::FullCourse), 1.3f, theme::kInk);
    Image& map = addImage(plate, "Map", centred(kMapSize), chart.finish());
    // Scaling the map, not its contents, lets its children be placed in the units of
    // courseMapPoint().
    map.object().setLocalScale(Vec3(place.size.x / kMapSize.x));

    Image& marker = addImage(map, "MiniMapPoint", centred({105, 105}), markerPicture(), {1, 1, 0, 1});
    hub.MiniMap1 = plate.object();
    hub.MiniMapPoint = hub.imt->MiniMapPoint = marker.object();
    hub.imt->MiniMapPointImg = marker;
}

}  // namespace kb::course
