#pragma once

#include <optional>
#include <string>
#include <vector>

#include "common/tags.h"
#include "drivescene/gear_swich.h"

namespace kb {

/// What differs between the driving scenes. A pose is on the ground, under the middle of the vehicle.
struct DriveSettings {
    Pose start;
    std::optional<Pose> busStart;     ///< If the bus needs more room than `start` has.
    std::optional<Pose> fromParking;  ///< Where the road from the car park comes in.
    std::vector<Pose> spawnPoints;    ///< For free driving, by the stored start position.
    std::string tag{tags::kMainCar};  ///< The car's, unless the play mode decides it.

    TestKind::Code test = TestKind::Road;
    bool keyready = true;  ///< False if a test says when the engine may be started.
    /// What the pause menu's retry runs.
    void (GearSwich::*retry)() = &GearSwich::playagainbtn;
};

/// Makes the scene one to drive in: adds the stored vehicle with its cameras, the HUD and the hub, all wired. The car
/// is the hub's `imt`.
GearSwich& addDrive(Scene& scene, const DriveSettings& settings);

}  // namespace kb
