/*
 * Runs the wash from two separate triggers. WashSW does no moving itself: on entry it sets flags
 * on the heads and brushes, whose own onFrame reads them, and on exit it clears them. Each head
 * then casts a ray to find the car, while each brush only turns. WashSW1 works alone, posing the
 * windscreen film once at the start and then showing and hiding it on a delay.
 */
#include "world/garage/car_wash.h"

#include <array>
#include <optional>

#include "common/car_index.h"
#include "common/settings.h"
#include "common/tags.h"
#include "engine/game.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/scene.h"

namespace kb {
namespace {

bool isPlayer(const Collider& other) {
    return tags::isPlayer(other.object().tag);
}

// A pose for the film in the space of its parent, since it is applied with the setLocal calls. An
// entry's place in the table is its car index, so the order must not change.
struct Film {
    Vec3 position, angles, scale;
};

/// By car index. The motorbike has none and keeps the scene's; the roadster has the same as the car it is made from.
constexpr std::array<std::optional<Film>, kCarCount> kFilms{{
    Film{{-0.066f, 0.482f, 0.623f}, {-55.405f, -0.026f, 0}, {0.79f, 0.79f, 0.79f}},
    Film{{-0.043f, 0.999f, 1.648f}, {-37.402f, -0.007f, 0}, {0.936288f, 0.936288f, 0.936288f}},
    Film{{-0.252f, 1.344f, 2.425f}, {-2.102f, -0.005f, 0}, {1.053792f, 1.053792f, 1.053788f}},
    Film{{-0.049f, 0.287f, 0.941f}, {-58.644f, -0.005f, 0}, {0.9011219f, 0.9011219f, 0.901118f}},
    Film{{-0.049f, 0.449f, 0.584f}, {-58.644f, -0.005f, 0}, {0.8129234f, 0.8129234f, 0.8129234f}},
    Film{{-0.072f, 0.216f, 0.854f}, {-68.297f, -0.005f, 0}, {0.823436f, 0.964315f, 0.908956f}},
    Film{{-0.114f, 0.626f, 1.269f}, {-57.155f, -0.045f, 0}, {0.9832474f, 1.506925f, 0.9832433f}},
    Film{{-0.045f, 0.187f, 0.867f}, {-67.646f, -0.045f, 0}, {0.7942808f, 1.217315f, 0.7942775f}},
    Film{{-0.083f, 0.211f, 0.817f}, {-61.39f, 0, 0}, {0.706153f, 1.08225f, 0.70615f}},
    Film{{-0.057f, 0.446f, 0.806f}, {-61.39f, 0, 0}, {0.8580465f, 1.08225f, 0.70615f}},
    Film{{0, 0.239f, 0.767f}, {-64.663f, 0, 0}, {0.7595382f, 1.08225f, 0.70615f}},
    Film{{0, 0.233f, 0.761f}, {-61.39f, 0, 0}, {0.706153f, 0.95725f, 0.70615f}},
    std::nullopt,
    Film{{-0.041f, 0.302f, 0.784f}, {-64.737f, -0.009f, 0}, {0.8888f, 1.33156f, 0.88883f}},
    Film{{0, 0.67f, 0.985f}, {-61.39f, 0, 0}, {0.8888f, 1.33156f, 0.88883f}},
    Film{{0.043f, 0.243001f, 0.7669861f}, {-70.382f, 0.05f, -0.001f}, {0.706153f, 1.129668f, 0.706153f}},
    Film{{0.043f, 0.243001f, 0.7669861f}, {-70.382f, 0.05f, -0.001f}, {0.706153f, 1.129668f, 0.706153f}},
    Film{{0, 0.393f, 0.384f}, {-61.39f, 0, 0}, {0.706153f, 0.706153f, 0.706153f}},
    Film{{-0.042f, 0.369f, 0.4f}, {-61.39f, -0.011f, 0}, {0.7969642f, 0.706153f, 0.706153f}},
    Film{{0, 0.272f, 0.611f}, {-64.115f, -0.011f, 0}, {0.706153f, 0.706153f, 0.706153f}},
    Film{{0, 0.292f, 0.569f}, {-70.27901f, 0, 0}, {0.9143886f, 1.038469f, 0.706153f}},
}};

}  // namespace

void Carwash::onFrame() {
    if (startsw != 1) return;
    // The angle adds up by frame time, so the speed holds at any frame rate: at 300 degrees a
    // second, a frame of 0.02 s turns the brush 6 degrees.
    z += (sw == 1 ? 1 : -1) * game().clock().frameTime() * speedpan;
    object().setRotation(euler(x, y, z));
}

void carwashray::onFrame() {
    if (mainsw != 1) return;
    if (sw == 1) ray_ = -kUp;
    if (sw == 2) ray_ = -kRight;
    if (sw == 3) ray_ = kRight;
    // The ray starts from this object and not from pt, so moving pt does not change where the next
    // ray begins.
    const std::optional<RayHit> hit =
        scene().system<PhysicsWorld>().raycast(object().position(), ray_, std::numeric_limits<float>::max());
    if (!hit) return;
    const bool onTheCar = hit->collider->object().tag == tags::kFreeJuhang;
    // Only the side rays have a reach: a side hit on the car at 2 m brings pt to the hit point,
    // one at 3 m sends it back to pot. The downward ray takes the car at whatever distance.
    if (onTheCar && (sw == 1 || hit->distance < kSideReach)) {
        pt->setPosition(hit->point);
    } else if (pt->position() != pot) {
        pt->setPosition(pot);
    }
}

void WashSW::onTriggerEnter(Collider& other) {
    if (!isPlayer(other)) return;
    for (const Ref<carwashray>& head : {cr1, cr2, cr3, cr4}) head->mainsw = 1;
    for (const Ref<Carwash>& brush : {cw1, cw2, cw3}) brush->startsw = 1;
    waters->setActive(true);
    DownCamera->nearClip = 0.1f;
    callAfter("carwindowivk", 1, &WashSW::carwindowivk);
}

void WashSW::carwindowivk() {
    // The car may have left within the second's delay. The exit has then cleared startsw, and
    // without this test the sound would start after its stop.
    if (cw1->startsw == 1) CarWashSound->play();
}

void WashSW::onTriggerExit(Collider& other) {
    if (!isPlayer(other)) return;
    for (const Ref<carwashray>& head : {cr1, cr2, cr3, cr4}) head->mainsw = 0;
    for (const Ref<Carwash>& brush : {cw1, cw2, cw3}) brush->startsw = 0;
    waters->setActive(false);
    CarWashSound->stop();
    DownCamera->nearClip = 0.17f;
}

void WashSW1::onStart() {
    SaveData = storedCar(game().store());
    // The range is tested before the entry is read. Index 12 is the empty one, so for it the
    // window keeps its pose.
    if (SaveData < 0 || SaveData >= static_cast<int>(kFilms.size()) || !kFilms[SaveData]) return;
    const Film& film = *kFilms[SaveData];
    carwindow->setLocalPosition(film.position).setLocalRotation(euler(film.angles.x, film.angles.y, film.angles.z));
    carwindow->setLocalScale(film.scale);
}

void WashSW1::onTriggerEnter(Collider& other) {
    if (isPlayer(other)) callAfter("carwindowivk", 1, &WashSW1::carwindowivk);
}

// Hiding waits the same second as showing, so even on a quick pass the film is shown first and
// hidden after.
void WashSW1::onTriggerExit(Collider& other) {
    if (isPlayer(other)) callAfter("carwindowivk2", 1, &WashSW1::carwindowivk2);
}

}  // namespace kb
