/*
 * Drives box-shaped visitors in and out of trigger zones and checks what each zone shows, hides or
 * changes. The fixture builds the visitors and zones; a test then wires up a zone's fields, runs a
 * frame so that it starts, and calls moveTo, which leaves time for the trigger events. Many checks
 * depend on the state that earlier moves left behind, so the order of the moves matters.
 */
#include "world/zones/area_zones.h"

#include <gmock/gmock.h>

#include "common/car_index.h"
#include "common/layers.h"
#include "common/settings.h"
#include "common/tags.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/scene.h"
#include "support/game_test.h"

namespace kb {
namespace {

class Zones : public GameTest {
protected:
    // Tag and layer are set separately because both decide the outcome: the layer which zones the
    // visitor can meet, the tag whether a zone answers it. The visitor starts at kFar, outside
    // every zone used here, and is kinematic so that it stays where it is put.
    Object& addVisitor(std::string_view tag, Layer::Index layer) {
        Object& visitor = scene().add("Visitor", kFar).setLayer(layer);
        visitor.tag = tag;
        visitor.add<BoxCollider>(Vec3(2, 1.5f, 4));
        visitor.add<RigidBody>().setKinematic(true);
        return visitor;
    }
    // The zone is returned with its fields still unset. They have to be filled in before the next
    // frame, in which the zone starts.
    template <class T>
    T& addZone(Vec3 at) {
        Object& zone = scene().add("Zone", at).setLayer(Layer::Zone);
        zone.add<BoxCollider>(Vec3(10, 4, 10)).setTrigger(true);
        return zone.add<T>();
    }
    // The result holds references, so two zones given copies of it act on the same five cameras,
    // and the test can read the effect through its own copy.
    DriveCameras addCameras() {
        DriveCameras cameras;
        for (Ref<Camera>* camera : {&cameras.UpCamera, &cameras.MainCamera, &cameras.LookatCamera, &cameras.DownCamera,
                                    &cameras.Camera_Touch})
            *camera = scene().add("Camera").add<Camera>();
        return cameras;
    }

    /// Its trigger events come in the steps after the move.
    void moveTo(Object& visitor, Vec3 to) {
        visitor.setPosition(to);
        frames(2);
    }

    static constexpr Vec3 kFar{0, 0, -1000};
    Object& car = addVisitor(tags::kMainCar, Layer::MainCar);
};

TEST_F(Zones, LeavingTheRiversideShortensTheViewThoughTheAirportIsStillRound) {
    const DriveCameras cameras = addCameras();
    auto& river = addZone<RiverCollider>({0, 0, 0});
    river.Riverside = scene().add("Riverside").setActive(false);
    river.Airport = scene().add("Airport").setActive(false);
    river.cameras = cameras;
    // The river's box covers x from -5 to 5 and the airport's from 3 to 13. The car is 2 wide, so
    // at 4 it is inside both and at 12 only in the airport's.
    auto& airport = addZone<AirportCollider>({8, 0, 0});
    // Both zones share one airport object, so the river's exit can hide it while the car is still
    // in the airport's zone.
    airport.Airport = river.Airport;
    airport.cameras = cameras;
    frames();
    moveTo(car, {4, 0, 0});  // in both
    EXPECT_EQ(cameras.MainCamera->farClip, 200);
    moveTo(car, {12, 0, 0});  // out of the river's, in the airport's
    // The river's exit has the last word: it sets 170 although the airport's zone has not been
    // left.
    EXPECT_EQ(cameras.MainCamera->farClip, 170);
    EXPECT_FALSE(river.Airport->activeSelf());
}

TEST_F(Zones, LeavingTheBeachBringsTheOpenSeaBackAndLeavingTheParkItsSunOrTheParksDay) {
    auto& beach = addZone<BeachChk>({0, 0, 0});
    beach.BeachSet = scene().add("BeachSet").setActive(false);
    beach.BeachSet2 = scene().add("BeachSet2").setActive(false);
    beach.Sea = scene().add("Sea");
    Object& sun = scene().add("citysun");
    Object& day = scene().add("DayNightSystem").setActive(false);
    // The outer zone hands the sky to the park's day as the car leaves it inwards; the inner one takes it back.
    const auto addPark = [&](Vec3 at, int Colchk) {
        auto& park = addZone<ParkCollider>(at);
        park.Park = scene().add("Park").setActive(false);
        park.DayNightSystem = day;
        park.citysun = sun;
        park.Colchk = Colchk;
        return Ref<ParkCollider>(&park);
    };
    const Ref<ParkCollider> handing = addPark({50, 0, 0}, 1), park = addPark({100, 0, 0}, 0);
    frames();
    // In and straight out again; the checks below are on what the exit leaves.
    for (const Vec3 at : {Vec3(0, 0, 0), kFar}) {
        moveTo(car, at);
    }
    EXPECT_FALSE(beach.BeachSet->activeSelf() || beach.BeachSet2->activeSelf());
    EXPECT_TRUE(beach.Sea->activeSelf());

    moveTo(car, {50, 0, 0});
    EXPECT_FALSE(handing->Park->activeSelf()) << "a handing zone shows nothing";
    moveTo(car, kFar);
    EXPECT_TRUE(day.activeSelf());
    EXPECT_FALSE(sun.activeSelf());

    // Starts with the day on and the sun off, as the handing zone left them. Without that earlier
    // pass the exit below would have nothing to take back.
    moveTo(car, {100, 0, 0});
    EXPECT_TRUE(park->Park->activeSelf());
    moveTo(car, kFar);
    EXPECT_FALSE(park->Park->activeSelf() || day.activeSelf());
    EXPECT_TRUE(sun.activeSelf());
}

TEST_F(Zones, AGarageOpensForTrafficTooAndAWayOnceOpenedStaysOpen) {
    Object& traffic = addVisitor(tags::kTraffic, Layer::AICar);
    auto& garage = addZone<GarageOnOff>({0, 0, 0});
    garage.Garage = scene().add("Garage").setActive(false);
    // Zones sit on a layer of their own by default. On this one the traffic car triggers the
    // garage as well.
    garage.object().setLayer(Layer::Scenery);  // which traffic meets
    // Starts with the closed state shown. One visit swaps the two objects, and leaving does not
    // swap them back.
    auto& way = addZone<WayOnOff>({50, 0, 0});
    way.WayOn = scene().add("On").setActive(false);
    way.WayOff = scene().add("Off");
    frames();
    moveTo(traffic, kZero);
    EXPECT_TRUE(garage.Garage->activeSelf());
    moveTo(traffic, kFar);
    EXPECT_FALSE(garage.Garage->activeSelf());
    moveTo(car, {50, 0, 0});
    moveTo(car, kFar);
    EXPECT_TRUE(way.WayOn->activeSelf());
    EXPECT_FALSE(way.WayOff->activeSelf());
}

TEST_F(Zones, OnTheMotorbikeTheDayAndNightSetOnlyItsCamerasViewOtherwiseAllFourShownOrNot) {
    scene().add("Traffic").addChild("Car");  // a traffic car's, which the name alone finds first
    // Each path is split at its slash, so "CarSet/UpCamera" gives the parent "CarSet" and the
    // child "UpCamera". The first pass creates the parent and the later ones find it.
    for (const std::string_view path : {"CarSet/Main Camera", "CarSet/UpCamera", "CarSet/LookatCamera"}) {
        const auto slash = path.find('/');
        Ref<Object> parent = scene().find(path.substr(0, slash));
        if (!parent) parent = scene().add(path.substr(0, slash));
        // Starts at 170, so a camera that the zone has passed over can be told from one set to
        // 500.
        parent->addChild(path.substr(slash + 1)).add<Camera>().farClip = 170;
    }
    // The last two cameras hang under CarSet's own car and not under CarSet itself. The zone has
    // to reach them past the traffic car of the same name.
    Object& rig = scene().find("CarSet")->addChild("Car");
    rig.addChild("DownCamera").add<Camera>();
    rig.addChild("Camera_Touch").add<Camera>();
    game.store().set(keys::kCar, Car::Motorbike);
    auto& zone = addZone<DayNightSW>({0, 0, 0});
    zone.DayNightSystem = scene().add("DayNight").setActive(false);
    zone.citysun = scene().add("Sun");
    zone.Seaoff = scene().add("Sea");
    frames();
    moveTo(car, kZero);
    EXPECT_TRUE(zone.DayNightSystem->activeSelf());
    EXPECT_FALSE(zone.citysun->activeSelf());
    EXPECT_EQ(scene().find("CarSet/Main Camera")->get<Camera>()->farClip, 500);
    // On the motorbike the main camera alone changes; this one keeps its starting value.
    EXPECT_EQ(scene().find("CarSet/UpCamera")->get<Camera>()->farClip, 170);

    // Changed while the zone is already running, so the zone passes only if it reads the setting
    // after its start.
    game.store().set(keys::kCar, Car::Accent);
    const Ref<Object> lookAt = scene().find("CarSet/LookatCamera");
    // The zone has to find and set this camera although its object is inactive.
    lookAt->setActive(false);  // another view is chosen
    // Entering is what sets the cameras, so the car must leave before it can enter again.
    moveTo(car, kFar);
    moveTo(car, kZero);
    EXPECT_EQ(lookAt->get<Camera>()->farClip, 500);
    EXPECT_EQ(rig.find("Camera_Touch")->get<Camera>()->farClip, 500);
}

TEST_F(Zones, OnTheRingRoadItsOwnCarsAndThingsTakeTheCitysPlaceAndTheCrossingSetsMoveOver) {
    auto& ring = addZone<RingRoadCollider>({0, 0, 0});
    const auto group = [&](std::string_view name, bool shown) { return Ref(scene().add(name).setActive(shown)); };
    // The groups start as they should be in town: the ring's own hidden and the city's shown.
    // Entering then has to flip every one of them, and leaving has to flip them all back.
    ring.RingRoadCars = group("RingRoadCars", false);
    ring.RingRoadObjects = group("RingRoadObjects", false);
    ring.Cross4x3_Empty = group("Cross4x3_Empty", false);
    ring.RingRoad_UPObjects = group("RingRoad_UPObjects", true);
    ring.CityCars = group("CityCars", true);
    ring.windturben = group("windturben", true);
    ring.CrossOnOffSet = group("CrossOnOffSet", true);
    struct Set {
        // Pointers to the zone's fields: the set that moves, its marker on the ring and its marker
        // in town. One loop can then fill in and check all three crossings.
        Ref<Object> RingRoadCollider::*set, RingRoadCollider::*onTheRing, RingRoadCollider::*inTown;
    };
    const Set sets[] = {
        {&RingRoadCollider::Cross4Set, &RingRoadCollider::Cross4Set_1, &RingRoadCollider::Cross4Set_2},
        {&RingRoadCollider::Cross3Set, &RingRoadCollider::Cross3Set_1, &RingRoadCollider::Cross3Set_2},
        {&RingRoadCollider::Cross2Set, &RingRoadCollider::Cross2Set_1, &RingRoadCollider::Cross2Set_2},
    };
    for (int n = 0; n < 3; ++n) {
        // Markers stand at 100, 200 and 300, on the ring's side with x positive and in town with x
        // negative, so a set sent to the wrong marker shows up in its position. The rotations
        // differ too, 90 against -45 degrees.
        const float x = 100 * static_cast<float>(n + 1);
        ring.*sets[n].set = scene().add("Set");
        ring.*sets[n].onTheRing = scene().add("OnTheRing", {x, 0, 0}, euler(0, 90, 0));
        ring.*sets[n].inTown = scene().add("InTown", {-x, 0, 0}, euler(0, -45, 0));
    }
    const auto shown = [](std::initializer_list<Ref<Object>> groups) {
        std::vector<bool> all;
        for (const Ref<Object>& each : groups) all.push_back(each->activeSelf());
        return all;
    };
    frames();
    // The second pass needs the first: leaving means something only after the zone has been
    // entered.
    for (const bool on : {true, false}) {
        moveTo(car, on ? kZero : kFar);
        EXPECT_THAT(shown({ring.RingRoadCars, ring.RingRoadObjects, ring.Cross4x3_Empty}), testing::Each(on));
        EXPECT_THAT(shown({ring.RingRoad_UPObjects, ring.CityCars, ring.windturben, ring.CrossOnOffSet}),
                    testing::Each(!on));
        for (const Set& set : sets) {
            // Picks the marker where the set should now stand. Its position must match exactly,
            // while the rotation is compared by angle to allow for rounding.
            const Object& marker = *(ring.*(on ? set.onTheRing : set.inTown));
            EXPECT_EQ((ring.*set.set)->position(), marker.position());
            EXPECT_LT(angleBetween((ring.*set.set)->rotation(), marker.rotation()), 0.01f);
        }
    }
}

TEST_F(Zones, AWayAndAnOverheadSignAnswerThePlayersTestCarAloneAndAsItLeaves) {
    Object& traffic = addVisitor(tags::kTraffic, Layer::AICar);
    // On the same layer as the player's car, so only the tag can tell the two apart.
    Object& freeCar = addVisitor(tags::kFreeJuhang, Layer::MainCar);
    auto& way = addZone<WayOnOff2>({0, 0, 0});
    way.WayOnOff = scene().add("Way").setActive(false);
    way.object().setLayer(Layer::Scenery);  // which traffic meets
    auto& sign = addZone<endcitycollider>({50, 0, 0});
    sign.object().setLayer(Layer::Scenery);
    sign.UpC = scene().add("Sign").add<MeshRenderer>();
    frames();
    // Both visitors go through both zones and away before anything is checked, so an answer to
    // either that lasted would show in the two checks that follow.
    for (Object* other : {&traffic, &freeCar}) {
        for (const Vec3 at : {Vec3(0, 0, 0), Vec3(50, 0, 0)}) {
            moveTo(*other, at);
        }
        moveTo(*other, kFar);
    }
    EXPECT_FALSE(way.WayOnOff->activeSelf());
    EXPECT_TRUE(sign.UpC->enabled());

    moveTo(car, kZero);
    EXPECT_TRUE(way.WayOnOff->activeSelf());
    // This one move takes the car out of the way's zone and into the sign's, so the way must be
    // hidden again and the sign's renderer turned off.
    moveTo(car, {50, 0, 0});
    EXPECT_FALSE(way.WayOnOff->activeSelf());
    EXPECT_FALSE(sign.UpC->enabled());
    EXPECT_TRUE(sign.UpC->object().activeSelf()) << "the sign's object stays";
    moveTo(car, kFar);
    EXPECT_TRUE(sign.UpC->enabled());
}

}  // namespace
}  // namespace kb
