#pragma once

#include <string>

#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/video/video_player.h"

namespace kb {

/// Shows what a video player plays.
class FilmScreen : public Component {
public:
    Ref<VideoPlayer> player;
    Ref<Image> picture;
    Ref<Object> waiting;    ///< Shown while the player waits for its source.
    Ref<Slider> bar;        ///< Runs from 0 to 1, follows the film and seeks in it. May be left unset.
    bool unscaled = false;  ///< Keeps the picture at its own size in pixels.

private:
    void onCreate() override;
    void onAfterFrame() override;
};

/// The introduction film. Its object goes at any touch, or when the film is over or cannot be played.
class IntroMovie : public Component {
public:
    Ref<VideoPlayer> player;
    Ref<Object> BeforeIntro;  ///< A cover for the first moment.

private:
    static constexpr float kCoverTime = 0.1f;  // seconds

    void onCreate() override;
    void onStart() override;
    void onFrame() override;
    void BeforIntro() { BeforeIntro->setActive(false); }
    void close() { object().destroy(); }

    std::string selectedVideo;
};

/// Runs the promotional scene: the film, or a flight round the vehicle if there is no film or it fails, and after
/// either the button that collects the reward.
class PromoShow : public Component {
public:
    Ref<VideoPlayer> player;
    Ref<Object> film;           ///< Shown while the film is on.
    List<Ref<Object>> flight;   ///< Shown instead of it.
    Ref<Object> failureNotice;  ///< Says why the film has given way to the flight.
    Ref<Object> endButton;
    float flightTime = 8;  ///< Seconds.

private:
    void onStart() override;
    void fly();
    void finish() { endButton->setActive(true); }
};

}  // namespace kb
