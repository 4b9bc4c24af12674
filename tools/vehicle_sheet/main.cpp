// Photographs vehicles for a contact sheet: vehicle_sheet FILE COLUMNS TILE_WIDTH VIEW[,VIEW...] [CAR...]
//
// A view is front, rear, side, top, inside, open or open-rear (every moving part open), or lit (every lamp). A car is
// its index, or t0, t1 ... for a kind of traffic; without any, all 21 are taken.

#include <span>

#include <fmt/core.h>

#include "common/car_index.h"
#include "content/vehicles/vehicle_model.h"
#include "engine/animation/animator.h"
#include "engine/game.h"
#include "engine/geometry/mesh_builder.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"

namespace kb {
namespace {

/// Plays each moving part's first state, which is the one that opens it.
void openEverything(Game& game, const VehicleModel& model) {
    // A frame of no length, so that the new model has been through an update before its animators
    // are used.
    game.frame(0);
    for (const PartPlan& part : model.plan->parts) {
        // Parts without states have nothing to play, and the wipers stay at rest.
        if (part.states.empty() || part.path == "Wipers") continue;
        const Ref<Animator> animator = model.body->find(part.path)->get<Animator>();
        animator->setFloat("speed", 1);
        animator->play(part.states.front().name);
    }
    // Gives the slowest part 13 seconds of game time to finish moving.
    for (int second = 0; second < 13; ++second) game.frame(1);
}

void aim(Object& eye, const VehicleLayout& layout, std::string_view view) {
    auto& camera = eye.add<Camera>();
    if (view == "inside") {
        // The eye sits within the cabin, so surfaces very close to it must not be clipped.
        camera.nearClip = 0.1f;
        eye.setPose({layout.eye, euler(4, 0, 0)});
        return;
    }
    const Vec3 size = layout.body.size();
    const bool fromBehind = view.ends_with("rear") || view == "lit";
    // Any name not singled out here gets the last choice, which serves front, rear, open,
    // open-rear and lit.
    const Vec3 angles = view == "side"  ? Vec3(2, 90, 0)
                        : view == "top" ? Vec3(50, 120, 0)
                                        : Vec3(view.starts_with("open") ? 19 : 11, fromBehind ? 36 : 143, 0);
    // The distance grows with the vehicle, so that large and small ones fill their tiles alike. A
    // body 4 m long and 1.5 m high gives 4.6 + 2.55 = 7.15 m, or about 8.9 m with its parts open.
    const float range = (size.z * 1.15f + size.y * 1.7f) * (view.starts_with("open") ? 1.25f : 1);
    camera.fieldOfView = 25;
    // Steps back along the line of sight from a point just below the body's centre, which sets the
    // vehicle slightly above the middle of the picture.
    eye.setPose({layout.body.center() - kUp * 0.1f - euler(angles) * kForward * range, euler(angles)});
}

Picture photograph(Game& game, const std::string& car, std::string_view view) {
    Object& set = game.scene().add("Set");
    const VehicleModel model = car.starts_with('t')
                                   ? addTrafficVehicle(set, static_cast<TrafficKind>(std::stoi(car.substr(1))))
                                   : addVehicle(set, std::stoi(car));
    set.addChild("Ground").add<MeshRenderer>(MeshBuilder().floor(kUp * model.layout.groundY, {900, 900}).build(),
                                             materials::matt(rgb(0x8d9198)));
    for (const PartPlan& part : model.plan->parts) {
        // Lamps are known only by their paths, so a new one must follow this naming to appear in
        // the lit view.
        const bool lamp = part.path.find("Light") != std::string::npos || part.path.starts_with("Signal");
        if ((view == "lit" && lamp) || (view == "inside" && part.path == "InsideView"))
            model.body->find(part.path)->setActive(true);
    }
    if (view.starts_with("open")) openEverything(game, model);
    aim(set.addChild("Camera"), model.layout, view);

    // No time passes in this frame, so the opened parts keep their pose.
    game.frame(0);
    Picture picture = game.screenshot();
    // The next vehicle is built in the same place, so this one goes first, with a frame to let the
    // removal take effect.
    set.destroy();
    game.frame(0);
    return picture;
}

int run(std::span<char*> arguments) {
    // The program's name is already gone, so cars start at index 4. The caller must pass at least
    // four arguments.
    std::vector<std::string> cars(arguments.begin() + 4, arguments.end());
    for (int car = 0; arguments.size() == 4 && car < kCarCount; ++car) cars.push_back(std::to_string(car));
    const int columns = std::stoi(arguments[1]);
    // Tiles are 16:9, rounded down: a width of 640 gives a height of 360.
    const glm::ivec2 tile(std::stoi(arguments[2]), std::stoi(arguments[2]) * 9 / 16);

    Game game({.screenSize = tile});
    game.setQuality(Quality::High);
    std::vector<Picture> tiles;
    for (const std::string& car : cars) {
        // Takes the views one by one from the list. All views of a car follow each other, so with
        // as many columns as views each row shows one car.
        for (std::string_view list = arguments[3];;) {
            const std::size_t comma = list.find(',');
            tiles.push_back(photograph(game, car, list.substr(0, comma)));
            if (comma == std::string_view::npos) break;
            list.remove_prefix(comma + 1);
        }
    }

    const int count = static_cast<int>(tiles.size());
    // Rows are rounded up: 21 tiles in 4 columns need (21 + 3) / 4 = 6.
    Picture sheet(columns * tile.x, (count + columns - 1) / columns * tile.y);
    for (int i = 0; i < count; ++i) {
        // Copied line by line, as a tile's lines are not adjacent in the wider sheet. Tile 6 of 4
        // columns goes to column 2, row 1, both counted from 0.
        for (int y = 0; y < tile.y; ++y)
            std::copy_n(&tiles[i].at(0, y), tile.x, &sheet.at(i % columns * tile.x, i / columns * tile.y + y));
    }
    return sheet.save(arguments[0]) ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace
}  // namespace kb

int main(int count, char** arguments) try {
    if (count >= 5) return kb::run(std::span(arguments, count).subspan(1));
    fmt::print(stderr, "usage: vehicle_sheet FILE COLUMNS TILE_WIDTH VIEW[,VIEW...] [CAR...]\n");
    return 2;
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return EXIT_FAILURE;
}
