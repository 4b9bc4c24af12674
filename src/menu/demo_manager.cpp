// The start of the menu scene and the changes between its two views.

#include "menu/demo_manager.h"

#include "common/settings.h"
#include "engine/game.h"
#include "engine/input/input.h"
#include "engine/platform/system.h"
#include "engine/ui/canvas.h"
#include "menu/gifts.h"
#include "menu/main_setting.h"

namespace kb {
namespace {

// A 16:9 screen, about 1.78, stays above this; 16:10 and 4:3, at 1.6 and 1.33, fall below it.
constexpr float kNarrowAspect = 1.7f;
constexpr float kEdgeOn = 90;  // degrees

}  // namespace

void DemoManager::onStart() {
    Store& store = game().store();
    FirstFade->setActive(true);
    for (const Ref<ShowroomVehicle>& vehicle : sportsCars) vehicle->object().setActive(false);
    const Vec2 screen = game().screenSize();
    if (screen.x / screen.y < kNarrowAspect) scene().find("Canvas")->get<Canvas>()->setMatch(0);
    for (int car = 0; car < kCarCount; ++car) unlocked_[car] = isUnlocked(store, car);
    if (kOnIos) {
        IphoneNoLang1->setActive(false);
        IphoneNoLang2->setActive(false);
    }
    if (isFirstRun(store)) {
        Langmenu->setActive(true);
        // Comes before storedCar reads the store below.
        writeFirstRunSettings(store);
    }
    applySoundAndFrameRate(game());

    // Kept as a world rotation for CarSok, which puts the turntable back to it when the main view
    // returns.
    FirstCarRot = AllThings->rotation();
    index_ = storedCar(store);
    setOnShow(true);
    offerTests();
}

void DemoManager::onFrame() {
    if (!CameraRotOnOff || !game().input().touches().empty()) return;
    // On an upright object up is (0, 1, 0), so this adds rotationSpeed degrees of yaw each frame,
    // whatever the frame's length.
    AllThings->setLocalRotation(AllThings->localRotation() * euler(object().up() * rotationSpeed));
}

// Goes to the showroom in two timed halves: the fade starts here, CamFade swaps the views after
// kHalfFade, and after as long again CamFade2 ends the fade and lets the turntable spin.
// CarSelectok, CarSok and CarSok2 lead back in the same way.
void DemoManager::CarSelect() {
    ButtonSound->play();
    FadeShowAni->setActive(true);
    callAfter("CamFade", kHalfFade, &DemoManager::CamFade);
}

void DemoManager::CamFade() {
    turnBadges(kEdgeOn);
    cameramovetest->stopFlight();
    cameramovetest->setEnabled(false);
    showView(true);
    callAfter("CamFade2", kHalfFade, &DemoManager::CamFade2);
}

void DemoManager::CamFade2() {
    CameraRotOnOff = true;
    FadeShowAni->setActive(false);
    showVehicleControls();
}

void DemoManager::CarSelectok() {
    ButtonSound->play();
    // Stopped before CarSok resets the turntable, as onFrame would otherwise turn it on from
    // there.
    CameraRotOnOff = false;
    FadeShowAni->setActive(true);
    // Stored at once, so the choice does not wait for the fade.
    savecardata();
    callAfter("CarSok", kHalfFade, &DemoManager::CarSok);
    hideVehicleControls();
}

void DemoManager::savecardata() {
    game().store().set(keys::kCar, index_);
}

void DemoManager::CarSok() {
    AllThings->setRotation(FirstCarRot);
    showView(false);
    cameramovetest->setEnabled(true);
    offerTests();
    callAfter("CarSok2", kHalfFade, &DemoManager::CarSok2);
}

void DemoManager::CarSok2() {
    turnBadges(0);
    FadeShowAni->setActive(false);
}

void DemoManager::showView(bool showroom) {
    // The two groups take opposite states, so one view is on at a time.
    for (const Ref<Object>& part : {Camera1, mainmenu, GameName}) part->setActive(!showroom);
    for (const Ref<Object>& part : {Camera2, changebutton, Carok}) part->setActive(showroom);
}

void DemoManager::turnBadges(float yaw) {
    for (const Ref<Object>& badge : {DriverLicense1, DriverLicense2}) badge->setLocalRotation(euler(0, yaw, 0));
}

void DemoManager::offerTests() {
    // Reads index_ anew at start and on each return from the showroom, so Ginung and Juhang follow
    // the chosen vehicle.
    const bool mayTakeTests = index_ != Car::Bus && index_ != Car::Motorbike;
    Ginung->setActive(mayTakeTests);
    Juhang->setActive(mayTakeTests);
}

}  // namespace kb
