#include "common/play_mode.h"
#include "drivescene/gear_swich.h"

namespace kb {
namespace {

/// Outside the road test, a driver who is going this fast needs no more telling.
constexpr int kUnderWay = 20;

}  // namespace

/// Leads the driver from the belt to pulling out, in every scene but the course test. It never goes back a step.
void GearSwich::guideStart() {
    if (audiovar >= RoadStep::Driving) return;
    const bool ready = engineRunning() && safeswnum == 1;
    const bool free = ready && sidegearswnum == 1;
    const auto show = [](bool shown, std::initializer_list<Ref<Object>> hints) {
        for (const Ref<Object>& hint : hints) hint->setActive(shown);
    };
    const int before = audiovar;

    if (audiovar == RoadStep::FirstFrame) {
        audiovar = RoadStep::Belt;
        showIfPresent(MiniMap1, false);
        showIfPresent(MiniMapPoint, false);
    }
    if (audiovar == RoadStep::Belt && !engineRunning() && safeswnum == 1 && !bbic->isPlaying()) {
        audiovar = RoadStep::Engine;
        show(true, {pointer2, pointer9});
    }
    if (audiovar == RoadStep::Engine && ready && sidegearswnum == 0 && carenginAudio->isPlaying()) {
        audiovar = RoadStep::ParkingBrake;
        show(false, {pointer2, pointer9});
        show(true, {pointer3});
    }
    if (audiovar == RoadStep::ParkingBrake && free) {
        audiovar = RoadStep::Gear;
        show(false, {pointer3});
        manual() ? show(true, {pointer92}) : show(true, {pointer7, pointer9});
    }
    if (audiovar == RoadStep::Gear && free && lever() == Lever::Drive) {
        audiovar = RoadStep::Signal;
        show(false, {pointer7, pointer9, pointer92});
        show(true, {pointer11});
    }
    const bool underWay = !isTest(SceneChk) && SpeedCom >= kUnderWay;
    if (audiovar == RoadStep::Signal && ((free && lever() == Lever::Drive && arrowlight1 == 1) || underWay)) {
        audiovar = RoadStep::Driving;
        show(false, {pointer11});
        helptextClear();
        return;
    }

    // The instruction also comes back after a passing message has had the line.
    if (audiovar != before || helptext->text().empty()) {
        const Message::Slot instructions[] = {Message::FastenBelt, Message::BrakeFirst, Message::ReleaseParkingBrake,
                                              manual() ? Message::StickToFirst : Message::LeverToDrive,
                                              Message::SignalLeft};
        showHelp(instructions[audiovar - RoadStep::Belt]);
    }
}

}  // namespace kb
