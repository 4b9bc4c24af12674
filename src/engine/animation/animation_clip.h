#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/curve.h"
#include "engine/math/math.h"

namespace kb {

/// A movement of the objects under an animator, which it names by path ("" is the animator's own object):
///
///     AnimationClip().turn("DoorL", {{0, kZero}, {1.5f, {0, 60, 0}}})
///
/// It lasts until its last keyframe or event. Angles are Euler degrees, each eased by itself, so a track may spin
/// through many turns.
class AnimationClip {
public:
    // The local place itself
    AnimationClip& position(std::string_view path, Curve<Vec3> curve);
    AnimationClip& rotation(std::string_view path, Curve<Vec3> curve);
    AnimationClip& scale(std::string_view path, Curve<Vec3> curve);

    /// Away from where the object was built, along its parent's axes.
    AnimationClip& move(std::string_view path, Curve<Vec3> curve);
    /// Away from how the object was built, about its own axes.
    AnimationClip& turn(std::string_view path, Curve<Vec3> curve);

    /// Switches the object on and off at the keyframes.
    AnimationClip& active(std::string_view path, const Curve<bool>& curve);
    /// Any float. A setter that may outlive what it sets holds that by Ref.
    AnimationClip& value(std::function<void(float)> set, Curve<float> curve);
    /// Called whenever play passes that time, in either direction.
    AnimationClip& event(float time, std::function<void()> call);
    /// Called as `event` is, by name: the animator that plays it tells its `onMessage` listeners, which the clip need
    /// not know of.
    AnimationClip& message(float time, std::string name);
    /// A float that the animator keeps in its parameter of that name while the clip plays, weighted as the clip is in
    /// the pose: what a footfall or a foot's hold on the ground is at each moment.
    AnimationClip& curve(std::string_view parameter, Curve<float> curve);
    /// How far the figure has come along its own axes since the clip began. The animator moves nothing by it: it
    /// reports each frame's share (Animator::deltaPosition), for the body to be moved as it will.
    AnimationClip& travel(Curve<Vec3> curve);

    /// Starts again at the end instead of holding the last pose.
    AnimationClip& loop();
    /// Makes the clip at least that long.
    AnimationClip& lasting(float seconds);
    /// The same movement from its end to its start, as a door shuts the way it opened.
    AnimationClip reversed() const;

    float length() const { return length_; }

private:
    friend class Animator;

    enum class Channel { Position, Rotation, Scale, Move, Turn, Active };

    struct ObjectTrack {
        std::string path;
        Channel channel;
        Curve<Vec3> curve;
    };
    struct ValueTrack {
        std::function<void(float)> set;
        Curve<float> curve;
    };
    struct TimedEvent {
        float time;
        std::function<void()> call;
        std::string message;  ///< Told instead, if it is not empty.
    };
    struct NamedCurve {
        std::string parameter;
        Curve<float> curve;
    };

    AnimationClip& addTrack(std::string_view path, Channel channel, Curve<Vec3> curve);
    /// From the time of play to the time of the keyframes, and back.
    float keyTime(float time) const { return reversed_ ? length_ - time : time; }

    std::vector<ObjectTrack> objectTracks_;
    std::vector<ValueTrack> valueTracks_;
    std::vector<TimedEvent> events_;  ///< In order of time.
    std::vector<NamedCurve> curves_;
    Curve<Vec3> travel_;  ///< Empty for none.
    float length_ = 0;
    bool loops_ = false;
    bool reversed_ = false;
};

}  // namespace kb
