/*
 * Turns a menu button into a scene load behind a fade. A press only records the request and the
 * play mode; the next onFrame finds the level for it and starts the routine, which follows the
 * load frame by frame. Puvar carries the request between them.
 */
#include "menu/loading_screen.h"

#include "common/play_mode.h"
#include "common/scene_names.h"
#include "common/settings.h"
#include "engine/game.h"
#include "menu/mode_routes.h"

namespace kb {
namespace {

// Compared with the load's fraction, so the fade animation starts once 0.4 of the load is
// reported.
constexpr float kFadeProgress = 0.4f;
constexpr float kHomeBarLimit = 0.85f;

}  // namespace

void LoadingScreen::Pu1() {
    press(PlayMode::CourseTest, PlayMode::CourseTest);
}

void LoadingScreen::Pu2() {
    press(PlayMode::RoadTest, PlayMode::RoadTest);
}

void LoadingScreen::Pu3() {
    // The exchange sets the flag and returns its old value, so only the first press gets through.
    if (!std::exchange(Puvar2, true)) press(kHome, PlayMode::Menu);
}

void LoadingScreen::Pu4() {
    press(PlayMode::FreeDrive, PlayMode::FreeDrive);
}

void LoadingScreen::Pu5() {
    press(PlayMode::Unassigned, PlayMode::Unassigned);
}

void LoadingScreen::Pu9() {
    press(PlayMode::RaceTrack, PlayMode::RaceTrack);
}

void LoadingScreen::Pu11() {
    press(PlayMode::Playground, PlayMode::Playground);
}

void LoadingScreen::Pu12() {
    press(PlayMode::Parking, PlayMode::Parking);
}

void LoadingScreen::Pu20() {
    press(PlayMode::OpenCity, PlayMode::OpenCity);
}

// The request chooses the level to load, and the mode is what the store keeps. They are named
// apart for Pu3 alone, which requests home but stores the menu mode.
void LoadingScreen::press(int request, int mode) {
    ButtonSound->play();
    Puvar = request;
    FadeScreen->setActive(true);
    game().store().set(keys::kPlayMode, mode);
}

void LoadingScreen::onStart() {
    loadingBar->fillAmount = 0;
}

void LoadingScreen::onFrame() {
    if (Puvar == kHome && loadingBar->fillAmount <= kHomeBarLimit) loadingBar->fillAmount += frameTime() / loadingTime;

    const std::string_view level = Puvar == kHome ? scenes::kShowroom : routeOf(Puvar).relay;
    // An empty name means there is nothing to load in this frame.
    if (level.empty()) return;
    startRoutine(DisplayLoadingScreen(level));
    // Replaces the request, so that the next frame does not start the same load again.
    Puvar = kStarted;
}

Routine LoadingScreen::DisplayLoadingScreen(std::string_view level) {
    const auto progress = game().scenes().loadAsync(level);
    while (!progress->done) {
        loadingBar2->fillAmount = progress->fraction;
        if (progress->fraction >= kFadeProgress) FadeScreenAni->setEnabled(true);
        co_yield kNextFrame;
    }
}

}  // namespace kb
