#include "engine/physics/internal/wheel_solver.h"

namespace kb {
namespace {

constexpr int kIterations = 8;
/// The cosine of the steepest ground, against the wheel's up, that carries it.
constexpr float kSteepestGround = 0.4f;
/// m/s at which a bottomed-out wheel lifts the body. A ray meets a kerb all at once, and must not throw the car.
constexpr float kBumpStopSpeed = 0.5f;
/// Slips are shares of at least this speed, in m/s, so that a shuffle at walking pace is no slide.
constexpr float kLeastSlipSpeed = 3;
/// m/s of the ground under a wheel below which an anti-lock brake holds fully, so that a braked car stands still.
constexpr float kAntiLockSpeed = 1;
/// The share of the sideways extremum slip at which a rolling tyre reaches its full grip.
constexpr float kFullGripSlip = 0.35f;
/// Rear tyres hold this much more sideways. As road cars are built to, the car then runs wide at the limit and does
/// not spin.
constexpr float kRearGrip = 1.3f;
/// The share of a wheel's load that full grip may shift to the wheels across from it.
constexpr float kMostLoadShift = 0.45f;

float slipSpeed(float groundSpeed) {
    return std::max(std::abs(groundSpeed), kLeastSlipSpeed);
}

/// Where a tyre's force acts: on the ground, or as far above it as keeps that force alone from tipping the body over.
/// Game tyres may grip several times better than real ones.
Vec3 forcePoint(const BodyProxy& body, const WheelHit& hit, float stance, const FrictionCurve& curve) {
    const float height = dot(body.frame().position - hit.point, hit.normal);
    const float safeHeight = kMostLoadShift * std::abs(stance) / std::max(curve.grip(0), 1.0f);
    return hit.point + hit.normal * std::max(0.0f, height - safeHeight);
}

}  // namespace

WheelSolver::Push::Push(BodyProxy& body, Vec3 point, Vec3 unitDirection)
    : direction(unitDirection),
      lever(cross(point - body.frame().position, unitDirection)),
      turn(body.spinFrom(lever, body.frame().rotation)),
      response(body.inverseMass() + dot(lever, turn)) {}

float WheelSolver::Push::speed(BodyProxy& body) const {
    return dot(direction, body.velocity()) + dot(lever, body.angularVelocity());
}

void WheelSolver::Push::setImpulse(BodyProxy& body, float total) {
    const float change = total - std::exchange(impulse, total);
    body.velocity() += direction * (change * body.inverseMass());
    body.angularVelocity() += turn * change;
}

void WheelSolver::solve(BodyProxy& body, float stepTime) {
    wheels_.clear();
    mounts_.clear();
    findGround(body);
    for (WheelCollider* wheel : wheels_) {
        const Vec3 place = glm::conjugate(body.frame().rotation) * (wheel->mountPoint() - body.frame().position);
        mounts_.push_back({.place = {place.x, place.z}, .steerAngle = wheel->steerAngle});
    }
    if (wheels_.empty()) return;
    shareWeight(mounts_);
    linkSteering(mounts_);

    grounded_.clear();
    for (std::size_t i = 0; i < wheels_.size(); ++i) {
        if (!wheels_[i]->hit_) {
            spinInAir(*wheels_[i], body, stepTime);
            continue;
        }
        GroundedWheel& grounded = grounded_.emplace_back(GroundedWheel{.wheel = wheels_[i]});
        prepareSpring(body, grounded, mounts_[i], stepTime);
        prepareTyre(body, grounded, mounts_[i], stepTime);
    }
    for (GroundedWheel& grounded : grounded_) {
        const Vec3 last = grounded.wheel->impulses_;
        grounded.sideways.setImpulse(body, last.x);
        grounded.normal.setImpulse(body, last.y);
        grounded.forward.setImpulse(body, last.z);
    }
    for (int iteration = 0; iteration < kIterations; ++iteration) {
        for (GroundedWheel& grounded : grounded_) solveSpring(body, grounded);
        for (GroundedWheel& grounded : grounded_) solveTyre(body, grounded);
    }
    for (const GroundedWheel& grounded : grounded_) record(body, grounded, stepTime);
    for (WheelCollider* wheel : wheels_)
        wheel->roll_ = std::fmod(wheel->roll_ + degrees(wheel->spin_) * stepTime, 360.f);
}

void WheelSolver::findGround(BodyProxy& body) {
    // The wheels look together, since their rays search the same few branches of the trees.
    rays_.clear();
    std::optional<LayerMask> layers;
    for (const ColliderProxy* collider : body.colliders()) {
        WheelCollider* wheel = collider->wheel();
        if (!wheel) continue;
        const LayerMask met = space_.settings().layers.metBy(collider->layer());
        if (layers && *layers != met) {
            lookDown(*layers);
            rays_.clear();
        }
        layers = met;
        wheel->lastExtension_ = wheel->extension();
        wheel->stepped_ = true;
        wheels_.push_back(wheel);
        rays_.push_back({wheel->mountPoint(), -wheel->object().up(), wheel->radius + wheel->suspensionDistance});
    }
    if (layers) lookDown(*layers);
}

/// For the last of `wheels_`, one for each of `rays_`.
void WheelSolver::lookDown(LayerMask layers) {
    const std::vector<std::optional<RayHit>> grounds =
        space_.raycasts(rays_, {.solids = layers, .dynamicBodies = false});
    const auto wheels = std::span(wheels_).last(rays_.size());
    for (std::size_t i = 0; i < grounds.size(); ++i) {
        WheelCollider& wheel = *wheels[i];
        const std::optional<RayHit>& ground = grounds[i];
        if (!ground || dot(ground->normal, -rays_[i].direction) < kSteepestGround) {
            wheel.hit_.reset();
            continue;
        }
        if (!wheel.hit_) wheel.hit_ = WheelHit{};  // else it keeps the last slips, which set the grip
        wheel.hit_->collider = ground->collider;
        wheel.hit_->point = ground->point;
        wheel.hit_->normal = ground->normal;
        wheel.groundDistance_ = ground->distance;
    }
}

void WheelSolver::prepareSpring(BodyProxy& body, GroundedWheel& grounded, const WheelMount& mount,
                                float stepTime) const {
    const WheelCollider& wheel = *grounded.wheel;
    grounded.normal = Push(body, wheel.hit_->point, wheel.hit_->normal);

    const float preload = mount.weightShare * body.body().mass * length(space_.settings().gravity);
    grounded.springImpulse = (preload + wheel.spring * (wheel.restHeight() - wheel.groundDistance_)) * stepTime;
    // Spring and damper act on the end of the step, which keeps them stable however stiff they are for the mass.
    grounded.damping = (wheel.damper + wheel.spring * stepTime) * stepTime;
    grounded.leastRise = std::min((wheel.radius - wheel.groundDistance_) / stepTime, kBumpStopSpeed);
}

void WheelSolver::prepareTyre(BodyProxy& body, GroundedWheel& grounded, const WheelMount& mount, float stepTime) {
    WheelCollider& wheel = *grounded.wheel;
    WheelHit& hit = *wheel.hit_;
    const Vec3 axle = wheel.object().directionToWorld(angleAxis(mount.steerAngle, kUp) * kRight);
    hit.forwardDirection = normalized(cross(axle, hit.normal));
    hit.sidewaysDirection = cross(hit.normal, hit.forwardDirection);
    grounded.sideways = Push(body, forcePoint(body, hit, mount.place.x, wheel.sidewaysFriction), hit.sidewaysDirection);
    grounded.forward = Push(body, forcePoint(body, hit, mount.place.y, wheel.forwardFriction), hit.forwardDirection);

    const Vec2 grip{wheel.sidewaysFriction.grip(hit.sidewaysSlip) * (mount.place.y < 0 ? kRearGrip : 1),
                    wheel.forwardFriction.grip(hit.forwardSlip)};
    const float groundSpeed = grounded.forward.speed(body);
    Tyre& tyre = grounded.tyre;
    tyre = drive(wheel, groundSpeed, grip.y * wheel.impulses_.y, stepTime);
    const float speed = std::abs(groundSpeed);
    if (speed > kAntiLockSpeed && speed < wheel.antiLockSpeed) {
        // No harder than the ground could take at the tyre's best grip.
        const float mostGrip = wheel.forwardFriction.grip(0) * wheel.impulses_.y * wheel.radius;
        tyre.brakeImpulse = std::min(tyre.brakeImpulse, mostGrip);
    }
    tyre.grip = grip;
    tyre.response = {grounded.sideways.response, grounded.forward.response};
    tyre.creep = std::abs(wheel.spin_) * wheel.radius * wheel.sidewaysFriction.extremumSlip * kFullGripSlip;
}

Tyre WheelSolver::drive(const WheelCollider& wheel, float groundSpeed, float tractionImpulse, float stepTime) {
    Tyre tyre{.radius = wheel.radius, .inertia = wheel.mass * square(wheel.radius) / 2};
    const float resistance =
        wheel.rollingResistance * inverseLerp(0, wheel.rollingResistanceSpeed, std::abs(wheel.spin_) * wheel.radius);
    tyre.brakeImpulse = (std::max(wheel.brakeTorque, 0.0f) + resistance) * stepTime;

    // The motor gives no more than the ground and the brake take, and what brings the wheel to its fastest.
    const float way = std::copysign(1.0f, wheel.motorTorque);
    const float fastest = (way * groundSpeed + wheel.maxWheelspin * slipSpeed(groundSpeed)) / wheel.radius;
    const float useful =
        tractionImpulse * wheel.radius + tyre.brakeImpulse + (fastest - way * wheel.spin_) * tyre.inertia;
    tyre.spin = wheel.spin_ + way * std::clamp(useful, 0.0f, std::abs(wheel.motorTorque) * stepTime) / tyre.inertia;
    return tyre;
}

void WheelSolver::spinInAir(WheelCollider& wheel, BodyProxy& body, float stepTime) {
    constexpr float kBearingDrag = 0.3f;  // per second
    const Tyre tyre = drive(wheel, dot(body.velocity(), wheel.object().forward()), 0, stepTime);
    wheel.spin_ = moveTowards(tyre.spin, 0, tyre.brakeImpulse / tyre.inertia) * (1 - kBearingDrag * stepTime);
    wheel.impulses_ = kZero;
}

void WheelSolver::solveSpring(BodyProxy& body, GroundedWheel& grounded) {
    Push& normal = grounded.normal;
    const float rise = normal.speed(body) - normal.response * normal.impulse;  // without this wheel
    const float sprung = (grounded.springImpulse - grounded.damping * rise) / (1 + grounded.damping * normal.response);
    const float bumpStop = (grounded.leastRise - rise) / normal.response;
    normal.setImpulse(body, std::max({sprung, bumpStop, 0.0f}));
}

void WheelSolver::solveTyre(BodyProxy& body, GroundedWheel& grounded) {
    Push& sideways = grounded.sideways;
    Push& forward = grounded.forward;
    const Vec2 velocity = Vec2(sideways.speed(body), forward.speed(body)) -
                          grounded.tyre.response * Vec2(sideways.impulse, forward.impulse);
    const Tyre::Result result = grounded.tyre.solve(velocity, grounded.normal.impulse);
    sideways.setImpulse(body, result.impulse.x);
    forward.setImpulse(body, result.impulse.y);
    grounded.wheel->spin_ = result.spin;
}

void WheelSolver::record(BodyProxy& body, const GroundedWheel& grounded, float stepTime) {
    WheelCollider& wheel = *grounded.wheel;
    const float groundSpeed = grounded.forward.speed(body);
    wheel.impulses_ = {grounded.sideways.impulse, grounded.normal.impulse, grounded.forward.impulse};
    wheel.hit_->force = grounded.normal.impulse / stepTime;
    wheel.hit_->forwardSlip = (wheel.spin_ * wheel.radius - groundSpeed) / slipSpeed(groundSpeed);
    wheel.hit_->sidewaysSlip = grounded.sideways.speed(body) / slipSpeed(groundSpeed);
}

void WheelSolver::followGround(const BodyProxy& body) {
    // Until the next cast the ground is taken to be a plane.
    for (const ColliderProxy* collider : body.colliders()) {
        WheelCollider* wheel = collider->wheel();
        if (!wheel || !wheel->hit_) continue;
        const WheelHit& hit = *wheel->hit_;
        const float slant = std::max(dot(wheel->object().up(), hit.normal), kSteepestGround);
        wheel->groundDistance_ = dot(wheel->mountPoint() - hit.point, hit.normal) / slant;
    }
}

}  // namespace kb
