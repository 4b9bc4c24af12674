#pragma once

#include "engine/scene/component.h"

namespace kb {

/// The ears, usually beside a camera. While a scene has none enabled, every source is heard as if close by.
class AudioListener : public Component {
private:
    void onEnable() override;
    void onDisable() override;
};

}  // namespace kb
