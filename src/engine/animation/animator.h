#pragma once

#include <array>
#include <deque>
#include <limits>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animation_clip.h"
#include "engine/animation/humanoid.h"
#include "engine/animation/limb_solver.h"
#include "engine/scene/component.h"
#include "engine/scene/event.h"

namespace kb {

/// A test of one of an animator's parameters.
struct Condition {
    enum Test { Set, Unset, Equals, Above, Below };

    std::string parameter;
    Test test = Set;  ///< Set suits bools and triggers.
    float value = 0;
};

class Animator;

/// A component on an animator's object that moves the body by the clips' travel, once the frame's pose is set.
class MotionTaker {
public:
    virtual void onAnimatorMove(Animator& animator) = 0;

protected:
    ~MotionTaker() = default;
};

/// Plays one of its named states at a time on the objects under it:
///
///     door.add<Animator>().addState("Open", swing).addState("Shut", swing.reversed());
///
/// It moves nothing while disabled, and costs nothing while it has nothing to move, unless it poses a figure.
class Animator : public Component {
public:
    /// As the source of a transition: whichever other state is playing, or none.
    static constexpr std::string_view kAnyState = "*";

    bool unscaledTime = false;  ///< Goes on while the game is paused, as a panel must.
    /// Beyond this many metres from the main camera it keeps time, takes its transitions and sends its messages but
    /// moves nothing, for what is so far away is not drawn; it poses again as soon as the camera comes nearer.
    float poseRange = std::numeric_limits<float>::infinity();
    /// The named calls of the clips it plays, as play passes them.
    Event<std::string_view> onMessage;

    // Building

    /// With a `speedParameter` the state's speed is multiplied by that float, which is 0 until it is set. A negative
    /// speed runs the clip backwards from where it is.
    Animator& addState(std::string_view name, AnimationClip clip, std::string_view speedParameter = {});
    /// A state that plays from the beginning, and again whenever the object comes back from being inactive. Without
    /// one, the objects stay as they were built until a state is played.
    Animator& addDefaultState(std::string_view name, AnimationClip clip);
    /// A state that mixes the two clips on either side of the float `parameter`'s value, each placed at a value in
    /// ascending order, and holds the outermost beyond them. The clips play in step, timed by the first.
    Animator& addBlendState(std::string_view name, std::string_view parameter,
                            std::vector<std::pair<float, AnimationClip>> clips);
    /// Taken as soon as all the conditions hold. It uses up the triggers among them. With a `fade` the pose of the
    /// state left behind gives way over that many seconds.
    Animator& addTransition(std::string_view from, std::string_view to, std::vector<Condition> conditions,
                            float fade = 0);
    /// Taken when the clip reaches its end, if all the conditions hold.
    Animator& addTransitionAtEnd(std::string_view from, std::string_view to, std::vector<Condition> conditions = {},
                                 float fade = 0);

    // Figures

    /// Makes it pose a jointed figure. From then on each frame puts every bone back as it was built, poses the clips,
    /// lets each `LimbPlacer` on this object, and those in `limbPlacers`, set limb goals, and places the limbs on them.
    /// It runs every frame.
    Animator& setHumanoid(const Humanoid& humanoid);
    List<Ref<Component>> limbPlacers;  ///< Components elsewhere that are LimbPlacers too.
    bool isHuman() const { return human_; }
    const Humanoid& humanoid() const { return humanoid_; }
    void setLimbGoal(Limb limb, Vec3 position, Quat rotation);
    void setLimbWeights(Limb limb, float position, float rotation);
    const LimbGoal& limbGoal(Limb limb) const { return limbs_[static_cast<std::size_t>(limb)]; }

    // Travel and curves

    /// Moves its own object by the clips' travel each frame. Otherwise that is only reported: to each MotionTaker on
    /// this object, and by deltaPosition.
    bool applyRootMotion = false;
    /// How far, in the world, the clips' travel went in the last frame, mixed as the pose is.
    Vec3 deltaPosition() const { return delta_; }

    // Playing. An unknown state is recorded as a miss and changes nothing.

    /// Starts the state, unless it is the current one: that goes on from where it is.
    void play(std::string_view name);
    /// Starts the state even if it is the current one; `progress` is the share of its clip to skip.
    void restart(std::string_view name, float progress = 0);
    /// Starts the state, unless it is the current one, while the pose so far gives way to it over `seconds`.
    void crossFade(std::string_view name, float seconds);
    /// Puts the objects back as they were built, clears the parameters and returns to the default state.
    void reset();

    bool hasState(std::string_view name) const;
    /// Empty if there is none.
    std::string_view state() const;
    /// How far the current clip has come, 0..1.
    float progress() const;

    // Parameters need no declaring; one that was never set reads as 0.

    void setFloat(std::string_view name, float value);
    void setInt(std::string_view name, int value) { setFloat(name, static_cast<float>(value)); }
    void setBool(std::string_view name, bool value) { setFloat(name, value); }
    /// A bool that stays set until a transition uses it.
    void setTrigger(std::string_view name);
    float getFloat(std::string_view name) const;
    int getInt(std::string_view name) const { return static_cast<int>(getFloat(name)); }
    bool getBool(std::string_view name) const { return getFloat(name) != 0; }

private:
    friend class AnimatorSystem;

    /// An animated object, and how it was built.
    struct Target {
        Ref<Object> object;
        Pose pose;
        Vec3 scale = kOne;
        bool active = true;
        std::size_t index = 0;  ///< In the order found.
    };
    /// One clip of a state.
    struct Motion {
        float at = 0;  ///< The blend parameter's value at which it plays alone.
        AnimationClip clip;
        std::vector<const Target*> targets;  ///< One for each object track, found when the state first plays.
        float travelTime = 0;                ///< Where its travel was last measured from,
        unsigned travelEntry = ~0u;          ///< in the entry that counted then.
    };
    struct State {
        std::string name;
        std::vector<Motion> motions;  ///< At least one.
        std::string speedParameter;
        std::string blendParameter;

        const AnimationClip& clip() const { return motions.front().clip; }
    };
    struct Transition {
        std::string from;
        std::string to;
        std::vector<Condition> conditions;
        bool atEnd;
        float fade;
    };
    /// A place that a pose gives a target; what it leaves alone stays as built.
    struct Local {
        Vec3 position;
        Quat rotation;
        bool moved = false;
        bool turned = false;
    };
    /// A state that is giving way.
    struct Fade {
        State* state = nullptr;
        float time = 0;
        float seconds = 0;
        float elapsed = 0;
    };
    struct Parameter {
        float value = 0;
        bool trigger = false;
    };

    void onEnable() override { wake(); }
    void onDisable() override;

    State* findState(std::string_view name);
    void enter(State* state, float time = 0, float fade = 0);
    void wake();
    /// One frame. Clears `busy_` unless the next frame has something to do too.
    void update();
    /// Returns whether the clip is at its end or came past it.
    bool advance(float seconds);
    void raiseEvents(float from, float to, bool includingFrom);
    void takeTransition(bool atEnd);
    bool holds(const Condition& condition) const;
    /// Of the state's time, which is the first clip's: a mix of clips of other lengths goes round at the pace of
    /// the mixed length, as a walk mixed from standing and striding keeps the stride's cadence.
    float rateOf(State& state);
    bool withinPoseRange();

    const Target& target(const std::string& path);
    void pose(State& state, float time);
    /// Into `locals`, what the state gives each target.
    void sample(State& state, float time, std::vector<Local>& locals);
    void sample(Motion& motion, float time, std::vector<Local>& locals);
    static void apply(const Target& target, AnimationClip::Channel channel, Vec3 value);
    void restoreTargets();
    void placeLimbs();
    /// The one or two clips of a state that its blend parameter mixes, and the share of the second.
    struct Mix {
        Motion* low;
        Motion* high;  ///< Null for none.
        float share;
    };
    Mix mixOf(State& state);
    /// The state's time, which is its first clip's, as the same share of another of its clips.
    static float timeIn(const State& state, const Motion& motion, float time);
    /// Notes what the clip publishes.
    void learn(const AnimationClip& clip);
    /// The curves' parameters and the frame's travel, from the clips as they are mixed.
    void follow();
    Vec3 travelSince(Motion& motion, float time);

    std::deque<State> states_;
    std::vector<Transition> transitions_;
    std::map<std::string, Parameter, std::less<>> parameters_;
    std::map<std::string, Target> targets_;
    State* default_ = nullptr;
    State* current_ = nullptr;
    Fade fade_;
    std::vector<Local> locals_, fading_;  ///< Kept from frame to frame for their room.
    Humanoid humanoid_;
    std::array<Pose, kBoneCount> builtBones_;
    std::array<LimbGoal, kLimbCount> limbs_;
    bool human_ = false;
    std::vector<std::string> curveNames_;  ///< Of every clip's curves, each once.
    bool travels_ = false;                 ///< Some clip has travel.
    Vec3 delta_ = kZero;
    float time_ = 0;
    unsigned entryCount_ = 0;  ///< Shows whether an event has changed the state under our feet.
    bool atEntry_ = false;     ///< No time has passed in this state yet.
    bool busy_ = false;
    bool listed_ = false;  ///< With the scene's system.
};

}  // namespace kb
