/*
 * Keeps a screen in step with a video player and runs the introduction and promotional films.
 * FilmScreen copies the player's state to the picture, the waiting sign and the bar after each
 * frame, and the bar acts on the player only through a seek. PromoShow reaches its end button by
 * the film's end, or by a timed flight when there is no address or playback fails.
 */
#include "menu/films.h"

#include "engine/game.h"
#include "engine/input/input.h"
#include "engine/platform/links.h"
#include "menu/languages.h"

namespace kb {

void FilmScreen::onCreate() {
    if (!bar) return;
    // Only when the finger lifts: on the web every seek is a new request.
    bar->onUp.add(*this, [this] { player->seek(bar->value() * player->duration()); });
}

void FilmScreen::onAfterFrame() {
    picture->sprite = player->texture();
    picture->setEnabled(player->texture() != nullptr);
    // At a scale of 2, a picture 1280 pixels wide gets a width of 640, which the scale brings back
    // to 1280.
    if (unscaled) picture->rect().setSize(picture->sprite.size() / picture->object().scale().x);
    waiting->setActive(player->state() == VideoPlayer::State::Waiting);
    if (!bar) return;
    bar->setEnabled(player->duration() > 0);
    // A held bar is left alone, or the film would pull it back before the release reads its value.
    if (!bar->held()) bar->setValue(inverseLerp(0, player->duration(), player->time()));
}

void IntroMovie::onCreate() {
    selectedVideo = game().links().address("intro");
    player->onEnd.add(*this, &IntroMovie::close);
    player->onFailure.add(*this, &IntroMovie::close);
}

void IntroMovie::onStart() {
    callAfter("BeforIntro", kCoverTime, &IntroMovie::BeforIntro);
    player->play(selectedVideo);
}

void IntroMovie::onFrame() {
    const auto begins = [](const Touch& touch) { return touch.phase == TouchPhase::Began; };
    if (std::ranges::any_of(game().input().touches(), begins)) close();
}

void PromoShow::onStart() {
    const std::string source = linkInLanguage(game(), "promo");
    if (source.empty()) return fly();

    player->onEnd.add(*this, &PromoShow::finish);
    player->onFailure.add(*this, [this] {
        failureNotice->setActive(true);
        fly();
    });
    film->setActive(true);
    player->play(source);
}

void PromoShow::fly() {
    film->setActive(false);
    for (const Ref<Object>& part : flight) part->setActive(true);
    callAfter("finish", flightTime, &PromoShow::finish);
}

}  // namespace kb
