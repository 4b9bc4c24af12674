#pragma once

#include <functional>
#include <string>

#include "engine/input/key.h"
#include "engine/ui/image.h"

namespace kb {

/// The picture of a level and the ground that it shows. A map position is a point of the picture, in its pixels from
/// the lower left corner.
struct LevelMapSettings {
    Vec2 baseOffset{0, 0};    ///< The world's x and z at the lower left corner.
    Vec2 realMapScale{1, 1};  ///< Metres along x and z.
    Sprite mapSprite;
};

/// The navigator's settings.
struct Storage {
    float mapIconsScaling = 1;
    float navigatorIconsScaling = 1;
    float busIconAngleOffset = 0;  ///< Degrees by which the player's picture must be turned to point up.
    bool allowDragMapByMouse = true;
    float mapZoomSpeed = 1;
    float navigatorZoom = 1.5f;
    float rebuildLineEverySeconds = 0.5f;
    bool useThreadingForOptimization = true;
    Key showMapKey = Key::M;
    Key showNavigatorKey = Key::N;
    Sprite playerIcon;
    Sprite targetIcon;
    /// Adds an icon of that name, anchored to its parent's lower left corner.
    std::function<Image&(Object& parent, const std::string& name)> iconTemplate;
};

}  // namespace kb
