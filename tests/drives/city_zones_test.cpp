// The free-driving city's zones, with the car carried through them: the short view and the town's traffic while the
// car is in town, the children at the school while it is near.

#include "content/city/city_plan.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "support/drive_test.h"
#include "world/traffic/ai_car.h"
#include "world/zones/area_zones.h"

namespace kb {
namespace {

class CityZones : public testing::Test {
protected:
    Drive drive{{.scene = scenes::kTestCity, .mode = PlayMode::FreeDrive}};
    Scene& scene = drive.play.game.scene();

    float farClip() { return scene.find("CarSet/UpCamera")->get<Camera>()->farClip; }
    bool trafficRuns() { return scene.find("CityOnOff(Clone)")->find("Traffic")->activeSelf(); }
    bool childrenShow() {
        const std::vector<SchoolCollider*> schools = scene.root().getAllBelow<SchoolCollider>();
        EXPECT_FALSE(schools.empty());
        return std::ranges::all_of(schools, [](const SchoolCollider* school) { return school->group->activeSelf(); });
    }
    /// Lifts the car to that point of the road, at rest, and lets it settle there.
    void carryTo(const Pose& at) {
        Object& car = drive.car.object();
        car.setPose({at.position + Vec3(0, 0.6f, 0), at.rotation});
        car.get<RigidBody>()->setVelocity(kZero);
        drive.play.wait(0.5f);
    }
};

TEST_F(CityZones, TheViewIsShortAndTheTrafficRunsInTownAndTheChildrenShowNearTheSchoolOnly) {
    drive.play.wait(0.5f);
    EXPECT_EQ(farClip(), 170);
    EXPECT_TRUE(trafficRuns());
    EXPECT_FALSE(childrenShow());

    const Pose start = drive.car.object().pose();
    const Carriageway& school = testCityStreets().way("A3", "B3");
    const Stretch zone = school.own(*school.road.schoolZone);
    carryTo(school.at((zone.from + zone.to) / 2, school.laneOffset(1)));
    EXPECT_TRUE(childrenShow());
    carryTo(start);
    EXPECT_FALSE(childrenShow());

    // Out along the road to the airport, short of it, and back into town.
    const Carriageway& west = testCityStreets().way("W2", "WestExit");
    const Pose out = west.at(west.length(), west.laneOffset(1));
    carryTo({out.position + out.rotation * Vec3(0, 0, 60), out.rotation});
    EXPECT_FALSE(trafficRuns());
    carryTo(start);
    EXPECT_TRUE(trafficRuns());
    EXPECT_EQ(farClip(), 170);
    // And it goes on where it was.
    const std::vector<AICAR*> cars = scene.root().getAllBelow<AICAR>();
    std::vector<Vec3> before;
    before.reserve(cars.size());
    for (const AICAR* car : cars) before.push_back(car->object().position());
    drive.play.wait(5);
    float furthest = 0;
    for (std::size_t n = 0; n < cars.size(); ++n)
        furthest = std::max(furthest, distance(cars[n]->object().position(), before[n]));
    EXPECT_GT(furthest, 10);
}

}  // namespace
}  // namespace kb
