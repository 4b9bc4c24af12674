/*
 * Maps a play mode's code to its relay and driving scenes, and looks the driving scene up in the
 * game's scene list.
 */
#include "menu/mode_routes.h"

#include "common/play_mode.h"
#include "common/scene_names.h"
#include "engine/game.h"

namespace kb {

ModeRoute routeOf(int mode) {
    switch (mode) {
        case PlayMode::CourseTest: return {scenes::kCourseRelay, scenes::kCourse};
        // These three modes share both scenes, so code running there has to read the stored play
        // mode to tell them apart.
        case PlayMode::RoadTest:
        case PlayMode::FreeDrive:
        case PlayMode::FreeDriveFromParking: return {scenes::kTestCityRelay, scenes::kTestCity};
        case PlayMode::RaceTrack: return {scenes::kRaceTrackRelay, scenes::kRaceTrack};
        case PlayMode::Playground: return {scenes::kPlaygroundRelay, scenes::kPlayground};
        case PlayMode::Parking: return {scenes::kParkingRelay, scenes::kParking};
        case PlayMode::OpenCity: return {scenes::kOpenCityRelay, scenes::kOpenCityDay};
        default: return {};
    }
}

bool isPlayable(Game& game, int mode) {
    return game.scenes().has(routeOf(mode).drive);
}

}  // namespace kb
