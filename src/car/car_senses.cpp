// What the car notices for the examiner and the cockpit: traffic ahead, a crash, the end of a turn.

#include "car/car_controller.h"
#include "car/steering_wheel.h"
#include "common/tags.h"
#include "drivescene/gear_swich.h"
#include "engine/game.h"
#include "engine/physics/physics_world.h"

namespace kb {
namespace {

constexpr int kCollisionFault = 48;
constexpr int kTailgatingFault = 49;

constexpr float kStraightAhead = 10;  // degrees of the steering wheel
constexpr float kTailgatingSpeed = 2;
constexpr float kSilentCrashSpeed = 5;
constexpr int kCrashChoices = 3;

// Degrees of the front left wheel.
constexpr float kTurning = 4.7f;
// Well below kTurning, so that small corrections about the middle neither arm the cancelling nor
// set it off again.
constexpr float kStraightAgain = 1;

constexpr float kCancelDelay = 0.3f;  // seconds
constexpr float kSignalCountsFor = 5;

}  // namespace

// Runs on a physics step only while TagVar is 1. The fault goes to gamjumwin on each step for
// which the conditions hold, not once for each approach.
void CarControleScriptAndroid::Sensors() {
    const Object& car = object();
    const Vec3 origin = car.position() + car.right() * frontSensorSideDistance;
    const std::optional<RayHit> hit = scene().system<PhysicsWorld>().raycast(origin, car.forward(), sensorLength);
    if (hit && std::abs(imt3->wheelAngle) < kStraightAhead && hit->collider->owner().tag == tags::kTraffic &&
        currentSpeed >= kTailgatingSpeed && breakon == 0) {
        imt2->gamjumwin(kTailgatingFault);
    }
}

void CarControleScriptAndroid::onContactEnter(const Collision& collision) {
    const bool sounding = std::ranges::any_of(CarCrash, [](const auto& crash) { return crash->isPlaying(); });
    if (currentSpeed > kSilentCrashSpeed && !sounding) {
        // The draw takes no account of the list's length, so CarCrash needs at least kCrashChoices
        // entries.
        AudioSource& crash = *CarCrash[game().random().index(kCrashChoices)];
        // Speed 30 gives a volume of 0.5, and speed 80 gives 1.
        crash.volume = currentSpeed / 100 + 0.2f;
        crash.play();
    }
    // Stands outside the test above, so a contact too slow to be heard, or one during an earlier
    // crash sound, still counts.
    if (object().tag == tags::kMainCar && collision.other->tag == tags::kTraffic) imt2->gamjumwin(kCollisionFault);
}

// Reads the angle that steer() has just set. At a standstill kTurning takes about 65 degrees of
// the steering wheel, at speedFactorN about 130.
void CarControleScriptAndroid::watchForEndOfTurn() {
    const float angle = std::abs(wheelFL->steerAngle);
    if (angle > kTurning) wheelAngleChk = 1;
    if (angle < kStraightAgain && wheelAngleChk == 1) {
        wheelAngleChk = 0;
        callAfter("WayLightChk2", kCancelDelay, &CarControleScriptAndroid::WayLightChk2);
    }
}

// Judges the signal as it stands after the delay. With both arrows lit neither branch runs, so
// nothing is cancelled.
void CarControleScriptAndroid::WayLightChk2() {
    GearSwich& cockpit = *imt2;
    const auto markAsGiven = [this](int& mark) {
        mark = 1;
        callAfter("arrowchkfu", kSignalCountsFor, &CarControleScriptAndroid::arrowchkfu);
    };
    if (cockpit.arrowlight1 == 1 && cockpit.arrowlight2 == 0) {
        cockpit.allowlightSW();
        markAsGiven(cockpit.arrowLChk);
    }
    if (cockpit.arrowlight2 == 1 && cockpit.arrowlight1 == 0) {
        cockpit.allowlightSW2();
        markAsGiven(cockpit.arrowRChk);
    }
}

void CarControleScriptAndroid::arrowchkfu() {
    imt2->arrowRChk = imt2->arrowLChk = 0;
}

}  // namespace kb
