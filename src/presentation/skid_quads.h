#pragma once

#include <array>

#include "engine/physics/wheel_collider.h"
#include "engine/render/material.h"

namespace kb {

/// Another way to mark a sliding tyre, on its wheel collider's object: each frame of a slide adds a quad of its own,
/// an object named "Mark" that goes after 4 s, and now and then a screech. It needs no renderer in the scene, but makes
/// many objects.
class SkiddingScript1 : public Component {
public:
    float skidAt = 1.5f;       ///< Sideways slip from which the tyre marks and screeches.
    float soundEmition = 10;   ///< The rate at which the wait for the next screech runs down, per second.
    float markWidth = 0.2f;    ///< m each side of the middle of the tyre.
    std::string skidSound;     ///< A template that screeches once and removes itself.
    MaterialPtr skidMaterial;  ///< Of the quads.
    bool rearWheel = false;    ///< Not read.

    float currentFrictionValue = 0;             ///< |sideways slip| of this frame.
    float soundWait = 0;                        ///< Until the next screech may come.
    int skidding = 0;                           ///< 1 while a chain of quads is open.
    std::array<Vec3, 2> lastPos{kZero, kZero};  ///< The front edge of the last quad: left, right.

private:
    void onFrame() override;
    void addQuad(Vec3 point);
};

}  // namespace kb
