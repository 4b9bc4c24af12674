#pragma once

#include <string_view>

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/ui/image.h"

namespace kb {

/// The mode buttons: each stores its play mode and loads that mode's relay scene behind a progress bar.
class LoadingScreen : public Component {
public:
    Ref<AudioSource> ButtonSound;
    Ref<Image> loadingBar2;       ///< Filled as far as the load has come.
    Ref<Object> FadeScreen;       ///< Shown on every press.
    Ref<Animator> FadeScreenAni;  ///< Enabled once the load is well under way.
    float loadingTime = 1;        ///< Seconds; paces `loadingBar`.
    Ref<Image> loadingBar;        ///< Advanced by the home button.

    void Pu1();   ///< Course test.
    void Pu2();   ///< Road test.
    void Pu3();   ///< Home to the showroom; only the first press counts.
    void Pu4();   ///< Free driving in the test city.
    void Pu5();   ///< Leads to no scene.
    void Pu9();   ///< Race track.
    void Pu11();  ///< Playground.
    void Pu12();  ///< Parking area.
    void Pu20();  ///< Open city.

private:
    /// Besides these, a request is the code of its play mode.
    enum Request : int { kNone = 0, kHome = 3, kStarted = 6 };

    void onStart() override;
    void onFrame() override;
    void press(int request, int mode);
    Routine DisplayLoadingScreen(std::string_view level);

    int Puvar = kNone;    ///< The pending request.
    bool Puvar2 = false;  ///< The home button has been pressed.
};

}  // namespace kb
