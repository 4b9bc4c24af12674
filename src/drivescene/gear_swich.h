#pragma once

#include "drivescene/car_parts.h"
#include "drivescene/drive_state.h"
#include "drivescene/hud_parts.h"

namespace kb {

class virtualjoystick;

/// The hub of a driving scene: the state of the drive, and the handlers of the cockpit's controls and menus. Its fields
/// are grouped in the structs that it derives from, and each group of operations has a source file of its own.
class GearSwich : public Component,
                  public CockpitState,
                  public DriveOptions,
                  public TestProgress,
                  public CarParts,
                  public HudParts,
                  public CockpitSounds {
public:
    Ref<virtualjoystick> imt6;  ///< The manual stick.

    Lever::Position lever() const { return static_cast<Lever::Position>(slider->value()); }
    /// As a finger would, but also while the lever is locked.
    void setLever(Lever::Position position) { slider->setValue(static_cast<float>(position)); }

    void allowlightSW();   ///< Left signal.
    void allowlightSW2();  ///< Right signal.
    /// Hands the lever's position to the car, unless the parking brake is on.
    void updategear();
    /// Marks a fault of the course test, or announces a result, and halts the drive behind the panel.
    void gamjumwin(int code);
};

}  // namespace kb
