#include "world/traffic/activation.h"

#include "common/tags.h"
#include "world/traffic/traffic_tags.h"

namespace kb {
namespace {

bool isDetector(const Collider& other) {
    return other.object().tag == tags::kTrafficDetector;
}

void bringOver(const CrossOnOff::Pack& pack, bool turned) {
    if (!pack.To) return;
    // Switched off and on, every car of the pack takes its new place as its start.
    pack.From->setActive(false).setPosition(pack.To->position());
    if (turned) pack.From->setRotation(pack.To->rotation());
    pack.From->setActive(true);
}

}  // namespace

void AICARM::onEnable() {
    backUp_ = startingPose();
    AIMove();
}

void AICARM::onDisable() {
    cancelTimedCall("AIMove");
    AICarObject->setPose(backUp_);
}

void AICARM::AIMove() {
    constexpr float kInPlainView = 13000;  // square metres
    const float Cardistance = lengthSquared(MainCar->position() - AICarObject->position());
    if (Cardistance <= sleepsBeyond()) {
        if (Cardistance >= kInPlainView) AICarObject->setActive(true);
    } else if (AICarObject->activeSelf()) {
        AICarObject->setPose(backUp_).setActive(false);
    }

    const float pause = Cardistance <= 25000     ? 0.21f
                        : Cardistance <= 350000  ? 0.22f
                        : Cardistance <= 500000  ? 0.53f
                        : Cardistance <= 1200000 ? distantPause(0)
                        : Cardistance <= 2000000 ? distantPause(1)
                                                 : distantPause(2);
    callAfter("AIMove", pause, &AICARM::AIMove);
}

void AICarOnOff::onStart() {
    pathGroup2->visit([this](Object& waypoint) {
        if (&waypoint != pathGroup2.get() && waypoint.activeInScene()) path2.push_back(waypoint);
    });
    repeat("AIMove", 1, 0.5f, &AICarOnOff::AIMove);
}

void AICarOnOff::onFrame() {
    Object& body = *AICarBody;
    if (body.activeSelf()) return;
    const Vec3 waypoint = path2[currentPathObj]->position();
    body.setPosition(body.position() + body.forward() * (speed * frameTime())).lookAt(waypoint);
    // Measured from the car itself: this trigger follows it only every half second, and a car that waited for it
    // would have passed a waypoint close to it and turned back.
    if (length(projectOnPlane(waypoint - body.position(), kUp)) <= distFromPath)
        currentPathObj = (currentPathObj + 1) % path2.count();
}

void AICarOnOff::onTriggerEnter(Collider& other) {
    if (!isDetector(other)) return;
    imt7->currentPathObj = currentPathObj;  // or it would turn back for the waypoint that it first started with
    AICarBody->setActive(true);
}

void AICarOnOff::onTriggerExit(Collider& other) {
    if (!isDetector(other)) return;
    // A car that was put to sleep meanwhile, as after a crash, has been carried on since, and knows no better.
    if (AICarBody->activeSelf()) currentPathObj = imt7->currentPathObj;
    AICarBody->setActive(false);
}

void ScripOnOff::onTriggerEnter(Collider& other) {
    if (isDetector(other)) callAfter("WheelColOn", 2, &ScripOnOff::WheelColOn);
}

void ScripOnOff::onTriggerExit(Collider& other) {
    if (isDetector(other)) callAfter("WheelColOff", 2, &ScripOnOff::WheelColOff);
}

void ScripOnOff::WheelColOff() {
    // It stands where it stops, and must go on from there, not turn back for the waypoint that it first started with.
    const int heading = CARscript->currentPathObj;
    CARscript->setEnabled(false);
    CARscript->currentPathObj = heading;
}

void StopTruckOnOff::AIMove() {
    constexpr float kRange = 110;  // metres
    AICarBody->setActive(distance(object().position(), MainCar->position()) <= kRange);
}

void CrossOnOff::onTriggerEnter(Collider& other) {
    if (!tags::isPlayer(other.object().tag)) return;
    bringOver(CarPack_X, true);
    bringOver(CarPack_Y, true);
    bringOver(CarPack_R1, false);
    bringOver(CarPack_R2, false);
    if (CrossMain) CrossMain->setPose(CrossOpenOn->pose());
}

void RoundaboutChk::onTriggerEnter(Collider& /*other*/) {
    if (std::exchange(diverted_, true)) return;  // or the diverted places would be remembered as the true ones
    for (Diversion& diversion : diversions) diversion.M = diversion.S->position();
    for (const Diversion& diversion : diversions) diversion.S->setPosition(diversion.D->position());
}

void RoundaboutChk::onTriggerExit(Collider& /*other*/) {
    if (!std::exchange(diverted_, false)) return;
    for (const Diversion& diversion : diversions) diversion.S->setPosition(diversion.M);
}

}  // namespace kb
