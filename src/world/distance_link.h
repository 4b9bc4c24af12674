#pragma once

#include "engine/scene/object.h"

namespace kb {

/// Keeps its object where the player is, as the world measures distance: with the car, the motorbike or the driver
/// on foot, each of which has a child "CarDistanceObj_Car" for it. Traffic wakes round this object.
class CarDistanceLink : public Component {
public:
    Ref<Object> FindCar;
    int SaveData = 0;   ///< The car index.
    int SceneChk = 0;   ///< The play mode.
    int UpdateChk = 0;  ///< 1 once it has something to follow.
    int PersonActive = 0;

    /// The driver has got out: it follows them, outside the tests.
    void trdPerson();
    /// The driver is back at the wheel.
    void CarChk();

private:
    void onCreate() override;
    void onStart() override;
    void onStep() override;
    void CarBikeChk();
};

}  // namespace kb
