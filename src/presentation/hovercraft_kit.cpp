/*
 * Small components that watch or feed a hover controller. Hold buttons ramp an input between 0 and
 * 1, and Ovra_HovercraftMobileButtons combines four of them each frame and writes the result into
 * the controllers it has listed, a list rebuilt whenever a controller announces its start. The
 * camera reads the body's velocity: its frames ease tilt and field of view, and its steps place it
 * and apply that tilt.
 */
#include "presentation/hovercraft_kit.h"

#include "engine/physics/rigid_body.h"
#include "engine/scene/scene.h"
#include "presentation/hovercraft.h"

namespace kb {
namespace {

constexpr float kKmh = 3.6f;  // in a metre a second

/// Goes, with its object, after the time it was given.
class Expiry : public Component {
public:
    explicit Expiry(float seconds) : seconds_(seconds) {}

private:
    void onStart() override { callAfter("Expire", seconds_, &Expiry::Expire); }
    void Expire() { object().destroy(); }

    float seconds_;
};

}  // namespace

void Ovra_HovercraftCamera::onStart() {
    camera = object().getBelow<Camera>();
    if (!player) player = scene().find<Ovra_HovercraftController>();
}

void Ovra_HovercraftCamera::onFrame() {
    const RigidBody& body = player->body();
    const float sideways = player->object().directionToLocal(body.velocity()).x;
    const float dt = frameTime();
    // The sideways speed in metres a second is used directly as degrees of tilt, so a drift of 8
    // m/s leans towards 8 degrees. onStep applies no more than 10.
    tiltAngle = lerp(tiltAngle, std::clamp(sideways, -35.0f, 35.0f), 2 * dt);
    // With the default limits, 75 km/h is halfway and asks for 65 degrees.
    const float wanted = lerp(minimumFOV, maximumFOV, body.speed() * kKmh / 150);
    camera->fieldOfView = lerp(camera->fieldOfView, wanted, 5 * dt);
}

void Ovra_HovercraftCamera::onStep() {
    const Object& target = player->object();
    const RigidBody& body = player->body();
    const float dt = frameTime();
    const float kmh = body.speed() * kKmh;
    // Overwrites the public value in each step: 2.5 at 50 km/h and 0 at a standstill, where the
    // camera does not swing round with the car.
    if (useSmoothRotation) rotationDamping = lerp(0, 5, kmh / 100);

    float targetYaw = eulerAngles(target.rotation()).y;
    // Moving backwards faster than 10 km/h, the camera goes round to the other end and looks along
    // the motion.
    if (dot(body.velocity(), target.forward()) * kKmh < -10) targetYaw += 180;
    Object& self = object();
    const float yaw = lerpAngle(eulerAngles(self.rotation()).y, targetYaw, rotationDamping * dt);
    const float y = lerp(self.position().y, target.position().y + height, heightDamping * dt);

    // Only the yaw is used, so the car's pitch and roll do not throw the camera about; the height
    // is eased separately and put in afterwards.
    Vec3 place = target.position() - euler(0, yaw, 0) * kForward * distance;
    place.y = y;
    self.setPosition(place);
    self.lookAt(target.position() + kUp * heightOffset);
    // Must follow lookAt, which sets the rotation anew and would wipe out the bank.
    self.setRotation(self.rotation() * euler(0, 0, std::clamp(tiltAngle, -10.0f, 10.0f)));
}

void HoldInput::onFrame() {
    // At a sensitivity of 3, going from 0 to 1 or back takes a third of a second.
    input = clamp01(input + frameTime() * sensitivity * (pressing ? 1.0f : -1.0f));
}

void Ovra_HovercraftUIButton::onStart() {
    Control& control = *object().get<Control>();
    control.onDown.add(*this, [this] { pressing = true; });
    control.onUp.add(*this, [this] { pressing = false; });
}

void Ovra_HovercraftMobileButtons::onEnable() {
    scene().system<Hovercrafts>().OnOvraSpawned.add(*this, &Ovra_HovercraftMobileButtons::listControllers);
}

void Ovra_HovercraftMobileButtons::onDisable() {
    // Pairs with onEnable, so that switching the component off and on does not leave it subscribed
    // twice.
    scene().system<Hovercrafts>().OnOvraSpawned.remove(*this);
}

void Ovra_HovercraftMobileButtons::listControllers() {
    // Listed afresh from the whole scene, so a controller cannot appear twice however often the
    // event is raised.
    controllers.clear();
    for (Ovra_HovercraftController* controller : scene().root().getAllBelow<Ovra_HovercraftController>()) {
        controllers.emplace_back(*controller);
    }
}

void Ovra_HovercraftMobileButtons::onFrame() {
    // Opposite buttons held together cancel out.
    const float gas = gasButton->input - reverseButton->input;
    const float steer = rightButton->input - leftButton->input;
    for (const Ref<Ovra_HovercraftController>& controller : controllers) {
        // A keyboard controller reads its own inputs in each step, so it is left alone; references
        // that have become empty are passed over.
        if (!controller || controller->_controllerType == ControllerType::KeyboardController) continue;
        if (!controller->canControl) continue;
        controller->gasInput = gas;
        controller->steerInput = steer;
    }
}

void Ovra_HovercraftAnimator::onFrame() {
    animator->setFloat("steer", controller->steerInput);
}

void Ovra_FlyingTower::onFrame() {
    object().setLocalRotation(object().localRotation() * euler(0, rotatespeed * frameTime(), 0));
}

AudioSource& Ovra_CreateAudioSource::NewAudioSource(Object& parent, std::string_view name, float minDistance,
                                                    float volume, SharedClip clip, bool loop, bool playNow,
                                                    bool destroyAfterFinished) {
    Object& holder = parent.addChild(name);
    // Read before the clip is moved into the source, after which `clip` can no longer be relied
    // on.
    const float length = clip ? clip->length() : 0;
    auto& source = holder.add<AudioSource>(std::move(clip));
    source.spatialBlend = 1;
    source.minDistance = minDistance;
    source.volume = volume;
    source.loop = loop;
    if (playNow) source.play();
    // The time is that of one pass of the clip, so a looping sound also ends after its first
    // round.
    if (destroyAfterFinished) holder.add<Expiry>(length);
    return source;
}

}  // namespace kb
