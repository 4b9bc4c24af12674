#pragma once

namespace kb {

/// The play mode, stored under "SceneCheck".
namespace PlayMode {
enum Code : int {
    Menu = 0,
    CourseTest = 1,
    RoadTest = 2,
    FreeDrive = 4,
    Unassigned = 5,            ///< Leads to no scene.
    FreeDriveFromParking = 7,  ///< The driving scene turns it into FreeDrive.
    RaceTrack = 9,
    Playground = 11,
    Parking = 12,
    OpenCity = 20,
};
}  // namespace PlayMode

constexpr bool isTest(int mode) {
    return mode == PlayMode::CourseTest || mode == PlayMode::RoadTest;
}

constexpr bool isFreeDrive(int mode) {
    return mode == PlayMode::FreeDrive || mode == PlayMode::FreeDriveFromParking;
}

/// The modes of the test city.
constexpr bool hasNavigator(int mode) {
    return mode == PlayMode::RoadTest || isFreeDrive(mode);
}

}  // namespace kb
