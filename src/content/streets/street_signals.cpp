#include "content/streets/street_signals.h"

#include <fmt/core.h>

#include "content/figures/pedestrians.h"
#include "content/roads/paving.h"
#include "content/roads/signal_heads.h"
#include "engine/game.h"
#include "engine/scene/scene.h"

namespace kb {
namespace {

using enum SignalLens;

/// Switches a T-junction's stem light on a little after those of the through road. The stem's left arrow and yellow
/// last 24 s, the through road's red only 20 s, so their cycles overlap by 4 s. Switched on together, the stem's arrow
/// would come on with the through road's yellow; this way each yellow has 2 s to itself before the other stream goes.
class StemLightDelay : public Component {
public:
    static constexpr float kDelay = 2;  // seconds

    Ref<SignLightAni_3Way_L> light;

private:
    void onStart() override { callAfter("SwitchOn", kDelay, &StemLightDelay::SwitchOn); }
    void SwitchOn() { light->setEnabled(true); }
};

/// One over the zebra crossing, and one beyond the junction for whoever waits at the line.
std::vector<Pose> addMasts(Scenery& scenery, const Carriageway& way) {
    constexpr float kBehindKerb = 0.9f;
    const Junction& junction = way.to;
    const int arm = junction.armOf(way);
    const float beyond = junction.arm(arm + 2).out ? junction.setBack(arm + 2) + 0.5f
                                                   : junction.arm(arm + 1).in->kerbOffset() + kBehindKerb;
    const float mast = way.kerbOffset() + kBehindKerb;
    const float reach = mast - (way.laneOffset(1) + (way.turnLane() ? 0 : kLaneWidth / 2));
    std::vector<Pose> heads;
    for (const float along : {way.open().to + 0.3f, way.length() + beyond}) {
        const Site foot = scenery.at(way.at(along, mast)).at(kUp * kKerbHeight);
        heads.push_back(addSignalMast(foot, reach, along < way.length() ? junction.plan.title : ""));
    }
    return heads;
}

TrafficLight& addLight(Object& object, const Carriageway& way, const std::vector<Pose>& heads) {
    const auto lamp = [&](std::initializer_list<SignalLens> lit) -> Object& {
        return addSignalLamp(object, heads, lit);
    };
    const int arm = way.to.armOf(way);
    if (way.to.plan.kind == JunctionKind::Tee && arm == way.to.stem()) {
        auto& light = object.add<SignLightAni_3Way_L>();
        light.HidenSignLeft_R_Left = lamp({Red, LeftArrow}).setActive(false);
        light.HidenSignLeft_Y = lamp({Yellow}).setActive(false);
        light.HidenSignLeft_R = lamp({Red});
        light.vPos = TeePhase::kRed;
        light.setEnabled(false);
        object.add<StemLightDelay>().light = light;
        return light;
    }
    if (way.to.plan.kind == JunctionKind::Tee) {
        auto& light = object.add<SignLightAni_3Way_L2>();
        light.HidenSignLeft_G = lamp({Green});
        light.HidenSignLeft_Y = lamp({Yellow});
        light.HidenSignLeft_R = lamp({Red});
        return light;
    }
    if (arm % 2 == 1) {
        auto& light = object.add<SignLightAniILBAN>();
        light.Ilban_G = lamp({Green});
        light.Ilban_R_Y = lamp({Red, Yellow});
        light.Ilban_R_Left = lamp({Red, LeftArrow});
        light.Ilban_Y = lamp({Yellow});
        light.Ilban_R = lamp({Red});
        return light;
    }
    SimultaneousLight& light = arm == 2 ? static_cast<SimultaneousLight&>(object.add<SignLightAniDONGSI1>())
                                        : object.add<SignLightAniDONGSI2>();
    light.Dongsi_Left_G = lamp({LeftArrow, Green});
    light.Ilban_Y = lamp({Yellow});
    light.Ilban_R = lamp({Red});
    return light;
}

/// Pedestrians walk beside the stream that has green, on its right, where only a right turn can meet them.
const WalkSignal::Kind& walkKind(const Junction& junction, int arm) {
    using namespace walk_signals;
    static constexpr std::array kAtCrossing{SignWalk_4_1, SignWalk, SignWalk_4_2, SignWalk_Girl};
    if (junction.plan.kind == JunctionKind::Crossing) return kAtCrossing[arm - 1];
    return arm == junction.stem() ? SignWalk_3Way_L : SignWalk_3Way_L_2;
}

/// At a crossing the far head of each zebra is drawn by a texture, which every such head of its stream shares.
const WalkSignal::Kind& drawnKind(int arm) {
    using namespace walk_signals;
    static constexpr std::array kDrawn{SignWalk_4_1_2, SignWalk1, SignWalk_4_2_2, SignWalk1};
    return kDrawn[arm - 1];
}

/// The shared materials of drawn heads, one for each kind.
using DrawnFaces = std::map<const WalkSignal::Kind*, MaterialPtr>;

WalkSignal& addWalk(Object& object, Scenery& scenery, const Carriageway& way, DrawnFaces& faces) {
    const Junction& junction = way.to;
    const int arm = junction.armOf(way);
    const Site zebra = scenery.at(way.at(way.zebra()));
    std::vector<Pose> heads;
    for (const float turn : {-90, 90}) {
        const Vec3 foot(std::copysign(Carriageway::kZebraWidth / 2, turn), kKerbHeight, way.kerbOffset() + 0.9f);
        heads.push_back(addWalkSignalPost(zebra.at(kZero, turn).at(foot)));
    }
    const bool crossing = junction.plan.kind == JunctionKind::Crossing;
    if (crossing) {
        const WalkSignal::Kind& kind = drawnKind(arm);
        auto& drawn = object.add<WalkSignal>(kind);
        drawn.WalkR = addWalkFace(object, heads.back());
        MaterialPtr& shared = faces[&kind];
        if (!shared) shared = walkFaces(object.scene().game().assets());
        drawn.WalkR2 = shared;
        heads.pop_back();
    }
    auto& signal = object.add<WalkSignal>(walkKind(junction, arm));
    signal.HidenSignUp = addWalkLamp(object, heads, true);
    signal.HidenSignDown = addWalkLamp(object, heads, false);
    const float width = 2 * way.kerbOffset();
    addPedestrians(signal, zebra.pose(), width, zebra.random());
    if (crossing && arm % 2 == 0) {
        // The crossing with the general light's green is the busiest: more people cross it, a step further along.
        auto& more = object.add<WalkSignal>(walk_signals::SignWalk_hiden_1);
        addPedestrians(more, zebra.at(kForward * 1.1f).pose(), width, Random(zebra.random().index(1 << 30)));
    }
    return signal;
}

}  // namespace

StreetSignals::StreetSignals(Object& parent, Scenery& scenery, const StreetNetwork& streets) {
    DrawnFaces faces;
    for (const Carriageway& way : streets.carriageways()) {
        if (!way.to.signalled()) continue;
        const int arm = way.to.armOf(way);
        Object& object = parent.addChild(fmt::format("{}.{}", way.to.plan.name, arm));
        ArmSignals& signals = byApproach_[&way];
        signals.light = addLight(object, way, addMasts(scenery, way));
        if (way.to.hasZebra(arm)) signals.walk = addWalk(object, scenery, way, faces);
    }
}

ArmSignals StreetSignals::at(const Junction& junction, int arm) const {
    const Carriageway* way = junction.arm(arm).in;
    return way ? ahead(*way) : ArmSignals{};
}

ArmSignals StreetSignals::ahead(const Carriageway& way) const {
    const auto found = byApproach_.find(&way);
    return found == byApproach_.end() ? ArmSignals{} : found->second;
}

}  // namespace kb
