#pragma once

#include "drivescene/navigation/map.h"

namespace kb {

/// Keeps an icon at one size, and upright, however the map is zoomed and turned.
class MapIcon : public Component {
public:
    bool isPlayerIcon = false;  ///< Which turns with the car, and lies directly in the frame that scales.
    float period = 0.1f;        ///< Seconds between corrections.

private:
    void onStart() override;
    void onAfterFrame() override;

    Ref<Map> map;
    Ref<Object> mainParent;  ///< The frame whose scale it cancels.
    float timer = 0;
};

/// Puts an icon on the map where its object stands; the icon does not follow it.
class ObjectToDrawOnMap : public Component {
public:
    std::string mapId = "IconName";
    Sprite icon;

    void ShowOnMap();
    void HideFromMap();

private:
    void onStart() override;

    Ref<Map> minimap;
    bool isShown = false;
};

}  // namespace kb
