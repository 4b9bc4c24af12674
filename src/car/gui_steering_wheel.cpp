/*
 * Turns a drawn wheel after one finger that circles its middle. Each frame it either looks for a
 * new touch to take or follows the one it holds by id, and onGui draws the picture at the
 * resulting angle. Touches are measured up from the bottom of the screen and the GUI rectangle
 * down from the top, so the wheel's place is kept in both forms.
 */
#include "car/gui_steering_wheel.h"

#include "engine/game.h"
#include "engine/input/input.h"

namespace kb {

void DireksiyonAndroid::onStart() {
    direksiyonTutuluyor = false;
    direksiyonEgim = 0;
    // 10 pixels above the bottom edge, and 900 short of the right one.
    const Vec2 screen(game().screenSize());
    direksiyonKonum =
        guiRect(screen.x - direksiyonEbat - 900, screen.y - direksiyonEbat - 10, direksiyonEbat, direksiyonEbat);
    const Vec2 size = direksiyonKonum.size();
    // Flipped to count from the bottom: on a screen 1080 high the rectangle starts at 814, so the
    // middle lies at 1080 - 814 - 128 = 138.
    direksiyonMerkez = {direksiyonKonum.min.x + size.x / 2, screen.y - direksiyonKonum.min.y - size.y / 2};
}

void DireksiyonAndroid::onFrame() {
    if (!direksiyonTutuluyor) return tryToTake();
    const Touch* finger = game().input().touch(parmakId);
    if (!finger) {
        direksiyonTutuluyor = false;
        return;
    }
    follow(*finger);
}

void DireksiyonAndroid::follow(const Touch& finger) {
    if (finger.lifted()) direksiyonTutuluyor = false;
    const Vec2 p = finger.position;
    const float a = direction(p);
    // By the signed turn, which goes on smoothly where the finger crosses straight up or straight down.
    if (distance(p, direksiyonMerkez) > kDeadZone) direksiyonEgim -= deltaAngle(direksiyonEskiEgim, a);
    direksiyonEgim = std::clamp(direksiyonEgim, -maksimumDonusAcisi, maksimumDonusAcisi);
    // Kept up to date inside the dead zone too, so that leaving it does not make the wheel jump.
    direksiyonEskiEgim = a;
}

void DireksiyonAndroid::tryToTake() {
    const float screenHeight = static_cast<float>(game().screenSize().y);
    for (const Touch& touch : game().input().touches()) {
        if (touch.phase != TouchPhase::Began) continue;
        if (!direksiyonKonum.contains({touch.position.x, screenHeight - touch.position.y})) continue;
        direksiyonTutuluyor = true;
        direksiyonEskiEgim = direction(touch.position);
        parmakId = touch.id;
    }
    if (std::abs(direksiyonEgim) < 1e-4f) return;
    const float step = direksiyonDuzelmeHizi * frameTime();
    direksiyonEgim = step > std::abs(direksiyonEgim) ? 0 : moveTowards(direksiyonEgim, 0, step);
}

float DireksiyonAndroid::direction(Vec2 pixel) const {
    const Vec2 way = pixel - direksiyonMerkez;
    return way == Vec2(0) ? 0 : degrees(std::atan2(way.x, way.y));
}

void DireksiyonAndroid::onGui(Gui& gui) {
    const glm::mat3 kept = gui.matrix();
    gui.rotateAroundPivot(-direksiyonEgim, direksiyonKonum.center() + deltaPivot);
    gui.drawTexture(direksiyonKonum, direksiyonTexture);
    gui.setMatrix(kept);
}

}  // namespace kb
