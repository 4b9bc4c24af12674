#pragma once

#include "common/car_index.h"
#include "drivescene/car_parts.h"
#include "drivescene/drive_state.h"
#include "drivescene/hud_parts.h"
#include "drivescene/messages.h"

namespace kb {

class SceneJuhang;
class VehicleDamage;
class virtualjoystick;

/// The hub of a driving scene: the state of the drive, and the handlers of the cockpit's controls and menus. Its fields
/// are grouped in the structs that it derives from, and each group of operations has a source file of its own.
///
/// A switch goes on only while the engine runs, but off at any time; so to work it with the engine off is to reset it.
class GearSwich : public Component,
                  public CockpitState,
                  public DriveOptions,
                  public TestProgress,
                  public CarParts,
                  public HudParts,
                  public CockpitSounds {
public:
    Ref<virtualjoystick> imt6;     ///< The manual stick.
    Ref<SceneJuhang> imt4;         ///< The road test's scorer.
    Ref<VehicleDamage> imt2;       ///< The car's crash damage.
    List<std::string> NvoiceText;  ///< The spoken phrases, by number.
    bool CulAvailable2 = false;    ///< Speech has been prepared, and the language has a voice.

    /// Ends each frame's supervision. A test's steps hang on it.
    Event<> onSupervised;
    /// The pause menu has closed, and the options have been read again.
    Event<> onContinued;
    /// The driver has been out long enough to get back in.
    Event<> onMayGetIn;

    // ignition.cpp
    void keysw();
    /// Works every switch but the hazard lights' as if the engine were off, and leaves the engine as it is.
    void resetSwitches();

    // turn_signals.cpp
    void allowlightSW();   ///< Left signal.
    void allowlightSW2();  ///< Right signal.
    void dangerSW();       ///< Hazard lights.

    // lights_and_wipers.cpp
    void lightSW();    ///< Low beam.
    void lightupSW();  ///< High beam.
    void wiperSW();

    // gear_lever.cpp
    Lever::Position lever() const { return static_cast<Lever::Position>(slider->value()); }
    /// As a finger would, but also while the lever is locked.
    void setLever(Lever::Position position) { slider->setValue(static_cast<float>(position)); }
    /// Puts the lever in P and locks it there, whether or not the brake is held.
    void parkLever();
    /// Hands the lever's position to the car, unless the parking brake is on.
    void updategear();
    /// Says how to free a locked lever or stick.
    void GearMsg();
    void ValueChangeCheck2();

    // brakes_and_pedals.cpp
    void sidegearsw();  ///< Parking brake.
    void ValueChangeCheckBrake();
    void ValueChangeCheckAccel();
    void BrakeSliderUP();
    void AccelSliderUP();

    // belt_horn_and_door.cpp
    void safebeltswf();
    void Bangenter();  ///< The horn, which also rights an overturned car.
    void BangEnd();
    void AudioStop();  ///< Skips the examiner's instruction.
    void DoorChkF();
    void DoorInvoke();  ///< Offers to get out, if the driver could.

    // getting_out.cpp
    void PersonChk();  ///< Gets out.
    void PoutChk();    ///< The driver has been out long enough to get back in.
    void CarChk();     ///< Back at the wheel.
    /// Seats the figures at this car's seat again, a moment later.
    void InpersonInvoke();
    void InpersonH();

    // guidance.cpp
    /// The message table. A slot that is not in it is empty.
    Words gamjumtxtGp(int slot) const;
    void showHelp(int slot) { helptext->setText(gamjumtxtGp(slot)); }
    void helptextClear() { helptext->setText({}); }
    void VoiceMessage(int phrase);
    void SpeakGuide2(int phrase);
    void EndMessage();
    void SchoolMessage();
    void SchoolMessage2();
    void CrossMessage();
    void SpeedMessage();
    void SpeedIvk() { SpeedVar2 = 0; }
    void EnginChk() { AniImsi2 = 0; }

    // fault_panel.cpp
    /// Marks a fault of the course test, or announces a result, and halts the drive behind the panel.
    void gamjumwin(int code);
    void gamjumokwin();
    void deduct(int points);

    // end_of_drive.cpp
    /// Gives the verdict on a finished test, and stores what a pass has earned.
    void EndInvoke();

    // views.cpp
    void SWCamera();
    void hidenUi();

    // pause_menu.cpp
    void pause();
    void pausePerson();
    void continuebtn();
    void continuebtnPerson();
    void playagainbtn();
    void playagainbtnPerson();
    void playagainbtnParking();
    void playagainbtnPlayGround();
    void playagainbtnRacingTrack();
    void homebtn();
    void escapebtn();

    // handling.cpp: the sliders of the vehicles that can be tuned, and their reset
    void ValueChangeCheckTireF();
    void ValueChangeCheckTireR();
    void ValueChangeCheckTireWD();
    void ValueChangeCheckTireHi();
    void ValueChangeCheckTireSM();
    void G70TireSet();

private:
    struct Signal;
    enum class Beam { Off, Low, High };

    static constexpr float kParkTorque = 300;               // N m on each wheel, with the lever in P
    static constexpr float kParkingBrakeTorque = 400;       // N m
    static constexpr float kNearClipWithWipers = 0.1f;      // metres, of the interior view
    static constexpr float kNearClipWithoutWipers = 0.17f;  // metres

    bool engineRunning() const { return keyswnum == 1; }
    bool manual() const { return hasManualGearbox(SaveData2); }

    // drive_start.cpp
    void onCreate() override;
    void onStart() override;
    void readOptions();
    void loadHandling();
    void listenToHandling();
    void startIntro();
    /// While the driver walks up to the car, only their own view and controls are on the screen.
    void walkUpViews();
    void PersonChange();
    void PersonChange2() { beltchk = 1; }
    void showControlsForVehicle();
    void showRigForVehicle();

    // supervision.cpp
    void onFrame() override;
    void readKeys();
    void followStick();
    void showSpeed();

    // start_guide.cpp
    void guideStart();

    // end_parking.cpp
    void guideEndParking();
    void showParkingHints(bool shown);

    // ignition.cpp
    void startEngine();
    void stopEngine();
    void hideSwitchHints();
    void EngineSoundOn();
    void EngineSoundOn11_2();
    void EngineSoundOn12_2();

    // turn_signals.cpp
    Signal leftSignal();
    Signal rightSignal();
    void toggleSignal(const Signal& own, const Signal& other);
    void startBlinking(std::string_view name, const int& flag, std::vector<Signal> sides);
    void DangerlightoffMclaren();
    void DangerlightoffCamaro();

    // lights_and_wipers.cpp
    void setBeam(Beam beam);
    void sweep();
    void Wiperivk();

    // gear_lever.cpp
    void ValueChangeCheck();
    void showLeverHint(Message::Slot slot);
    void clearLeverHint();

    // brakes_and_pedals.cpp
    void holdUnderSlidePedal();

    // belt_horn_and_door.cpp
    void showBelt(bool fastening);
    void SafebeltOff();
    void DoorOninvoke();
    void DoorOffinvoke();

    // guidance.cpp
    void SpeakInvoke();
    void SpeedMessage2();

    // views.cpp
    void hideHud();
    void showHud();
    void showViewOverlay(bool evenIfHovering);
    void showNavigator(bool shown);

    // pause_menu.cpp
    void showPauseMenu(bool shown);
    void showFootMenu(bool shown);
    bool footMenuShown() const;
    void leaveMenus();
    void resume();

    std::vector<Ref<Image>> ImgList;  ///< What hiding the controls has made invisible.
    std::vector<Ref<Text>> TxtList;
    bool parkingLever_ = false;  ///< The brake interlock stands aside.
    std::string leverHint_;      ///< What the help line last said about the lever.
};

}  // namespace kb
