/*
 * Draws the map in one of two views, chosen by workAsNavigator. In the small view followCar slides
 * and turns mapTransform under a fixed player icon; in the full map mapTransform rests and the
 * container takes the zoom and the drag. World positions pass through WorldToMinimapPosition,
 * whose results are in units of the picture, so the car and the added icons share one scale. Each
 * frame takes input first, then follows the car and places the destination's icon.
 */
#include "drivescene/navigation/map.h"

#include "common/settings.h"
#include "drivescene/navigation/navigator.h"
#include "engine/game.h"
#include "engine/input/input.h"

namespace kb {

void Map::onCreate() {
    navigator = object().get<Navigator>();
    playerIconOnMap->sprite = storage.playerIcon;
    targetIconOnMap->sprite = storage.targetIcon;
    // Each load starts from 0, a number that MapButton does not announce.
    game().store().set(keys::kDestination, 0);
}

void Map::onStart() {
    SetupMapImage();
}

void Map::SetupMapImage() {
    mapImage->sprite = levelMapSettings.mapSprite;
    for (UiRect* rect : {&*mapContainerTransform, &*mapTransform, &mapImage->rect()}) rect->setSize(mapImageSize());
}

Vec2 Map::WorldToMinimapPosition(Vec3 worldPosition) const {
    const Vec2 ground(worldPosition.x, worldPosition.z);
    // With an offset of (100, 200), a scale of 1000 and a picture 500 by 500, the world point x
    // 600, z 700 lands at (250, 250).
    return (ground - levelMapSettings.baseOffset) / levelMapSettings.realMapScale * mapImageSize();
}

void Map::onFrame() {
    if (!selfObject->activeInScene()) return;
    HandleInput();
    if (!navigatorPlayerTransform) {
        const Ref<NavigatorPlayer> player = scene().find<NavigatorPlayer>();
        if (!player) return;
        navigatorPlayerTransform = player->object();
    }
    followCar();
    targetIconOnMap->object().setActive(navigator->hasDestination());
    targetIconOnMap->rect().setAnchoredPosition(navigator->targetUIPoint);
}

void Map::HandleInput() {
    const Input& input = game().input();
    const bool halted = game().clock().timeScale == 0;
    // The pause menu lies under the full map, whose Close would then be the only way back to it.
    if (halted && Mapchk == 1) MapButton();
    if (!halted && input.pressed(workAsNavigator ? storage.showMapKey : storage.showNavigatorKey)) MapButton();
    Zoom(input.axis(Axis::MouseScrollWheel) * frameTime() * 60 * storage.mapZoomSpeed);
}

void Map::followCar() {
    const Mat4 car = navigatorPlayerTransform->drawnMatrix();
    // 0 when facing +z, which is up on the picture, and 90 when facing +x.
    const float heading = degrees(std::atan2(car[2].x, car[2].z));
    carUIPosition = WorldToMinimapPosition(Vec3(car[3]));

    const Vec2 centre = mapImageSize() / 2.0f;
    playerIconOnMap->rect().setAnchoredPosition(workAsNavigator ? centre : carUIPosition);
    playerIconOnMap->object().setLocalRotation(
        euler(0, 0, storage.busIconAngleOffset - (workAsNavigator ? 0 : heading)));
    if (!workAsNavigator) return;
    const Quat turn = euler(0, 0, heading);
    mapTransform->object().setLocalRotation(turn);
    // The offset has to turn with the map: a car 200 right of the centre gives (-200, 0) at
    // heading 0 and (0, -200) at 90.
    mapTransform->setAnchoredPosition(Vec2(turn * Vec3(centre - carUIPosition, 0)));
}

void Map::ShowAsMinimap() {
    // followCar leaves mapTransform alone in the full map, so the small view's last slide and turn
    // have to be undone here.
    mapTransform->setAnchoredPosition({0, 0});
    mapTransform->object().setLocalRotation(kNoRotation);
    showView(false);
}

void Map::ShowAsNavigator() {
    showView(true);
}

void Map::showView(bool small) {
    workAsNavigator = small;
    mapContainerTransform->setAnchoredPosition({0, 0});
    // The window is placed before ApplyZoom, which reads its size as well as workAsNavigator.
    maskTransform->setPlace(small ? navigatorPlace : Place{});
    zoomValue = small ? storage.navigatorZoom : lastPlayerZoom;
    ApplyZoom();
    for (const Ref<Object>& picture : {customNavigatorBG, customNavigatorFG}) {
        if (picture) picture->setActive(small);
    }
}

void Map::Zoom(float step) {
    if (workAsNavigator) return;
    const float before = zoomValue;
    lastPlayerZoom = zoomValue = std::clamp(zoomValue + step, 1.0f, maxZoomValue);
    ApplyZoom();
    // What is in the middle of the window stays there.
    MapPositionChange(mapContainerTransform->anchoredPosition() * (zoomValue / before - 1));
}

void Map::ApplyZoom() {
    // The tighter side decides: a window of 800 by 600 and a picture of 1000 by 1000 give 0.6 at
    // zoom 1.
    const Vec2 fit = workAsNavigator ? Vec2(1) : maskTransform->size() / mapImageSize();
    mapContainerTransform->object().setLocalScale(Vec3(zoomValue * std::min(fit.x, fit.y)));
}

void Map::OnDrag(const Touch& touch) {
    if (!workAsNavigator && storage.allowDragMapByMouse) MapPositionChange(touch.delta / myCanvas->scale());
}

void Map::MapPositionChange(Vec2 step) {
    // Half the scaled picture, so its edge can reach the middle of the window but not pass it.
    // Zoom must therefore apply the new scale before it moves the container.
    const Vec2 limit = mapImageSize() / 2.0f * mapContainerTransform->object().localScale().x;
    mapContainerTransform->setAnchoredPosition(
        glm::clamp(mapContainerTransform->anchoredPosition() + step, -limit, limit));
}

void Map::AddObjectToMap(const Sprite& picture, Vec3 worldPosition, const std::string& name) {
    Image& icon = storage.iconTemplate(mapTransform->object(), name);
    icon.sprite = picture;
    icon.rect().setAnchoredPosition(WorldToMinimapPosition(worldPosition));
    iconsAddedToMap.push_back(icon.object());
    targetIconOnMap->object().setSiblingIndex(icon.object().siblingIndex());  // the destination stays on top
}

void Map::RemoveObjectFromMap(const std::string& name) {
    const auto found =
        std::ranges::find_if(iconsAddedToMap, [&](const Ref<Object>& icon) { return icon && icon->name == name; });
    if (found == iconsAddedToMap.end()) return;
    (*found)->destroy();
    iconsAddedToMap.erase(found);
}

}  // namespace kb
