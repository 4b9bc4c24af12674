#pragma once

#include "drivescene/gear_swich.h"
#include "judging/road/road_faults.h"

namespace kb {

/// The values of `Navi2Var`.
namespace ArrowStyle {
enum Code : int { Far = 3, Near = 4, Hidden = 11 };
}  // namespace ArrowStyle

/// What the road test's judges leave for each other.
struct RoadProgress {
    static constexpr int kUTurning = 701;  ///< In `GvarOut`.
    static constexpr int kWaiting = 1000;  ///< In `CollName`.

    int GvarIn = 0;   ///< The lane by which the car last entered a crossing lawfully.
    int GvarOut = 0;  ///< The lane by which it last left one.

    int CRvarIn = 0;      ///< The lane strip last entered.
    int CRvarOut = 0;     ///< The one last left; 0 after a stop line.
    int doubleCRck1 = 0;  ///< The last three entered, newest first.
    int doubleCRck2 = 0;
    int doubleCRck3 = 0;
    int i = 0;  ///< Strips left in quick succession.

    int CourseIn = 0;  ///< The arms by which the car entered and left this crossing.
    int CourseOut = 0;
    int NaviVar = Instruction::None;
    int Navi2Var = 0;      ///< An ArrowStyle.
    int NaviDistance = 0;  ///< 300, 100 or 10 metres.

    int CollName = 0;
    int SafeZoneChk = 0;  ///< In a school zone.
    int z = 0;            ///< Step of pulling away, 0..5.
};

/// Keeps the road test's score, shows each fault on the panel, and draws the route arrow. It must start before the hub.
class SceneJuhang : public Component, public RoadProgress {
public:
    int score = 100;

    Ref<GearSwich> imt3;
    Ref<Object> MainCar;
    Ref<Object> Carsound;     ///< Silenced while the panel is up.
    List<Words> gamjumtxtGp;  ///< The description of each fault.

    Ref<Text> scoretext;
    Ref<Object> PanelAnim;
    Ref<Text> gamjumtxt;   ///< The panel's description.
    Ref<Text> gamjumtxt2;  ///< Its amount.
    Ref<Object> ButtonCh;  ///< Continue.
    Ref<Object> ButtonCh2;
    Ref<Object> ButtonCh3;
    Ref<Object> navi2;  ///< The route arrow: an Image of six rows.

    Ref<AudioSource> endment2;  ///< Announces a pass.
    Ref<AudioSource> endment3;  ///< Announces a fail.
    Ref<AudioSource> Button1;

    /// Marks a RoadFault. In free driving nothing is marked.
    void Gamjum(int num);
    /// Closes the panel and drives on.
    void gamjumokwin();
    /// Shows and speaks the current instruction.
    void Navi2();

private:
    void onStart() override;
    void gamjumwin(int number, std::string amount);

    Ref<Image> Navi2RawImg;
};

/// What the road test's zones have in common.
class RoadJudge : public Component {
public:
    Ref<SceneJuhang> imt4;
    Ref<GearSwich> imt3;
    Ref<CarControleScriptAndroid> imt;

protected:
    static bool isCandidate(const Collider& other);
    /// On, or just cancelled by the steering at the end of the turn.
    bool leftSignalled() const { return imt3->arrowlight1 == 1 || imt3->arrowLChk == 1; }
    bool rightSignalled() const { return imt3->arrowlight2 == 1 || imt3->arrowRChk == 1; }
    /// Counts a timer down by the step; when it runs out it starts again from `seconds`, and this returns true.
    bool runsOut(float& timer, float seconds) const;
};

}  // namespace kb
