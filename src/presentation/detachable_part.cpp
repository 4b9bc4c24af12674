/*
 * Turns a panel into a rigid body of its own and back again. The start records the parent and the
 * local pose, Detach moves the part to the top of the scene with its share of the car's mass and
 * motion, and Reattach undoes this from the record. The `detached` flag makes a repeated call of
 * either do nothing.
 */
#include "presentation/detachable_part.h"

#include "engine/game.h"

namespace kb {

void DetachablePart::onStart() {
    Object& part = object();
    if (Object* parent = part.parent(); parent && parent != &scene().root()) {
        initialParent = *parent;
        initialLocalPos = part.localPosition();
        initialLocalRot = part.localRotation();
    }
    initialPos = part.localPosition();
}

void DetachablePart::Detach(bool makeJoint) {
    if (detached) return;
    detached = true;
    Object& part = object();
    part.setParent(nullptr);
    rb = part.add<RigidBody>(mass);
    rb->drag = drag;
    rb->angularDrag = angularDrag;
    if (parentBody) {
        // The mass moves from the car to the part, so the sum of the two stays the same; Reattach
        // adds the same amount back.
        parentBody->mass -= mass;
        // Taken at the part's own position, so that the car's spin counts too and the panel sets
        // off as fast as the spot it sat on.
        rb->setVelocity(parentBody->velocityAt(part.position()));
        rb->setAngularVelocity(parentBody->angularVelocity());
    }
    if (!makeJoint || joints.empty()) return;

    const PartJoint& joint = joints[game().random().index(joints.count())];
    initialAnchor = displacedAnchor = joint.hingeAnchor;
    hinge = part.add<HingeJoint>();
    hinge->autoConfigureConnectedAnchor = true;
    hinge->connectedBody = parentBody;
    hinge->anchor = joint.hingeAnchor;
    hinge->axis = joint.hingeAxis;
    hinge->connectedAnchor = initialPos + joint.hingeAnchor;
    hinge->enableCollision = false;
    hinge->useLimits = joint.useLimits;
    hinge->limits = {joint.minLimit, joint.maxLimit, joint.bounciness};
    hinge->useSpring = joint.useSpring;
    hinge->spring = {joint.springForce, joint.springDamper, joint.springTargetPosition};
    hinge->breakForce = hinge->breakTorque = breakForce;
}

void DetachablePart::Reattach() {
    if (!detached) return;
    detached = false;
    Object& part = object();
    part.setParent(initialParent.get());
    part.setLocalPosition(initialLocalPos).setLocalRotation(initialLocalRot);
    if (parentBody) parentBody->mass += mass;
    // Switched off at once, since they go only at the end of the frame.
    for (Component* gone : {static_cast<Component*>(hinge.get()), static_cast<Component*>(rb.get())}) {
        // No hinge was made if the part fell free.
        if (!gone) continue;
        gone->setEnabled(false);
        gone->destroy();
    }
}

}  // namespace kb
