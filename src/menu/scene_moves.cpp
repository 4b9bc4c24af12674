/*
 * Loads the next scene for relay scenes, choice buttons and portals. Relays and buttons go
 * straight to a drive and fall back to the showroom, while a portal goes through the relay of its
 * mode. Whatever the next scene needs from the store is written before the load is requested.
 */
#include "menu/scene_moves.h"

#include "common/settings.h"
#include "common/tags.h"
#include "engine/game.h"
#include "menu/mode_routes.h"

namespace kb {
namespace {

void enterDrive(Game& game, std::string_view drive) {
    game.scenes().load(game.scenes().has(drive) ? drive : scenes::kShowroom);
}

}  // namespace

void SceneMove::onStart() {
    enterDrive(game(), drive_);
}

void SceneMove_Racing::Freejuhang() {
    game().store().set(keys::kTimeAttack, 0);
    enterDrive(game(), scenes::kRaceTrack);
}

void SceneMove_Racing::TimeAttack() {
    // Both race buttons load the same scene; this stored flag is the only difference between them.
    game().store().set(keys::kTimeAttack, 1);
    enterDrive(game(), scenes::kRaceTrack);
}

void SceneMove_Racing::NewCityDay() {
    enterDrive(game(), scenes::kOpenCityDay);
}

void SceneMove_Racing::NewCityNight() {
    enterDrive(game(), scenes::kOpenCityNight);
}

void Portal::onTriggerEnter(Collider& /*other*/) {
    game().store().set(keys::kPlayMode, mode_);
    game().scenes().load(routeOf(mode_).relay);
}

void TagNameChange::onStart() {
    const int SceneCheckv = game().store().get(keys::kPlayMode);
    // In a mode that passes neither test the object keeps the tag it had.
    if (SceneCheckv == PlayMode::RoadTest) object().tag = tags::kMainCar;
    if (isFreeDrive(SceneCheckv)) object().tag = tags::kFreeJuhang;
}

}  // namespace kb
