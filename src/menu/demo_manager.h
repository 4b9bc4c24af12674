#pragma once

#include <bitset>
#include <string>

#include "common/car_index.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/event.h"
#include "menu/showroom_vehicle.h"
#include "menu/title_camera.h"

namespace kb {

/// The menu scene's hub. It sets up a first run, and takes the player from the title view into the showroom view, where
/// the vehicles are browsed, painted and confirmed, and back.
class DemoManager : public Component {
public:
    List<Ref<ShowroomVehicle>> sportsCars;  ///< In car-index order.
    Ref<Object> AllThings;                  ///< The turntable.
    Ref<AudioSource> ButtonSound;
    Ref<AudioSource> ColorSound;
    /// With the car index, whenever another vehicle comes on show.
    Event<int> onVehicleShown;

    // The title view
    Ref<Object> Camera1;
    Ref<cameraMoveTest> cameramovetest;
    Ref<Object> mainmenu;
    Ref<Object> GameName;
    Ref<Object> FirstFade;
    Ref<Object> Langmenu;
    Ref<Object> DriverLicense1, DriverLicense2;
    Ref<Object> Ginung, Juhang;                ///< The course-test and road-test buttons.
    Ref<Object> IphoneNoLang1, IphoneNoLang2;  ///< Hidden on iOS.

    // The showroom view
    Ref<Object> Camera2;
    Ref<Object> FadeShowAni;  ///< Covers the change of view.
    Ref<Object> changebutton;
    Ref<Object> Carok;
    Ref<Object> CarSelectOkBtn;
    Ref<Object> colormenu;
    Ref<Object> ChangeDealyI;  ///< Covers the colour panel while a repaint settles.

    // Each vehicle's part buttons
    Ref<Object> SpoilerBtn, OpenDoorBtnAven, OpenDoorBtnR8, OpenDoorBtn, OpenDoorBtnLafe, LaferrariSpoilerBtn;
    Ref<Object> OpenDoorBtnLykan, LykanSpoilerBtn, OpenDoorBtnVeneno, LightBtnVeneno, OpenDoorBtnVeneno_Roadster;
    Ref<Object> OpenDoorBtnG70, OpenTrunkBtnG70, BtnCamaro, BtnMclaren, BtnSian;

    // How a locked vehicle is earned
    Ref<Object> GiftCarText, LicenceCarText, PromoCarTextLykan, PromoCarTextVeneno, PromoCarTextCamaro;

    /// The car index of the vehicle on show.
    int index() const { return index_; }

    /// Enters the showroom view.
    void CarSelect();
    void showNextCar() { browse(1); }
    void showPreviousCar() { browse(-1); }
    /// Stores the vehicle on show and returns to the title view.
    void CarSelectok();
    /// Paints the vehicle on show with that colour number.
    void changeColor(int no);

    /// The address of a film about the vehicle on show, in the player's language; empty if there is none.
    std::string vehicleLink() const;
    void YoutubeGo();
    void YoutubeGoMain();

    // Each leaves for the promotional film, with a vehicle on offer.
    void GoPromo() { goToPromo(Car::Camaro); }
    void GoPromo2() { goToPromo(Car::Lykan); }
    void GoPromo3() { goToPromo(Car::Veneno); }
    void GoPromo4() { goToPromo(Car::VenenoRoadster); }  ///< The film does not grant this one.

private:
    static constexpr float rotationSpeed = 0.05f;  // degrees a frame
    static constexpr float kHalfFade = 1;          // seconds

    void onStart() override;
    void onFrame() override;

    void CamFade();
    void CamFade2();
    void savecardata();
    void CarSok();
    void CarSok2();
    void ChangeDelay();

    void showView(bool showroom);
    void turnBadges(float yaw);
    void offerTests();
    void browse(int step);
    void setOnShow(bool shown);
    void showVehicleControls();
    void hideVehicleControls();
    void goToPromo(int car);

    int index_ = 0;
    bool CameraRotOnOff = false;  ///< The turntable is turning.
    Quat FirstCarRot = kNoRotation;
    std::bitset<kCarCount> unlocked_;  ///< As the store had it when the scene started.
};

}  // namespace kb
