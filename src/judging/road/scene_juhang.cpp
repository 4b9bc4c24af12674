/*
 * Keeps the score of the road test and acts on the faults that the zone judges report. Gamjum()
 * looks up the penalty, logs the fault, changes the score and, through gamjumwin(), shows a panel
 * that freezes the game clock until gamjumokwin() restarts it. Navi2() separately turns the
 * instruction, arrow style and distance left in RoadProgress into a picture and a phrase. The
 * RoadJudge helpers at the end give the zones a common test for a candidate and a common
 * countdown.
 */
#include "judging/road/scene_juhang.h"

#include <array>

#include "common/fault_log.h"
#include "common/tags.h"
#include "engine/audio/audio.h"
#include "engine/game.h"
#include "engine/physics/collider.h"

namespace kb {
namespace {

// Negative, so that a test for more than zero picks out plain deductions; zero is left for the
// pass and fail codes.
constexpr int kDisqualifies = -1;

/// Points off, kDisqualifies, or none for a code that the road test does not know.
std::optional<int> penaltyOf(int code) {
    // clang-format off
    switch (code) {
        case 45: case 46: return 0;
        case 41: case 43: return 3;
        case 5: case 14: case 17: case 22: case 39: case 40: case 44: return 5;
        case 19: case 20: case 21: case 25: case 26: case 29: case 30: case 31: case 32: case 33: case 34: case 35: return 7;
        case 1: case 10: case 23: case 24: return 10;
        case 12: case 15: case 16: case 18: case 28: case 36: case 37: case 38: case 42: case 47: return kDisqualifies;
        default: return std::nullopt;
    }
    // clang-format on
}

// Turning around has a near row only and no phrases, so its far arrow is not drawn and nothing is
// spoken for it.
struct Guidance {
    std::array<float, 2> rows;   ///< Of the arrow's picture, from its bottom: near, then far. 0 for none.
    std::array<int, 3> phrases;  ///< At 10, 100 and 300 m. 0 for none.
};

/// Left, right, straight on, turn around.
constexpr std::array<Guidance, 4> kGuidance{{
    {{0.51f, 0.03f}, {Phrase::TurnLeft, Phrase::LeftIn100, Phrase::LeftIn300}},
    {{0.83f, 0.35f}, {Phrase::TurnRight, Phrase::RightIn100, Phrase::RightIn300}},
    {{0.67f, 0.19f}, {Phrase::StraightHere, Phrase::StraightIn100, Phrase::StraightIn300}},
    {{0.51f, 0}, {}},
}};
// The order must match Guidance::phrases, since one index serves both.
constexpr std::array kAnnouncedDistances{10, 100, 300};
constexpr float kRowHeight = 0.15f;

}  // namespace

void SceneJuhang::onStart() {
    imt3->checkScene = TestKind::Road;
    imt3->keyready = 1;
    Navi2RawImg = navi2->get<Image>();
}

void SceneJuhang::Gamjum(int num) {
    const std::optional<int> penalty = penaltyOf(num);
    // Unknown codes and cars without the main car's tag leave no trace, not even in the log.
    if (MainCar->tag != tags::kMainCar || !penalty) return;
    // Returns before the log entry, so two lanes crossed during a U-turn are not recorded either.
    if (num == RoadFault::TwoLanesAtOnce && GvarOut == kUTurning) return;
    scene().system<FaultLog>().faults.push_back({FaultLog::Test::Road, num});

    const bool disqualified = *penalty == kDisqualifies;
    const bool deducted = *penalty > 0;
    if (deducted || disqualified) {
        imt3->VoiceMessage(deducted ? Phrase::Deduction : Phrase::Disqualified);
        // A SolidLineCrossed at 100 points leaves 95 and shows "-5" on the panel. Disqualification
        // sets the score to 0, and a pass or fail leaves it as it is.
        score = deducted ? score - *penalty : 0;
    } else {
        (num == RoadFault::Passed ? endment2 : endment3)->play();
    }
    scoretext->setText(std::to_string(score));
    // The score has already changed here, but without a panel the clock must not be stopped.
    if (num == RoadFault::Unexplained) return;

    // A deduction offers ButtonCh alone, a disqualification ButtonCh2 and ButtonCh3, and a pass or
    // fail ButtonCh3 alone.
    ButtonCh->setActive(deducted);
    ButtonCh2->setActive(disqualified);
    ButtonCh3->setActive(!deducted);
    PanelAnim->setActive(true);
    constexpr int kWrongExitSlot = 2;
    // The number indexes gamjumtxtGp directly, so that list must reach up to 47, the highest code
    // penaltyOf() knows.
    gamjumwin(num == RoadFault::WrongExitLane ? kWrongExitSlot : num, deducted ? std::to_string(-*penalty) : "");
}

void SceneJuhang::gamjumwin(int number, std::string amount) {
    gamjumtxt->setText(gamjumtxtGp[number]);
    gamjumtxt2->setText(std::move(amount));
    Carsound->setActive(false);
    // Simulated time stands still from here; gamjumokwin() sets the scale back to 1, whatever it
    // was before.
    game().clock().timeScale = 0;
}

void SceneJuhang::gamjumokwin() {
    Button1->play();
    game().clock().timeScale = 1;
    Carsound->setActive(true);
    game().audio().setPaused(false);
    gamjumtxt->setText("");
    gamjumtxt2->setText("");
    PanelAnim->setActive(false);
}

void SceneJuhang::Navi2() {
    if (Navi2Var == ArrowStyle::Hidden) navi2->setActive(false);
    if (NaviVar < Instruction::Left || NaviVar > Instruction::TurnAround) return;
    // Hidden also ends here, after the arrow has been switched off above.
    if (Navi2Var != ArrowStyle::Near && Navi2Var != ArrowStyle::Far) return;

    const Guidance& guidance = kGuidance[NaviVar - Instruction::Left];
    // The comparison serves as the index: false picks the near row, true the far one. A left turn
    // shown near takes the strip from 0.51 to 0.66.
    const float row = guidance.rows[Navi2Var == ArrowStyle::Far];
    if (row == 0) return;
    Navi2RawImg->sprite.uv = {{0, row}, {1, row + kRowHeight}};
    navi2->setActive(true);
    for (std::size_t index = 0; index < kAnnouncedDistances.size(); ++index) {
        if (NaviDistance == kAnnouncedDistances[index] && guidance.phrases[index] != 0)
            imt3->VoiceMessage(guidance.phrases[index]);
    }
}

bool RoadJudge::isCandidate(const Collider& other) {
    return other.object().tag == tags::kMainCar;
}

bool RoadJudge::runsOut(float& timer, float seconds) const {
    timer -= frameTime();
    // A timer at exactly zero has not run out yet. The restart drops the overrun, so long waits
    // drift by up to a step each time.
    if (timer >= 0) return false;
    timer = seconds;
    return true;
}

}  // namespace kb
