#include "car/car_controller.h"
#include "common/play_mode.h"
#include "common/settings.h"
#include "drivescene/gear_swich.h"
#include "engine/game.h"

namespace kb {
namespace {

struct ViewRig {
    float shown;  ///< The value of `SWCameraV` while it is on the screen.
    Ref<Camera> CarParts::*camera;
};
/// In the order of the button.
constexpr ViewRig kViews[] = {
    {ViewShown::kChase, &CarParts::UpCamera},      {ViewShown::kLookAt, &CarParts::LookatCamera},
    {ViewShown::kOrbit, &CarParts::OrbitCamera},   {ViewShown::kTop, &CarParts::TopCamera},
    {ViewShown::kInterior, &CarParts::DownCamera},
};

constexpr float kFaintAlpha = 0.45f;

/// Adds those on active objects to the list.
template <class Kind>
void collect(Object& root, std::vector<Ref<Kind>>& list) {
    for (Kind* graphic : root.getAllBelow<Kind>()) {
        if (graphic->object().activeInScene()) list.emplace_back(graphic);
    }
}

}  // namespace

void GearSwich::SWCamera() {
    if (PanelAnim->activeInScene()) return;
    Button1->play();
    const ViewRig* current = std::ranges::find(kViews, SWCameraV, &ViewRig::shown);
    if (current == std::end(kViews)) return;
    const bool leavingInterior = SWCameraV == ViewShown::kInterior;
    SWCameraV = (leavingInterior ? kViews : current + 1)->shown;

    for (const ViewRig& view : kViews) {
        Camera& camera = *(this->*view.camera);
        switchView(camera, view.shown == SWCameraV);
        camera.object().setActive(view.shown == SWCameraV);
    }
    showViewOverlay(/*evenIfHovering=*/false);

    const bool interior = SWCameraV == ViewShown::kInterior;
    InsideViewG->setActive(interior);
    speedbackobj->setActive(!interior);
    if (interior || leavingInterior) {
        // By its anchors, so that it is right on a screen of any size.
        const Vec2 anchor = speedtextOBJ->place().anchorMin + Vec2(0, interior ? -1 : 1) * kInteriorSpeedDrop;
        speedtextOBJ->setAnchors(anchor, anchor);
    }
    if (interior && wipersw2 == 1) DownCamera->nearClip = kNearClipWithWipers;
}

void GearSwich::showViewOverlay(bool evenIfHovering) {
    const bool chase = SWCameraV == ViewShown::kChase;
    const bool interior = SWCameraV == ViewShown::kInterior;
    const bool allowed = evenIfHovering || Airhover == 0;
    imt->BackMirror->setActive(chase || interior);
    CanvasUP->object().setActive(chase && allowed);
    CanvasDOWN->object().setActive(interior && allowed);
}

void GearSwich::hidenUi() {
    NaviActive = game().store().get(keys::kNavigation);
    if (HideUi == 0) {
        hideHud();
    } else {
        showHud();
    }
}

/// The controls only turn invisible, and go on answering fingers.
void GearSwich::hideHud() {
    arrowobj->setActive(false);
    HideUi = 1;
    collect(CanvasCar->object(), ImgList);
    collect(CanvasCar->object(), TxtList);
    for (const Ref<Image>& image : ImgList) image->color.a = 0;
    for (const Ref<Text>& text : TxtList) text->setEnabled(false);
    HideBtn->color.a = kFaintAlpha;

    imt->BackMirror->setActive(false);
    CanvasUP->object().setActive(false);
    CanvasDOWN->object().setActive(false);
    if (SWCameraV == ViewShown::kInterior) HandleUI->color.a = 1;
    if (NaviActive == 0 || hasNavigator(SceneChk)) showNavigator(false);
}

void GearSwich::showHud() {
    HideUi = 0;
    // From the lists, not from what is active now: a pedal of the other style must not stay invisible.
    for (const Ref<Image>& image : std::exchange(ImgList, {})) {
        if (image) image->color.a = 1;
    }
    for (const Ref<Text>& text : std::exchange(TxtList, {})) {
        if (text) text->setEnabled(true);
    }
    showViewOverlay(/*evenIfHovering=*/true);
    scoretext->setEnabled(isTest(SceneChk));
    arrowobj->setActive(true);
    if (NaviActive == 1 && hasNavigator(SceneChk)) showNavigator(true);
}

void GearSwich::showNavigator(bool shown) {
    showIfPresent(NaviUi1, shown);
    showIfPresent(NaviUiBtn, shown);
}

}  // namespace kb
