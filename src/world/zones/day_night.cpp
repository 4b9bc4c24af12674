#include "world/zones/day_night.h"

#include "engine/game.h"

namespace kb {

void DayNightControllerPark::onFrame() {
    const float frameTime = game().clock().frameTime();
    currentTime += frameTime * daySpeedMultiplier;
    if (currentTime >= 24) currentTime = std::fmod(currentTime, 24.0f);

    if (sunLight) {
        xValueOfSun = -(currentTime * 15 + 90);
        Object& sun = sunLight->object();
        // About the sun's own right direction, which is the world's x while it turns only so.
        sun.setRotation(angleAxis(xValueOfSun, sun.right()));
        if (controlIntensity) {
            const float target = night() ? kNight : 1;
            const float most = frameTime * daySpeedMultiplier * 10;
            sunLight->intensity += std::clamp(target - sunLight->intensity, -most, most);
        }
    }

    if (!cameraToFollow) {
        cameraToFollow = Camera::main(scene());
        return;
    }
    object().setPosition(cameraToFollow->object().position());
}

}  // namespace kb
