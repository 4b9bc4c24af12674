#pragma once

#include <optional>

#include "engine/animation/animator.h"
#include "engine/render/mesh_renderer.h"
#include "judging/signals/signal.h"

namespace kb {

/// A pedestrian signal: 20 s of walking, then a wait that makes up the cycle of the light that it stands with.
class WalkSignal : public Signal {
public:
    enum class Shows {
        Nothing,
        Lamps,
        SharedTexture,  ///< Changes every lamp that has the same material.
        OwnTexture,
    };
    /// What its pedestrian does when the signal is switched on.
    enum class Figure { None, Walks, Hides, HidesAtStart, WalksLater };

    /// What tells the kinds apart.
    struct Kind {
        Shows shows;
        Figure figure = Figure::None;
        float waitSeconds = 76;
        float firstPhase = WalkPhase::kWait;
        std::optional<float> firstSeconds;  ///< Without it, being enabled changes nothing.
        bool endsAtZero = true;
        bool countsDownLast = false;  ///< After looking at the timer instead of before.
    };

    Ref<Object> HidenSignUp;    ///< The walk lamp.
    Ref<Object> HidenSignDown;  ///< The wait lamp.

    // A texture holds the walking figure in its left half and the waiting one in its right.
    Ref<MeshRenderer> WalkR;  ///< Unset, the signal's own.
    MaterialPtr WalkR2;       ///< The material for a shared texture.

    Ref<Object> BlueBoy;        ///< The pedestrian.
    Ref<Animator> BoyMoveAnim;  ///< Carries them over the road on "Move", and to the kerb on "Stop".
    Ref<Animator> BoyWalkAnim;  ///< Their gait, on "WALK".

    explicit WalkSignal(const Kind& kind) : Signal(WalkPhase::kWait), kind_(kind) {}

private:
    void onEnable() override;
    void onStart() override;
    void onFrame() override;
    void onDisable() override { cancelTimedCall("firstwalk"); }

    void enter(float phase);
    void showPhase();
    void firstwalk();
    void resetFigure();
    void startWalking();

    Kind kind_;
    int switchT = 1;  ///< The pedestrian has yet to step up to the kerb in this wait.
};

/// The kinds of pedestrian signal: `object.add<WalkSignal>(SignWalk_4_1)`.
namespace walk_signals {

using Kind = WalkSignal::Kind;
using enum WalkSignal::Shows;
using enum WalkSignal::Figure;

// In step with the general light's green
inline constexpr Kind SignWalk{Lamps, Walks, 76, WalkPhase::kWalk, 20, true, true};
inline constexpr Kind SignWalk_Girl = SignWalk;
inline constexpr Kind SignWalk_hiden_1{Nothing, Walks, 76, WalkPhase::kWalk, 20, true, true};
inline constexpr Kind SignWalk1{SharedTexture, None, 76, WalkPhase::kWalk, 20, true, true};
// The same, 3 s later
inline constexpr Kind SignWalk2{SharedTexture};
inline constexpr Kind SignWalk_New{.shows = SharedTexture, .figure = HidesAtStart, .endsAtZero = false};
// In step with the first and the second simultaneous light
inline constexpr Kind SignWalk_4_1{.shows = Lamps, .figure = Hides, .firstSeconds = 48};
inline constexpr Kind SignWalk_4_2{.shows = Lamps, .figure = Hides, .firstSeconds = 72};
inline constexpr Kind SignWalk_4_1_2{.shows = SharedTexture, .firstSeconds = 48};
inline constexpr Kind SignWalk_4_2_2{.shows = SharedTexture, .firstSeconds = 72};
// At T-junctions
inline constexpr Kind SignWalk_3Way_L{Lamps, WalksLater, 44, WalkPhase::kWalk, 0, false};
inline constexpr Kind SignWalk_3Way_L_2{Lamps, WalksLater, 44, WalkPhase::kWalk, 24, false};
inline constexpr Kind SignWalk_3Way_L2{.shows = OwnTexture, .waitSeconds = 44, .endsAtZero = false};
// On the course
inline constexpr Kind SignWalk_Ginung{.shows = OwnTexture, .waitSeconds = 24, .endsAtZero = false};

}  // namespace walk_signals

}  // namespace kb
