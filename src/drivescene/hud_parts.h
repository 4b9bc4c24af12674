#pragma once

#include "engine/audio/audio_source.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/text_mesh.h"

namespace kb {

inline constexpr Color kEngagedLetter{0, 1, 0, 1};  ///< Of the lever's P, R, N and D.
inline constexpr Color kOtherLetter{0.5f, 0.5f, 0.5f, 1};
inline constexpr std::string_view kBeltState = "Slide";
inline constexpr float kSlidePedalTravel = 10;
/// Of the screen's height: how much lower the speed is shown in the interior view.
inline constexpr float kInteriorSpeedDrop = 0.34f;

/// Shows or hides something that not every scene or vehicle has.
inline void showIfPresent(const Ref<Object>& object, bool shown) {
    if (object) object->setActive(shown);
}

/// The picture on a switch, which shows how the switch stands.
struct Telltale {
    Ref<Image> image;
    Sprite off, on;

    void show(bool isOn) const { image->sprite = isOn ? on : off; }
};

/// What the hub shows and reads on the screen.
struct HudParts {
    Ref<Canvas> CanvasCar;   ///< The controls.
    Ref<Canvas> CanvasUP;    ///< What only the chase view has.
    Ref<Canvas> CanvasDOWN;  ///< What only the interior view has.
    Ref<Canvas> CanvasBike;  ///< The motorbike's controls, in place of the car's; unset with a car.
    Ref<Object> Panel;       ///< Holds the controls and, by their names, the parts of the pause menu.
    Ref<Object> Displays;    ///< The place in it for a scene's own displays and buttons: under the hints and the menu.

    Ref<Slider> slider;  ///< The gear lever.
    Ref<Text> textp, textr, textn, textd;
    Ref<Slider> Brakeslider, Accelslider;  ///< The slide pedals.
    Ref<Object> AutoGearObj;               ///< The lever with its letters.
    Ref<Object> StickGearObj;              ///< The manual stick with its gate.
    Ref<Object> CluchiObj;                 ///< The clutch pedal.
    Ref<Object> GearMessage;               ///< Covers the lever while it is locked.
    Ref<Image> HandleUI;                   ///< The steering wheel.
    Ref<Image> HideBtn;                    ///< Stays faintly visible, so that it can be found again.

    /// The handling of the vehicles that can be tuned: grip, steering, driven wheels, suspension and smoke.
    Ref<Slider> TireSliderF1, TireSliderR1, TireSliderWD, TireSliderHi, TireSliderSM;

    Telltale keyobject, safeobject, sidegearobject, lightobject, lightupobject, wiperobject, dangerobject;
    Telltale arrow1, arrow2;  ///< Left and right.

    // The two halves of the belt, being fastened and being let go. Each has an animator with the state kBeltState.
    Ref<Object> safebeltL, safebeltR;
    Ref<Object> safebeltL2, safebeltR2;

    Ref<Text> helptext;
    Ref<Text> speedtext;
    Ref<TextMesh> dashboardSpeed;  ///< The same on the instruments of vehicles 17, 19 and 20; otherwise unset.
    Ref<UiRect> speedtextOBJ;      ///< Holds `speedtext`; lower in the interior view.
    Ref<Object> speedbackobj;      ///< The dial behind the speed, which the interior view does without.
    Ref<Object> arrowobj;          ///< Holds the hint arrows.
    Ref<Object> PauseBTn;
    Ref<Object> PersonBtn;  ///< Gets the driver out.
    Ref<Object> AudioSkip;  ///< Cuts a spoken instruction short.

    // The hint arrows, by what they point at.
    Ref<Object> pointer1;   ///< Belt.
    Ref<Object> pointer2;   ///< Key.
    Ref<Object> pointer3;   ///< Parking brake.
    Ref<Object> pointer4;   ///< Low beam.
    Ref<Object> pointer5;   ///< High beam.
    Ref<Object> pointer6;   ///< Wipers.
    Ref<Object> pointer7;   ///< The lever's D.
    Ref<Object> pointer8;   ///< The lever's P.
    Ref<Object> pointer9;   ///< Brake pedal.
    Ref<Object> pointer92;  ///< Clutch and stick.
    Ref<Object> pointer10;  ///< Right signal.
    Ref<Object> pointer11;  ///< Left signal.
    Ref<Object> pointer12;  ///< Hazard lights.

    Ref<Text> scoretext;
    Ref<Text> timertext;
    Ref<Object> PanelAnim;  ///< The panel that reports a fault or a result.
    Ref<Text> gamjumtxt;    ///< What happened.
    Ref<Text> gamjumtxt2;   ///< What it cost.
    Ref<Object> ButtonCh1;  ///< Drive on.
    Ref<Object> ButtonCh2;  ///< Retry.
    Ref<Object> ButtonCh3;  ///< Home.

    Ref<Object> CONTINUEButton;
    Ref<Object> FadeOutGO;  ///< Clears from black as the scene opens.
    Ref<Object> FadeInEnd;  ///< Darkens the screen on leaving.

    // Only some scenes have these.
    Ref<Object> MiniMap1, MiniMapPoint;  ///< The course's map, and the car on it.
    Ref<Object> scrollp;                 ///< The choice of a course section.
    Ref<Object> NaviUi1, NaviUiBtn;      ///< The navigator and its button.
    Ref<Object> HoverBtn;                ///< Of vehicles 19 and 20.
    Ref<Object> Panel_Person;            ///< The HUD of the driver on foot, with its menus.
};

/// The sounds that the hub plays.
struct CockpitSounds {
    Ref<AudioSource> Button1;      ///< The click of every switch.
    Ref<AudioSource> ButtonGear;   ///< The lever.
    Ref<AudioSource> ButtonGearR;  ///< Reverse engaged.
    Ref<AudioSource> ArrowSound;   ///< The indicators' tick.
    Ref<AudioSource> WiperSound;
    Ref<AudioSource> SafeBeltSound;  ///< The warning of an unfastened belt.
    Ref<AudioSource> BBangMiddle;    ///< The horn,
    Ref<AudioSource> BBangEnd;       ///< and its dying away.

    Ref<AudioSource> bbic;       ///< Acknowledges a step.
    Ref<AudioSource> ddingdong;  ///< Ends a check.
    Ref<AudioSource> gamjum;     ///< Points deducted.
    Ref<AudioSource> silkyuck;   ///< Disqualified.
    Ref<AudioSource> Tok;        ///< The car is in the parking bay; only the course has it.

    // The examiner's long instructions, which can be skipped. They have clips in the course test only.
    Ref<AudioSource> safebeltAudio;
    Ref<AudioSource> geartest, geartest1jong;  ///< For an automatic, and for a manual gearbox.
    Ref<AudioSource> junjolight;               ///< Headlights.
    Ref<AudioSource> start1;                   ///< Moving off.
};

}  // namespace kb
