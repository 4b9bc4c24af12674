/*
 * Runs the drive's checks once a frame. Keys and the gear stick come first, so the lever they set
 * is what the later steps see; then come the signal timers, the speed display and, in the road
 * test's scenes, the guides. onSupervised is raised last, when the frame's state is settled.
 */
#include "car/car_controller.h"
#include "car/gear_stick.h"
#include "common/play_mode.h"
#include "drivescene/gear_swich.h"
#include "engine/game.h"
#include "engine/input/input.h"

namespace kb {
namespace {

constexpr float kWarningSpeed = 60;
constexpr float kSignalNotice = 4;  // seconds

// Indexed by lever position in readKeys, so the order must be that of Lever::Position from Park to
// Drive.
constexpr Key kLeverKeys[] = {Key::P, Key::R, Key::N, Key::D};

// Pointers to members let one loop serve all the pedals. A null slide marks a pedal without a
// slider, as in the clutch's row.
struct PedalKey {
    Key key;
    void (CarControleScriptAndroid::*press)();
    void (CarControleScriptAndroid::*release)();
    Ref<Slider> HudParts::*slide = nullptr;
};
constexpr PedalKey kPedalKeys[] = {
    {Key::A, &CarControleScriptAndroid::accelenter, &CarControleScriptAndroid::accelexit, &HudParts::Accelslider},
    {Key::Z, &CarControleScriptAndroid::brakeenter, &CarControleScriptAndroid::brakeexit, &HudParts::Brakeslider},
    {Key::C, &CarControleScriptAndroid::cluchienter, &CarControleScriptAndroid::cluchiexit},
};

}  // namespace

void GearSwich::onFrame() {
    // On foot the same keys walk, jump and look round.
    if (OnFoot == 0) readKeys();
    // speedchk latches at the first warning, so staying above the limit does not repeat the
    // message each frame.
    if (SceneChk == PlayMode::RoadTest && imt->currentSpeed >= kWarningSpeed && speedchk == 0) {
        speedchk = 1;
        SpeedMessage();
    }
    followStick();
    holdUnderSlidePedal();
    // Each timer runs down while its signal is lit and is refilled when it goes out. It is not
    // held at 0: five seconds of signalling leave it near -1.
    mytimerArrow1 = arrowlight1 == 1 ? mytimerArrow1 - frameTime() : kSignalNotice;
    mytimerArrow2 = arrowlight2 == 1 ? mytimerArrow2 - frameTime() : kSignalNotice;
    showSpeed();
    if (!isTest(SceneChk) && isWalkOutCar(SaveData2)) {
        // Worked out anew each frame, so the button goes as soon as the car rolls or the lever
        // leaves Park.
        PersonBtn->setActive(imt->currentSpeed == 0 && lever() == Lever::Park && safeswnum == 0 && PersonBtnOn == 1);
    }
    if (checkScene == TestKind::Road) {
        guideStart();
        guideEndParking();
    }
    onSupervised.raise();
}

void GearSwich::readKeys() {
    const Input& input = game().input();
    for (int position = Lever::Park; position <= Lever::Drive; ++position) {
        if (input.pressed(kLeverKeys[position])) setLever(static_cast<Lever::Position>(position));
    }
    for (const PedalKey& pedal : kPedalKeys) {
        // A slide pedal acts by its travel alone, so there the key must also push it.
        const auto slideTo = [&](float travel) {
            if (pedal.slide && imt->PedalChk == PedalStyle::Slide) (this->*pedal.slide)->setValue(travel);
        };
        if (input.pressed(pedal.key)) {
            (*imt.*pedal.press)();
            slideTo(kSlidePedalTravel);
        }
        // Tested apart from the press, so if both are reported in one frame the pedal ends
        // released with its slider at 0.
        if (input.released(pedal.key)) {
            slideTo(0);
            (*imt.*pedal.release)();
        }
    }
}

// Acts on a change of the stick alone, so a lever position set by key stands until the stick
// moves. Any gear but neutral and reverse means Drive; going from one forward gear to another sets
// Drive again and calls updategear.
void GearSwich::followStick() {
    const int gear = imt6->GearNum;
    if (StickGear == gear) return;
    setLever(gear == ManualGear::Neutral   ? Lever::Neutral
             : gear == ManualGear::Reverse ? Lever::Reverse
                                           : Lever::Drive);
    updategear();
    StickGear = gear;
}

void GearSwich::showSpeed() {
    const int speed = static_cast<int>(imt->currentSpeed);
    // Written ahead of the early return, so the dashboard is right as soon as the inside view
    // opens, even at an unchanged speed.
    if (dashboardSpeed && InsideViewG->activeInScene()) dashboardSpeed->setText(std::to_string(speed));
    if (speed == SpeedCom) return;
    speedtext->setText(std::to_string(speed));
    // The cast drops the fraction, so 19.9 is kept as 19 and guideStart, which runs later in the
    // frame, does not yet count it as 20.
    SpeedCom = speed;
}

}  // namespace kb
