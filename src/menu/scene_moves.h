#pragma once

// What carries the player from a relay scene into its drive, and from one drive into another.

#include <string_view>

#include "common/play_mode.h"
#include "common/scene_names.h"
#include "engine/scene/component.h"

namespace kb {

/// Loads a driving scene as soon as its relay scene starts, or the showroom if the game has no such scene.
class SceneMove : public Component {
protected:
    explicit SceneMove(std::string_view drive) : drive_(drive) {}

private:
    void onStart() override;

    std::string_view drive_;
};

struct SceneMove_Gi : SceneMove {
    SceneMove_Gi() : SceneMove(scenes::kCourse) {}
};
struct SceneMove_Ju : SceneMove {
    SceneMove_Ju() : SceneMove(scenes::kTestCity) {}
};
struct SceneMove_Pa : SceneMove {
    SceneMove_Pa() : SceneMove(scenes::kParking) {}
};
struct SceneMove_Play : SceneMove {
    SceneMove_Play() : SceneMove(scenes::kPlayground) {}
};

/// The buttons of the two relay scenes that offer a choice.
class SceneMove_Racing : public Component {
public:
    void Freejuhang();  ///< The race track without a clock.
    void TimeAttack();
    void NewCityDay();
    void NewCityNight();
};

/// A trigger that stores another play mode and loads its relay scene. Any collider sets it off, so it belongs on the
/// zone layer.
class Portal : public Component {
protected:
    explicit Portal(int mode) : mode_(mode) {}

private:
    void onTriggerEnter(Collider& other) override;

    int mode_;
};

struct ParkingEnter : Portal {
    ParkingEnter() : Portal(PlayMode::Parking) {}
};
struct ParkingExit : Portal {
    ParkingExit() : Portal(PlayMode::FreeDriveFromParking) {}
};
struct PlayEnter : Portal {
    PlayEnter() : Portal(PlayMode::Playground) {}
};

/// In the test city, gives its object the player's tag for the mode being played.
class TagNameChange : public Component {
private:
    void onStart() override;
};

}  // namespace kb
