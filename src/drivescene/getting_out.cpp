#include "common/play_mode.h"
#include "common/settings.h"
#include "drivescene/course_faults.h"
#include "drivescene/gear_swich.h"
#include "engine/game.h"
#include "presentation/vehicle_damage.h"
#include "world/distance_link.h"

namespace kb {
namespace {

constexpr float kOutTime = 2.5f;      // seconds before the driver may get back in
constexpr float kSeatingTime = 0.3f;  // seconds

}  // namespace

void GearSwich::PersonChk() {
    callAfter("PoutChk", kOutTime, &GearSwich::PoutChk);
    OnFoot = 1;
    CharPhy->setActive(true);
    CharColl->setEnabled(true);
    CharCam->setActive(true);
    CharUi->setActive(true);

    PersonActive = isWomanDriver(game().store()) ? 1 : 0;
    if (PersonActive == 0 || PersonActive == 1) {
        switchView(*CarEnterCamera, true);
        if (CarOutPersonMan) CarOutPersonMan->setActive(PersonActive == 0);
        if (CarOutPersonWoman) CarOutPersonWoman->setActive(PersonActive == 1);
        CarInPerson->setActive(false);
    }
    BBangMiddle->stop();
    BBangEnd->stop();

    if (isTest(SceneChk)) {
        gamjumwin(CourseFault::GotOut);
        silkyuck->play();
        return;
    }
    for (const Ref<Canvas>& canvas : {CanvasCar, CanvasUP, CanvasDOWN}) canvas->object().setActive(false);
    // Mending the car is done from the driver's seat.
    if (imt2) imt2->enableRepairKey = false;
    if (isFreeDrive(SceneChk)) {
        if (NaviUi1) NaviUi1->setActive(false);
        if (NaviUiBtn) NaviUiBtn->setActive(false);
    }
    // The first enabled view, in this order, is the one to come back to; the look-at view comes back as the chase.
    const std::pair<Ref<Camera> CarParts::*, int> views[] = {
        {&CarParts::LookatCamera, 1}, {&CarParts::UpCamera, 1},    {&CarParts::TopCamera, 2},
        {&CarParts::DownCamera, 3},   {&CarParts::OrbitCamera, 4},
    };
    for (const auto& [view, restored] : views) {
        Camera& camera = *(this->*view);
        // A view whose rig is switched off shows nothing, enabled or not.
        if (!camera.enabled() || !camera.object().activeInScene()) continue;
        switchView(camera, false);
        CarCamerachk = restored;
    }
    CharPhy->setPose(PersonPosition->pose());
    if (CarDistance) CarDistance->get<CarDistanceLink>()->trdPerson();
}

void GearSwich::PoutChk() {
    PersonOutChk = 1;
    for (const Ref<Object>& button : {JumpBtn, MoveBtn, CMenuBtn}) {
        if (button) button->setActive(true);
    }
    onMayGetIn.raise();
}

void GearSwich::walkUpViews() {
    if (!CarOutPerson || !isWalkOutCar(SaveData2) || isTest(SceneChk)) return;
    OnFoot = 1;
    switchView(*UpCamera, false);
    CarCamerachk = 1;
    CanvasCar->object().setActive(false);
    CanvasUP->object().setActive(false);
}

void GearSwich::CarChk() {
    // The world goes on behind the on-foot menu, and the driver may reach the seat while it is open: it closes, and
    // the drive is heard again.
    if (footMenuShown()) {
        showFootMenu(false);
        resume();
    }
    OnFoot = 0;
    CharPhy->setActive(false);
    CharColl->setEnabled(false);
    CharCam->setActive(false);
    CharUi->setActive(false);
    switchView(*CarEnterCamera, false);
    if (CarOutPersonMan) CarOutPersonMan->setActive(false);
    if (CarOutPersonWoman) CarOutPersonWoman->setActive(false);
    CarInPerson->setActive(true);
    if (hasNavigator(SceneChk) && NaviActive == 1) {
        if (NaviUi1) NaviUi1->setActive(true);
        if (NaviUiBtn) NaviUiBtn->setActive(true);
    }
    CanvasCar->object().setActive(true);
    if (imt2) imt2->enableRepairKey = true;
    const auto restore = [](Camera& camera) {
        camera.object().setActive(true);
        switchView(camera, true);
    };
    switch (CarCamerachk) {
        case 1:
            CanvasUP->object().setActive(true);
            restore(*UpCamera);
            break;
        case 2: restore(*TopCamera); break;
        case 3:
            CanvasDOWN->object().setActive(true);
            restore(*DownCamera);
            break;
        case 4: restore(*OrbitCamera); break;
        default: break;
    }
    if (CarDistance) CarDistance->get<CarDistanceLink>()->CarChk();
}

void GearSwich::InpersonInvoke() {
    callAfter("InpersonH", kSeatingTime, &GearSwich::InpersonH);
}

void GearSwich::InpersonH() {
    if (!CarInActive || !isWalkOutCar(SaveData2)) return;
    for (const Ref<Object>& seated : {CarInActive, CarInActiveWoman}) seated->setLocalPosition(SeatPlace);
}

}  // namespace kb
