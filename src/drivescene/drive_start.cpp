/*
 * Gets the driving scene ready from what the player has stored: the vehicle, its handling, the
 * mode of play and the options. `onCreate` deals with what depends on the mode alone, and
 * `onStart` reads the options first, because the handling, the intro, the controls and the views
 * are all chosen by them. The motorbike replaces the car's whole rig at the end, after the car's
 * views have been set up.
 */
#include <fmt/format.h>

#include "car/car_controller.h"
#include "common/paint.h"
#include "common/play_mode.h"
#include "common/settings.h"
#include "drivescene/gear_swich.h"
#include "engine/audio/audio.h"
#include "engine/game.h"
#include "engine/platform/locale.h"

namespace kb {
namespace {

constexpr float kShortFarClip = 300;  // metres
constexpr float kSpeechDelay = 2;     // seconds
constexpr float kWalkInTime = 3.4f;   // seconds
constexpr float kSettleTime = 0.5f;   // seconds
constexpr float kUsualSmoke = 0.2f;
constexpr float kNarrowScreen = 1.7f;   // width over height
constexpr float kCabinTickRange = 400;  // metres

bool hasSpokenGuidance(int mode) {
    return mode != PlayMode::CourseTest && mode != PlayMode::RaceTrack && mode != PlayMode::Playground &&
           mode != PlayMode::Parking;
}

/// A stored 0 has never been set, nor has anything that is not a number; anything else is kept within the slider.
void setIfStored(Slider& slider, float value) {
    if (value != 0 && std::isfinite(value)) slider.setValue(value);
}

}  // namespace

void GearSwich::onCreate() {
    // The pause applies to the audio of the whole game, and the course test sets it after a fault,
    // so it is lifted before this scene makes a sound.
    game().audio().setPaused(false);
    showHelp(Message::FastenBelt);
    SceneChk = game().store().get(keys::kPlayMode);
    scoretext->setEnabled(isTest(SceneChk));
    // The bike, as the car does, starts at the car park's way out once, and is in free driving from then on.
    if (SceneChk == PlayMode::FreeDriveFromParking && BikePack) {
        BikePack->setPose(BikePositionPark->pose());
        // Changes the stored mode but not `SceneChk`, which holds the old value until
        // `readOptions` fetches it again. Without a `BikePack` the stored mode stays as it is.
        game().store().set(keys::kPlayMode, int{PlayMode::FreeDrive});
    }
    if (SceneChk == PlayMode::RaceTrack || SceneChk == PlayMode::Playground) {
        for (const Ref<Camera>& camera : {LookatCamera, UpCamera, DownCamera, OrbitCamera}) {
            camera->farClip = kShortFarClip;
        }
        if (BikeCamera) BikeCamera->get<Camera>()->farClip = kShortFarClip;
    }
}

void GearSwich::onStart() {
    PersonOutChk = 1;
    // Has to come first: `SaveData2`, `SceneChk`, `NaviActive` and `FPSActive` are used from here
    // on.
    readOptions();

    // Phrases are numbered from 1, as in "Nvoice1", so the list has one entry more and entry 0
    // stays empty.
    NvoiceText.resize(kLastPhrase + 1);
    for (int phrase = 1; phrase <= kLastPhrase; ++phrase) {
        NvoiceText[phrase] = game().locale().text(fmt::format("Nvoice{}", phrase));
    }
    if (hasSpokenGuidance(SceneChk)) callAfter("SpeakInvoke", kSpeechDelay, &GearSwich::SpeakInvoke);
    if (hasNavigator(SceneChk) && NaviActive == 1) showNavigator(true);

    loadHandling();
    // These two are so long that the tick would fade on its way to the camera.
    if (SaveData2 == Car::Bus || SaveData2 == Car::Carnival) {
        ArrowSound->maxDistance = kCabinTickRange;
        ArrowSound->spatialBlend = 0;
    }
    game().setFrameRateCap(FPSActive == 1 ? 30 : 60);
    // Gives 0 or 1. The sudden stop stage of the course test later sets it to 1.
    randomvar = game().random().index(2);
    startIntro();

    listenToHandling();
    slider->onChange.add(*this, &GearSwich::ValueChangeCheck);
    Brakeslider->onChange.add(*this, &GearSwich::ValueChangeCheckBrake);
    Accelslider->onChange.add(*this, &GearSwich::ValueChangeCheckAccel);

    switchView(*UpCamera, true);
    switchView(*DownCamera, false);
    const Vec2 screen = game().screenSize();
    // A screen of 1024 by 768 has a ratio of 1.33 and is adjusted; one of 1920 by 1080 has 1.78
    // and keeps the match it was given.
    if (screen.x / screen.y < kNarrowScreen) {
        for (const Ref<Canvas>& canvas : {CanvasCar, CanvasUP, CanvasDOWN}) canvas->setMatch(0);
    }
    CanvasDOWN->object().setActive(false);
    CanvasUP->object().setActive(true);
    showControlsForVehicle();
    SpeedCom = static_cast<int>(imt->currentSpeed);

    // While this is showing, the time limit of the course test does not run and a chosen stage is
    // not set up.
    showIfPresent(scrollp, checkScene == TestKind::Course);
    if (checkScene == TestKind::Course) {
        showIfPresent(MiniMap1, true);
        showIfPresent(MiniMapPoint, true);
    }
    FadeOutGO->setActive(true);
    showHelp(Message::FastenBelt);
    // Follows the switching of views and canvases, since for the motorbike it turns `CanvasUP` and
    // the car's cameras off again.
    showRigForVehicle();
    walkUpViews();
}

void GearSwich::readOptions() {
    const Store& store = game().store();
    SaveData = store.get(keys::kCourseStage);
    SaveData2 = storedCar(store);
    PersonActive = isWomanDriver(store) ? 1 : 0;
    FPSActive = store.get(keys::kLowFrameRate);
    NitroActive = store.get(keys::kNitro);
    NaviActive = store.get(keys::kNavigation);
    DamageActive = store.get(keys::kDamage);
    SceneChk = store.get(keys::kPlayMode);
    LangData = store.get(keys::kLanguageName);
}

// The stored values go to the sliders first, and the car is then set from the sliders. A value
// that was never stored thus leaves the slider where it stands, and the car gets that position, so
// the two agree. A vehicle without stored handling keeps its wheels as they are and gets only the
// usual smoke.
void GearSwich::loadHandling() {
    const Store& store = game().store();
    int drivenWheels = DrivenWheels::All;
    if (const auto handling = keys::handling(SaveData2)) {
        setIfStored(*TireSliderR1, store.get(handling->steering));
        setIfStored(*TireSliderF1, store.get(handling->grip));
        setIfStored(*TireSliderHi, store.get(handling->suspension));
        setIfStored(*TireSliderSM, store.get(handling->smoke));
        // A stored 0 counts as no choice and leaves all wheels driven.
        if (const int stored = keys::storedDrivenWheels(store, *handling)) drivenWheels = stored;

        // A copy of one front wheel's curve, changed only in its stiffness and then given to every
        // wheel.
        FrictionCurve grip = imt->wheelFR->sidewaysFriction;
        grip.stiffness = TireSliderF1->value();
        for (WheelCollider* wheel : imt->wheels()) {
            wheel->sidewaysFriction = grip;
            wheel->suspensionDistance = TireSliderHi->value();
        }
    } else {
        TireSliderSM->setValue(kUsualSmoke);
    }
    TireSliderWD->setValue(static_cast<float>(drivenWheels));
    imt->TireWD = drivenWheels;
    imt->speedFactorN = TireSliderR1->value();
    if (TireSmoke) TireSmoke->material->setColor("_TintColor", kWhite.withAlpha(TireSliderSM->value()));
}

// `PersonChange` or `PersonChange2` follows, never both. The pause button is hidden during the
// walk, and `PersonChange` has to bring it back.
void GearSwich::startIntro() {
    if (CarOutPerson && isWalkOutCar(SaveData2) && !isTest(SceneChk)) {
        callAfter("PersonChange", kWalkInTime, &GearSwich::PersonChange);
        PauseBTn->setActive(false);
    } else {
        callAfter("PersonChange2", kSettleTime, &GearSwich::PersonChange2);
    }
}

void GearSwich::PersonChange() {
    PauseBTn->setActive(true);
    PersonBtnOn = 1;
}

void GearSwich::showControlsForVehicle() {
    // An automatic begins with the parking torque on its brakes, a manual with none.
    imt->brakePower = manual() ? 0 : kParkTorque;
    AutoGearObj->setActive(!manual());
    StickGearObj->setActive(manual());
    CluchiObj->setActive(manual());

    const Store& store = game().store();
    // Each of the two cars needs its own collected item; having one does not give the other the
    // button. In a test it stays hidden even so.
    const bool hovers = (SaveData2 == Car::Sian && keys::kSianHover.collected(store)) ||
                        (SaveData2 == Car::Mclaren && keys::kMclarenHover.collected(store));
    showIfPresent(HoverBtn, hovers && !isTest(SceneChk));
}

/// The motorbike takes the place of the car, its controls and its views.
void GearSwich::showRigForVehicle() {
    const bool bike = SaveData2 == Car::Motorbike;
    // The motorbike gets its rig in every mode. With a car, the course test leaves here and keeps
    // the objects as the scene has them.
    if (bike) {
        restorePaint(game().store(), *BikeBody, Car::Motorbike);
    } else if (checkScene == TestKind::Course) {
        return;
    }
    for (Object* carSide : {&CanvasCar->object(), &*CarPack, &CanvasUP->object()}) carSide->setActive(!bike);
    // Only ever switched off here. For a car the views stay as `onStart` has set them, as
    // switching on all four would undo its choice.
    if (bike) {
        for (const Ref<Camera>& view : {UpCamera, LookatCamera, OrbitCamera, TopCamera})
            view->object().setActive(false);
    }
    if (CanvasBike) CanvasBike->object().setActive(bike);
    showIfPresent(BikePack, bike);
    showIfPresent(BikeCamera, bike);
}

}  // namespace kb
