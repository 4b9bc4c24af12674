#pragma once

#include <string>

#include "drivescene/navigation/map_settings.h"
#include "engine/audio/audio_source.h"
#include "engine/input/touch.h"
#include "engine/ui/canvas.h"

namespace kb {

class Navigator;

/// Marks the object that the map follows.
class NavigatorPlayer : public Component {};

/// The navigator's display: either a small view that keeps the car in its middle, heading up, or the full map with
/// north up, which can be zoomed and dragged. The Navigator is on the same object.
class Map : public Component {
public:
    static constexpr float maxZoomValue = 3;

    LevelMapSettings levelMapSettings;
    Storage storage;

    // Each of the first five lies within the one before.
    Ref<Canvas> myCanvas;
    Ref<Object> selfObject;             ///< The map stands still while this is hidden.
    Ref<UiRect> maskTransform;          ///< The window; on the full map it fills its parent.
    Ref<UiRect> mapContainerTransform;  ///< Scales, and is dragged. Holds the player's icon.
    Ref<UiRect> mapTransform;           ///< Slides and turns. Holds the picture, the lines and the other icons.
    Ref<Image> mapImage;
    Ref<Image> playerIconOnMap, targetIconOnMap;
    Place navigatorPlace{kMiddle, kMiddle, kBottomRight, {467.9f, -78.6f}, {100, 135}};  ///< The small view's window.
    Ref<Object> customNavigatorBG, customNavigatorFG;  ///< Shown with the small view. May be unset.
    Ref<Object> navigatorPlayerTransform;              ///< If unset, the scene's NavigatorPlayer.
    Ref<Object> scrollMenu;                            ///< Shown with the full map.
    Ref<Object> Mapbtn;                                ///< Opens the full map.
    Ref<Image> BGNavi;
    Ref<AudioSource> bbic;  ///< The click.

    float zoomValue = 1;  ///< On the full map, 1 shows the whole picture.
    Vec2 carUIPosition{0, 0};
    bool workAsNavigator = false;
    int Mapchk = 0;             ///< 1 while the map button has the full map open.
    bool CulAvailable = false;  ///< Whether the language has a voice; unknown until the map button is pressed.

    Vec2 WorldToMinimapPosition(Vec3 worldPosition) const;
    void ShowAsMinimap();
    void ShowAsNavigator();
    void MapButton();

    // These do nothing in the small view.
    void Zoom(float step);
    void OnDrag(const Touch& touch);

    void AddObjectToMap(const Sprite& picture, Vec3 worldPosition, const std::string& name);
    void RemoveObjectFromMap(const std::string& name);

private:
    void onCreate() override;
    void onStart() override;
    void onFrame() override;

    // map.cpp
    Vec2 mapImageSize() const { return levelMapSettings.mapSprite.size(); }
    void SetupMapImage();
    void HandleInput();
    void followCar();
    void showView(bool small);
    void ApplyZoom();
    void MapPositionChange(Vec2 step);

    // map_button.cpp
    void FirstVoicei();
    void NaviStart();

    Ref<Navigator> navigator;
    List<Ref<Object>> iconsAddedToMap;
    float lastPlayerZoom = 1;
    int NaviNumCOld = 0;  ///< The stored destination when the full map opened.
};

}  // namespace kb
