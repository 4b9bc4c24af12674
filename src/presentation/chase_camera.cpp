/*
 * Keeps a camera behind the car, closing in, flattening its pitch and widening its view as speed
 * grows. Frames smooth the speed, take the velocity into the car's space and ease the field of
 * view; physics steps use those values to place and aim the camera and to set the next field of
 * view to ease towards. The starting distance and height depend on the stored vehicle.
 */
#include "presentation/chase_camera.h"

#include "car/car_controller.h"
#include "common/settings.h"
#include "drivescene/gear_swich.h"
#include "engine/game.h"

namespace kb {
namespace {

constexpr float kKmh = 3.6f;       // in a metre a second
constexpr float kEasing = 5;       // a second
constexpr float kClosest = 0.75f;  // the share of its distance, and of its pitch, that is left at speed

struct Trail {
    float distance;
    float height;
};

Trail trailOf(int car) {
    switch (car) {
        case Car::Accent: return {4.32f, 0.68f};
        case Car::Truck: return {5.56f, 1.38f};
        case Car::Bus: return {13.6f, 3.6f};
        case Car::Bugatti:
        case Car::G70: return {4.36f, 0.6f};
        case Car::Spark: return {4.02f, 0.6f};
        case Car::Aven: return {4.26f, 0.4f};
        case Car::Carnival: return {5.22f, 1};
        case Car::LamboSentena: return {4.42f, 0.4f};
        case Car::R8: return {4.3f, 0.54f};
        case Car::K9: return {4.35f, 0.71f};
        case Car::Ferrari:
        case Car::LaFerrari: return {4.44f, 0.53f};
        case Car::Sorento: return {4.8f, 0.93f};
        case Car::Camaro: return {4.27f, 0.6f};
        case Car::Mclaren: return {4.3f, 0.62f};
        case Car::Sian: return {4.7f, 0.62f};
        default: return {4.6f, 0.6f};
    }
}

}  // namespace

void Kelt_Camera::onStart() {
    const Trail trail = trailOf(storedCar(game().store()));
    TPSDistance = trail.distance;
    TPSHeight = trail.height;
    catchUp();
}

/// A scene may open paused, and a change of view may fall between two steps: neither may show where the camera was.
void Kelt_Camera::catchUp() {
    currentRotation = playerCar->rotation();
    playerSpeed = playerCarImt->currentSpeed;
    TPS();
    // The target is worked out inside TPS, so it must be copied after that call.
    thisCam->fieldOfView = targetFieldOfView;
}

void Kelt_Camera::onFrame() {
    playerSpeed = lerp(playerSpeed, playerCarImt->currentSpeed, frameTime() * kEasing);
    playerVelocity = playerCar->directionToLocal(playerRigid->velocity());
    thisCam->fieldOfView = lerp(thisCam->fieldOfView, targetFieldOfView, frameTime() * kEasing);
}

void Kelt_Camera::turnAfterCar() {
    Quat wanted = playerCar->rotation();
    float damping = 15;
    if (playerCarImt->imt2->Airhover == 1) {
        // In this mode the camera follows more tightly with speed: the damping is 0 at rest, where
        // it does not turn at all, and 2.5 at 50 km/h. Backing faster than 10 km/h moves it round
        // to the car's other end.
        damping = lerp(0, 5, playerRigid->speed() * kKmh / 100);
        const bool backing = dot(playerRigid->velocity(), playerCar->forward()) * kKmh < -10;
        if (backing) wanted *= euler(0, 180, 0);
    }
    const bool justLaunched = game().clock().time() <= 1;
    // The exponential makes the easing nearly independent of the step length: at a damping of 15,
    // 0.02 s closes about 26% of the gap. During the first second there is no easing.
    currentRotation = justLaunched ? wanted : lerp(currentRotation, wanted, 1 - std::exp(-damping * frameTime()));
}

void Kelt_Camera::TPS() {
    turnAfterCar();
    const float slide = playerVelocity.x;
    // A slide of 5 m/s towards +x gives −15 × 0.1 × 2 = −3, which the rotation below negates into
    // 3 degrees of roll. With the defaults the limit of 15 is reached at 25 m/s.
    const float lean =
        lerp(0, TPSTiltMaximum * std::clamp(-slide, -1.0f, 1.0f), std::abs(slide) / 50) * TPSTiltMultiplier;
    const float closeness = lerp(1, kClosest, playerRigid->speed() * kKmh / 300);

    Object& rig = object();
    const Vec3 car = playerCar->position();
    rig.setPosition(car - currentRotation * kForward * (TPSDistance * closeness) + kUp * (TPSHeight * closeness));
    rig.lookAt(car + playerCar->forward() * distance(car, FLTire->position()));
    // Moved after aiming, along the camera's own axes, so the offset shifts the picture without
    // changing the direction of view.
    rig.setPosition(rig.pointToWorld({TPSOffsetX, TPSOffsetY, TPSOffsetZ}));
    rig.setRotation(rig.rotation() * euler(TPSPitchAngle * lerp(1, kClosest, playerSpeed / 100), 0,
                                           std::clamp(-lean, -TPSTiltMaximum, TPSTiltMaximum) + TPSYawAngle));
    targetFieldOfView = lerp(TPSMinimumFOV, TPSMaximumFOV, std::abs(playerSpeed) / 150);
}

}  // namespace kb
