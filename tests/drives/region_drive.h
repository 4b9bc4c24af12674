#pragma once

#include "content/regions/country_road.h"
#include "content/regions/regions.h"
#include "content/scenery/paths.h"
#include "engine/audio/audio.h"
#include "engine/scene/scene.h"
#include "support/drive_test.h"

namespace kb {

/// The lane that the driver keeps to: the outer one of the two on the right.
inline constexpr float kKerbLane = 1.5f * kLaneWidth;

inline Path inLane(const Path& middle, float right = kKerbLane) {
    return paths::offset(middle, right);
}
inline Path joined(Path path, const Path& more) {
    path.insert(path.end(), more.begin(), more.end());
    return path;
}

/// Free driving in the yard with a road up to each region, from that region's road: 0 the mountain, 1 the highway,
/// 2 the course grounds.
class RegionDrive {
public:
    explicit RegionDrive(int start)
        : drive({.scene = kRegionYard,
                 .mode = PlayMode::FreeDrive,
                 .framesPerSecond = 30,
                 .prepare = [start](Store& store) { store.set(keys::kStartPosition, start); }}) {}

    mutable Drive drive;

    Scene& scene() const { return drive.play.game.scene(); }
    bool has(std::string_view name) const { return static_cast<bool>(scene().find(name)); }
    /// A part of the drive's panel.
    bool shown(std::string_view part) const { return scene().find("CanvasCar/Panel")->find(part)->activeInScene(); }
    bool halted() const { return drive.play.game.clock().timeScale == 0 && drive.play.game.audio().paused(); }
    bool cityShown() const { return count("CityOnOff(Clone)") == 1 && scene().find("CityOff")->activeSelf(); }
    int objects() const {
        int all = 0;
        scene().root().visit([&](Object&) { ++all; });
        return all;
    }
    int count(std::string_view name) const {
        int found = 0;
        scene().root().visit([&](Object& object) { found += object.name == name; });
        return found;
    }

    /// Along the path until a boundary halts the drive.
    void driveToBoundary(const Path& path, float speed) {
        const LegReport report =
            drive.driver.drive({.path = path, .speed = speed, .stopAtEnd = false, .timeLimit = 300});
        ASSERT_EQ(report.outcome, LegReport::Halted);
    }
    /// Backing, along the path, until a boundary halts the drive.
    void backToBoundary(const Path& path) {
        const LegReport report =
            drive.driver.drive({.path = path, .speed = 12, .backwards = true, .stopAtEnd = false, .timeLimit = 300});
        ASSERT_EQ(report.outcome, LegReport::Halted);
    }
    /// In legs of a few hundred metres, so that a road that winds back past itself is followed bend by bend.
    void driveAlong(const Path& path, float speed) {
        constexpr float kLeg = 250;
        const float length = paths::lengthOf(path);
        for (float from = 0; from < length; from += kLeg) {
            const Path leg = paths::slice(path, from, std::min(length, from + kLeg));
            ASSERT_TRUE(drive.driver.drive({.path = leg, .speed = speed, .stopAtEnd = false, .timeLimit = 200}));
        }
    }
    /// Out of town along that region's road, `into` metres, to its boundary, which halts the drive and offers the
    /// region's button.
    void arriveAt(const Path& regionRoad, float into, float speed, std::string_view button) {
        drive.driver.getReady();
        driveToBoundary(outOfTown(regionRoad, into), speed);
        EXPECT_TRUE(halted());
        EXPECT_TRUE(shown(button));
    }
    /// Out of town along that region's road to its boundary, and in by the button.
    void enter(const Path& regionRoad, std::string_view button, float speed) {
        arriveAt(regionRoad, 60, speed, button);
        press(button);
    }
    /// Back into town from the boundary that halted the drive: the region gone, and the city back with the drive on.
    void expectCityBack(std::string_view button, std::string_view regionCopy) {
        EXPECT_TRUE(shown(button));
        EXPECT_FALSE(has(regionCopy));
        press(button);
        EXPECT_TRUE(cityShown());
        EXPECT_FALSE(halted());
    }
    /// A button of the wait panel, and the frame in which the next region comes.
    void press(std::string_view button) {
        drive.hands.tap(*scene().find("CanvasCar/Panel")->find(button));
        drive.play.frame();
        drive.play.frame();
    }

    /// From where the car starts, on along the road to the region and that far into it.
    Path outOfTown(const Path& regionRoad, float into) const {
        const Vec3 start = regionRoad.front();
        const Vec3 car = drive.position();
        return joined(inLane({Vec3(car.x, 0, car.z), start}), inLane(paths::slice(regionRoad, 0, into)));
    }
};

/// On straight beyond the path's end, for that many metres.
inline Path onward(Path path, float metres) {
    const Vec3 end = path.back(), before = path[path.size() - 2];
    path.push_back(end + normalize(end - before) * metres);
    return path;
}

/// Up to the lookout, round in its turning place, and down again to the approach.
inline Path roundTheMountain() {
    const Path& road = regions::mountainRoad();
    const float length = paths::lengthOf(road);
    const Pose top = paths::poseAt(inLane(road), paths::lengthOf(inLane(road)));
    // A balloon: out to the right, round to the left, and back in on the other side of the middle line.
    constexpr float kVeer = 40, kRound = 14;
    const float veerRadius = (kRound * std::cos(kVeer * kPi / 180) - kKerbLane) / (1 - std::cos(kVeer * kPi / 180));
    PathPen pen(top.position, eulerAngles(top.rotation).y);
    pen.turn(kVeer, veerRadius).turn(-(180 + 2 * kVeer), kRound).turn(kVeer, veerRadius);
    return joined(joined(inLane(paths::slice(road, 0, length)), pen.path), inLane(paths::reversed(road)));
}

}  // namespace kb
