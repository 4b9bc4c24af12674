/*
 * Keeps map icons at a steady size while the map zooms, holds all but the player's upright, and
 * puts scene objects on the map or takes them off.
 */
#include "drivescene/navigation/map_icons.h"

#include "engine/scene/scene.h"

namespace kb {

void MapIcon::onStart() {
    map = scene().find<Map>();
    mainParent = isPlayerIcon ? object().parent() : object().parent()->parent();
}

void MapIcon::onAfterFrame() {
    timer -= frameTime();
    if (timer > 0) return;
    timer = period;
    const float scaling = !map                   ? 1
                          : map->workAsNavigator ? map->storage.navigatorIconsScaling
                                                 : map->storage.mapIconsScaling;
    // Dividing by the container's scale cancels the zoom: at scale 2 and scaling 1 the icon gets
    // 0.5.
    object().setLocalScale(Vec3(scaling / mainParent->localScale().x));
    if (!isPlayerIcon) object().setRotation(kNoRotation);
}

void ObjectToDrawOnMap::onStart() {
    minimap = scene().find<Map>();
    ShowOnMap();
}

void ObjectToDrawOnMap::ShowOnMap() {
    // The position is read once, so the icon does not follow an object that moves later.
    if (minimap && !std::exchange(isShown, true)) minimap->AddObjectToMap(icon, object().position(), mapId);
}

void ObjectToDrawOnMap::HideFromMap() {
    if (minimap && std::exchange(isShown, false)) minimap->RemoveObjectFromMap(mapId);
}

}  // namespace kb
