#pragma once

#include "engine/scene/object.h"

namespace kb {

/// A prop that breaks, vanishing with a sound, and stands there again `restoreTime` later.
class Breakable : public Component {
public:
    float restoreTime = 5;  ///< Seconds.
    float timer = 0;
    bool restored = true;

    void Break();

private:
    void onFrame() override;
};

}  // namespace kb
