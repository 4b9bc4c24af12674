/*
 * Opens and closes the full map from one button, and on closing decides whether a new destination
 * is to be announced.
 */
#include "common/settings.h"
#include "drivescene/navigation/destinations.h"
#include "drivescene/navigation/map.h"
#include "drivescene/navigation/navigator.h"
#include "engine/audio/speech.h"
#include "engine/game.h"

namespace kb {

void Map::MapButton() {
    // Closing is still let through with the clock stopped, since HandleInput relies on it.
    if (Mapchk == 0 && game().clock().timeScale == 0) return;  // not over the pause menu
    const Store& store = game().store();
    bbic->play();
    CulAvailable = game().speech().hasVoice(store.get(keys::kLanguageName));

    const bool opening = Mapchk == 0;
    Mapchk = opening ? 1 : 0;
    scrollMenu->setActive(opening);
    Mapbtn->setActive(!opening);
    myCanvas->sortOrder = opening ? 1 : -1;
    BGNavi->color.a = opening ? 0.8f : 0.4f;

    const int NaviNumC = store.get(keys::kDestination);
    if (opening) {
        ShowAsMinimap();
        navigator->FirstVoice = true;
        NaviNumCOld = NaviNumC;
        return;
    }
    ShowAsNavigator();
    callAfter("FirstVoicei", 1, &Map::FirstVoicei);
    // Opened at 3 and closed at 5, the route start is spoken a second later; closed at 3 again,
    // NaviStart is not scheduled.
    if (NaviNumC == 0 || NaviNumC == kNoDestination || NaviNumC == NaviNumCOld) return;
    navigator->GoGochk = navigator->FirstTimeAngle = false;
    callAfter("NaviStart", 1, &Map::NaviStart);
}

void Map::FirstVoicei() {
    navigator->FirstVoice = false;
}

void Map::NaviStart() {
    navigator->SpeakGuide(NaviPhrase::Start);
}

}  // namespace kb
