#include "engine/physics/ragdoll.h"

#include <array>

#include "engine/physics/ball_joint.h"
#include "engine/physics/collider.h"
#include "engine/physics/hinge_joint.h"

namespace kb {
namespace {

constexpr float kMaxSpin = 14;  // rad/s; a limb flails faster than a car tumbles
constexpr float kFriction = 0.8f;

RigidBody& addSegment(Object& bone, float mass) {
    RigidBody& body = bone.add<RigidBody>(mass);
    body.drag = 0.05f;
    body.angularDrag = 1.5f;  // limbs lose their swing to the muscles that hold them
    body.maxAngularSpeed = kMaxSpin;
    // Limbs held by joints settle with a tremor too small to see, which would otherwise keep them awake.
    body.restSpeed = 0.8f;
    body.setKinematic(true);
    return body;
}

template <class T, class... Args>
void addCollider(Object& bone, int layer, Args&&... args) {
    T& collider = bone.add<T>(std::forward<Args>(args)...);
    collider.friction = kFriction;
    collider.setEnabled(false);
    bone.setLayer(layer);
}

/// Along the bone from its origin to where the next one starts.
void addLimbCapsule(Object& bone, Vec3 toNext, float radius, int layer) {
    const Vec3 local = glm::conjugate(bone.localRotation()) * toNext;
    addCollider<CapsuleCollider>(bone, layer, radius, length(local) + radius, local / 2.0f);
}

/// Holds `bone` to `parent` as the figure stands now, which is where the joint stands at zero.
template <class T>
T& addJoint(Object& bone, RigidBody& parent, Vec3 worldAnchor, Vec3 axis) {
    T& joint = bone.add<T>();
    joint.connectedBody = parent;
    joint.anchor = bone.pointToLocal(worldAnchor);
    joint.axis = axis;
    joint.autoConfigureConnectedAnchor = false;
    joint.connectedAnchor = parent.object().pointToLocal(worldAnchor);
    joint.connectedRotation = glm::conjugate(parent.object().rotation()) * bone.rotation();
    return joint;
}

BallJoint& addBall(Object& bone, RigidBody& parent, Vec3 twistAxis, JointLimits twist, JointLimits side,
                   JointLimits forward) {
    BallJoint& ball = addJoint<BallJoint>(bone, parent, bone.position(), twistAxis);
    // About the twist axis, then about the figure's forward axis, then about the third: forward and back.
    ball.swingAxis = kForward;
    ball.twistLimits = twist;
    ball.swingLimits = side;
    ball.otherSwingLimits = forward;
    return ball;
}

void addHinge(Object& bone, RigidBody& parent, JointLimits limits) {
    HingeJoint& hinge = addJoint<HingeJoint>(bone, parent, bone.position(), kRight);
    hinge.useLimits = true;
    hinge.limits = limits;
}

}  // namespace

void addRagdoll(const Humanoid& figure, const RagdollBuild& build) {
    const auto bone = [&](Bone which) -> Object& { return *figure[which]; };
    const auto gap = [&](Bone from, Bone to) { return bone(to).position() - bone(from).position(); };
    const auto share = [&](float percent) { return build.mass * percent / 100; };

    Object& hips = bone(Bone::Hips);
    RigidBody& pelvis = addSegment(hips, share(15));
    const float hipWidth = distance(bone(Bone::LeftThigh).position(), bone(Bone::RightThigh).position());
    const float waist = hips.pointToLocal(bone(Bone::Spine).position()).y;
    addCollider<BoxCollider>(hips, build.layer, Vec3(hipWidth + build.legRadius, waist + 0.12f, build.trunkDepth),
                             Vec3(0, (waist - 0.12f) / 2, 0));

    Object& spine = bone(Bone::Spine);
    RigidBody& trunk = addSegment(spine, share(34));
    const float shoulders = distance(bone(Bone::LeftUpperArm).position(), bone(Bone::RightUpperArm).position());
    const float trunkHeight = spine.pointToLocal(bone(Bone::Neck).position()).y;
    addCollider<BoxCollider>(spine, build.layer, Vec3(shoulders - build.armRadius, trunkHeight, build.trunkDepth),
                             Vec3(0, trunkHeight / 2, 0));
    addBall(spine, pelvis, kUp, {-25, 25}, {-25, 25}, {-25, 60});

    Object& head = bone(Bone::Head);
    addSegment(head, share(8));
    addCollider<SphereCollider>(head, build.layer, build.headRadius, Vec3(0, build.headRadius * 0.9f, 0));
    addBall(head, trunk, kUp, {-50, 50}, {-35, 35}, {-40, 50});

    // An arm hangs from the chest, a leg from the pelvis: a ball at the top, a hinge at the middle, and the end (hand
    // or foot) a box on the middle segment.
    struct Limb {
        std::array<LimbBones, 2> sides;
        RigidBody& from;
        float radius, middleTaper;
        float upperShare, middleShare;  ///< Of the mass, in per cent.
        JointLimits twist, swing, lift, bend;
        Vec3 endSize, endCenter;
    };
    const Limb limbs[] = {
        {.sides = {bonesOf(kb::Limb::LeftHand), bonesOf(kb::Limb::RightHand)},
         .from = trunk,
         .radius = build.armRadius,
         .middleTaper = 0.85f,
         .upperShare = 2.8f,
         .middleShare = 2.2f,
         .twist = {-60, 60},
         .swing = {-80, 80},
         .lift = {-60, 130},
         .bend = {-145, 0},
         .endSize = {0.04f, 0.16f, 0.09f},
         .endCenter = {0, -0.07f, 0}},
        {.sides = {bonesOf(kb::Limb::LeftFoot), bonesOf(kb::Limb::RightFoot)},
         .from = pelvis,
         .radius = build.legRadius,
         .middleTaper = 0.8f,
         .upperShare = 10,
         .middleShare = 6.5f,
         .twist = {-30, 30},
         .swing = {-40, 40},
         .lift = {-30, 120},
         .bend = {0, 140},
         .endSize = {0.1f, 0.08f, 0.26f},
         .endCenter = {0, -0.04f, 0.06f}},
    };
    for (const Limb& limb : limbs) {
        for (const auto& [upper, middle, end] : limb.sides) {
            RigidBody& top = addSegment(bone(upper), share(limb.upperShare));
            addLimbCapsule(bone(upper), gap(upper, middle), limb.radius, build.layer);
            addBall(bone(upper), limb.from, -kUp, limb.twist, limb.swing, limb.lift);
            addSegment(bone(middle), share(limb.middleShare));
            addLimbCapsule(bone(middle), gap(middle, end), limb.radius * limb.middleTaper, build.layer);
            addCollider<BoxCollider>(bone(end), build.layer, limb.endSize, limb.endCenter);
            addHinge(bone(middle), top, limb.bend);
        }
    }
}

void setLimp(Object& figure, bool limp) {
    for (RigidBody* body : figure.getAllBelow<RigidBody>()) body->setKinematic(!limp);
    for (Collider* collider : figure.getAllBelow<Collider>()) collider->setEnabled(limp);
}

}  // namespace kb
