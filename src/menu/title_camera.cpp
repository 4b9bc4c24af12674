/*
 * Flies the camera round its way-points and covers each arrival with a fade. UpdateMove() is an
 * endless routine that does the moving, while onFrame() watches the distance, shows the fade and
 * picks the next point. They share the index i and the time spent on the leg. ToCamera must not be
 * empty, since its entry i is read every frame.
 */
#include "menu/title_camera.h"

#include "common/settings.h"
#include "engine/game.h"
#include "engine/input/input.h"
#include "engine/platform/system.h"

namespace kb {
namespace {

constexpr float kFadeDistance = 0.15f;    // metres
constexpr float kArrivalDistance = 0.1f;  // metres
constexpr float kFadeTime = 2;            // seconds
constexpr float kRestartDelay = 1.2f;     // seconds

}  // namespace

void cameraMoveTest::onEnable() {
    FadeShowAni->setActive(false);
    StartCoInvo();
    if (game().store().get(keys::kCourseLicence) == 1) Driverlicense1->setActive(true);
    if (game().store().get(keys::kRoadLicence) == 1) Driverlicense2->setActive(true);
}

void cameraMoveTest::startCouR() {
    i = 0;
    callAfter("StartCoInvo", kRestartDelay, &cameraMoveTest::StartCoInvo);
}

Routine cameraMoveTest::UpdateMove() {
    while (true) {
        currentLerptime = std::min(currentLerptime + frameTime(), LerpTime);
        // One second into a leg with a LerpTime of 100, each frame covers a hundredth of the
        // remaining way. The cap above keeps the share from passing 1.
        const float share = currentLerptime / LerpTime;
        const Vec3 from = eulerAngles(object().rotation());
        const Vec3 to = eulerAngles(ToCamera[i]->rotation());
        object().setPosition(lerp(object().position(), ToCamera[i]->position(), share));
        object().setRotation(
            euler(lerpAngle(from.x, to.x, share), lerpAngle(from.y, to.y, share), lerpAngle(from.z, to.z, share)));
        co_yield kNextFrame;
    }
}

void cameraMoveTest::onFrame() {
    if (kOnAndroid && game().input().pressed(Key::Escape)) game().quit();

    const float Camdistance = distance(object().position(), ToCamera[i]->position());
    // The fade distance is larger than the arrival distance, so the fade normally starts before
    // the target changes. SWvar stops it from being started again until CamFade() has run.
    if (Camdistance < kFadeDistance && !SWvar) {
        FadeShowAni->setActive(true);
        SWvar = true;
        callAfter("CamFade", kFadeTime, &cameraMoveTest::CamFade);
    }
    if (Camdistance <= kArrivalDistance) {
        // The index wraps round: with four points, 3 is followed by 0.
        i = (i + 1) % ToCamera.count();
        // Without this reset the next leg would begin with the large share reached at the end of
        // this one, and the camera would leap forward.
        currentLerptime = 0;
    }
}

void cameraMoveTest::CamFade() {
    FadeShowAni->setActive(false);
    SWvar = false;
}

}  // namespace kb
