/*
 * Checks that a wash brush leaves its head only for the player's car and only from near enough,
 * and that the windscreen film is shifted to fit the chosen car. The fixture puts each brush
 * exactly where its head is, so that any change in the brush's position means it has found a car.
 */
#include "world/garage/car_wash.h"

#include "common/car_index.h"
#include "common/settings.h"
#include "common/tags.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene.h"
#include "support/game_test.h"

namespace kb {
namespace {

class CarWash : public GameTest {
protected:
    carwashray& addHead(Vec3 at, int way) {
        auto& head = scene().add("Head", at).add<carwashray>();
        head.pt = scene().add("Brush", at);
        head.sw = way;
        head.mainsw = 1;
        return head;
    }
    Object& addCar(Vec3 at, std::string_view tag) {
        Object& car = scene().add("Car", at);
        car.tag = tag;
        car.add<BoxCollider>(Vec3(2, 1.5f, 4));
        return car;
    }
};

TEST_F(CarWash, HeadsComeOntoThePlayersCarOnlyAndOnlyWithinReachAtTheSides) {
    // The roof is at 1.5 m, so a head at 4 m is 2.5 m above it and still reaches, though 2.5 m
    // from the side is too far.
    addCar({0, 0.75f, 0}, tags::kFreeJuhang);
    addCar({0, 0.75f, 20}, tags::kTraffic);
    struct Case {
        Vec3 at;
        int way;
        bool follows;
    };
    // From the right of the car's side at x = 1: 2.3 m and 2.5 m off; from above the player's car and the other.
    for (const auto& [at, way, follows] : {Case{{3.3f, 0.75f, 0}, 2, true}, Case{{3.5f, 0.75f, 0}, 2, false},
                                           Case{{0, 4, 0}, 1, true}, Case{{0, 4, 20}, 1, false}}) {
        SCOPED_TRACE(testing::Message() << at.x << " " << at.z);
        carwashray& head = addHead(at, way);
        frames(2);
        EXPECT_EQ(head.pt->position() != at, follows);
    }
}

TEST_F(CarWash, TheWindscreenFilmIsPlacedForTheVehicleButTheMotorbikeKeepsItsOwn) {
    struct Case {
        int car;
        float z;
    };
    for (const auto& [car, z] :
         {Case{Car::Accent, 0.623f}, Case{Car::Motorbike, 9}, Case{Car::VenenoRoadster, 0.7669861f}}) {
        game.store().set(keys::kCar, car);
        auto& film = scene().add("Wash").add<WashSW1>();
        // The film starts at 9, a depth expected of the motorbike alone, so a film left untouched
        // can't pass for a placed one.
        film.carwindow = scene().add("Film", Vec3(0, 0, 9));
        frames();
        EXPECT_FLOAT_EQ(film.carwindow->localPosition().z, z);
    }
}

}  // namespace
}  // namespace kb
