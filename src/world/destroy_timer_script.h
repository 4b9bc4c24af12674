#pragma once

#include "engine/scene/object.h"

namespace kb {

/// Removes its object after a while: for pieces that are made in great numbers, such as skid-mark quads.
class DestroyTimerScript : public Component {
public:
    float destroyAfter = 4;  ///< seconds
    float timer = 0;         ///< seconds so far

private:
    void onFrame() override {
        timer += frameTime();
        if (timer >= destroyAfter) object().destroy();
    }
};

}  // namespace kb
