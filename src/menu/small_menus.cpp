/*
 * Performs the menu's small one-step actions: showing a panel, storing a start position, opening
 * links, fitting a canvas, freezing the clock and delaying music. The components work
 * independently and reach the rest of the game through its services.
 */
#include "menu/small_menus.h"

#include "common/settings.h"
#include "engine/audio/audio.h"
#include "engine/game.h"
#include "engine/platform/links.h"
#include "engine/ui/canvas.h"
#include "engine/ui/control.h"

namespace kb {

void FreeJuhangmenu::FreeJuhang() {
    ButtonSound->play();
    FreeJuhangMenu->setActive(true);
}

void FreePosition::FreePo() {
    game().store().set(keys::kStartPosition, FreePosNum);
}

void Exit::Btn_Ads() {
    game().links().open(game().links().address("store"));
}

void Exit::Btn_Close() {
    Btn_Ads();
    game().quit();
}

void YoutubeLogo::onCreate() {
    // The address is read at the click, not here, so youtubeurl may still be set after creation.
    Control::of(object()).onClick.add(*this, [this] { game().links().open(youtubeurl); });
}

void canvasCs::onCreate() {
    Canvas& canvas = *object().get<Canvas>();
    const Vec2 ratio = Vec2(game().screenSize()) / canvas.referenceSize();
    // With a reference of 1280 by 720, a screen of 1600 by 720 gives ratios of 1.25 and 1, so
    // height is matched; 960 by 720 gives 0.75 and 1, so width is.
    canvas.setMatch(ratio.x > ratio.y ? 1 : 0);
}

void PauseStop::PauseStop2() {
    game().clock().timeScale = 0;
}

void BackgroundMusic::onEnable() {
    game().audio().prepare(*source_->clip);
    callAfter("play", kDelay, &BackgroundMusic::play);
}

}  // namespace kb
