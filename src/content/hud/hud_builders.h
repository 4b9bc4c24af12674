#pragma once

// The stages of addDrive. Each builds its share of the screen under the hub's `Panel` and wires it.

#include "content/hud/drive.h"
#include "content/hud/hud_kit.h"
#include "content/hud/hud_layout.h"
#include "content/rig/bike_rig.h"

namespace kb::hud {

void addCockpitSounds(GearSwich& hub);

void addSteeringWheel(GearSwich& hub, const CarRig& rig);
void addPedals(GearSwich& hub);
void addGearLever(GearSwich& hub);
void addGearStick(GearSwich& hub);
void addSwitches(GearSwich& hub, const CarRig& rig);
void addPartButtons(GearSwich& hub, const CarRig& rig);
/// Opens the palette that repaints the vehicle, and closes it.
Object& addPaintButton(UiParent parent, const Place& place, const VehicleModel& model, int car);
/// Only for the two vehicles that can hover; hidden until the drive shows it.
void addHoverButton(GearSwich& hub, const CarRig& rig);
/// For the vehicles that have nitro.
void addNitroButton(GearSwich& hub, const CarRig& rig);

void addMirrors(UiParent canvas, const MirrorPictures& mirrors);
void addSpeedometer(GearSwich& hub);
void addDashboardSpeed(GearSwich& hub, const CarRig& rig);
/// Guidance for the driver of a car.
void addHelpLine(GearSwich& hub);
/// The timer and the score.
void addReadouts(GearSwich& hub);
void addBelts(GearSwich& hub);
void addHints(GearSwich& hub, const CarRig& rig);

/// For the vehicles that can be tuned, which keep their handling.
void addTyreButton(GearSwich& hub, int car);
void addHandlingSliders(GearSwich& hub, const VehicleTuning& tuning);
void addPauseMenu(GearSwich& hub, const DriveSettings& settings);
void addCourseFaultPanel(GearSwich& hub, const DriveSettings& settings);
void addFades(GearSwich& hub);
/// The motorbike's controls and instruments, on its own canvas, which becomes the hub's `Panel`.
void addBikeControls(GearSwich& hub, const BikeRig& bike);
/// The panels that wait at a region's boundary, under the drive's "Panel" and the driver's own on foot, which is
/// hidden until the driver gets out. Their buttons are bound by the boundaries.
void addWaitPanels(GearSwich& hub);

}  // namespace kb::hud
