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

/// Switches components on some seconds after the scene starts. Signals that start late keep their own offset to the
/// others for good.
class SwitchOnLater : public Component {
public:
    float delay = 0;  ///< seconds
    List<Ref<Component>> components;

private:
    void onStart() override { callAfter("SwitchOn", delay, &SwitchOnLater::SwitchOn); }
    void SwitchOn() {
        for (const Ref<Component>& component : components) component->setEnabled(true);
    }
};

/// A T-junction's stem light starts a little after those of the through road. The stem's left arrow and yellow last
/// 24 s, the through road's red only 20 s, so their cycles overlap by 4 s. Switched on together, the stem's arrow would
/// come on with the through road's yellow; this way each yellow has 2 s to itself before the other stream goes.
constexpr float kStemDelay = 2;  // seconds
/// One crossing runs a few seconds behind the rest, as crossings do that were not set up together. Its texture-drawn
/// pedestrian heads are of the kinds that start from the scene itself, that much later than those switched on with it.
constexpr std::string_view kLateCrossing = "A2";
constexpr float kLateDelay = 3;     // seconds
constexpr float kTeeWalkDelay = 1;  // seconds

/// Keeps a component off until its junction's signals start, and says so at once by its lamps.
void startLate(Object& object, Component& component, float delay, std::initializer_list<Ref<Object>> lit) {
    for (const Ref<Object>& lamp : lit) lamp->setActive(true);
    component.setEnabled(false);
    SwitchOnLater* later = object.tryGet<SwitchOnLater>();
    if (!later) later = &object.add<SwitchOnLater>();
    later->delay = delay;
    later->components.push_back(component);
}

/// One over the zebra crossing, and one beyond the junction for whoever waits at the line.
std::vector<Pose> addMasts(Scenery& scenery, const Carriageway& way) {
    constexpr float kBehindKerb = 0.9f;
    const Junction& junction = way.to;
    const int arm = junction.armOf(way);
    const Carriageway* ahead = junction.arm(arm + 2).out;
    const float beyond =
        ahead ? junction.setBack(arm + 2) + 0.5f : junction.arm(arm + 1).in->kerbOffset() + kBehindKerb;
    const float over = way.laneOffset(1) + (way.turnLane() ? 0 : kLaneWidth / 2);  // where the heads hang
    std::vector<Pose> heads;
    // Behind the kerb of the road it stands by: its own, then the one straight on, which may be wider.
    for (const auto& [along, kerb] :
         {std::pair(way.open().to + 0.3f, way.kerbOffset()),
          std::pair(way.length() + beyond, ahead ? ahead->kerbOffset() : way.kerbOffset())}) {
        const float mast = kerb + kBehindKerb;
        const Site foot = scenery.at(way.at(along, mast)).at(kUp * kKerbHeight);
        heads.push_back(addSignalMast(foot, mast - over, along < way.length() ? junction.plan.title : ""));
    }
    return heads;
}

}  // namespace

bool hasSimultaneousSignals(const Carriageway& way) {
    return way.to.plan.kind == JunctionKind::Crossing && way.to.armOf(way) % 2 == 0;
}

namespace {

TrafficLight& addLight(Object& object, const Carriageway& way, const std::vector<Pose>& heads) {
    const auto lamp = [&](std::initializer_list<SignalLens> lit) -> Object& {
        return addSignalLamp(object, heads, lit);
    };
    const int arm = way.to.armOf(way);
    if (way.to.plan.kind == JunctionKind::Tee && arm == way.to.stem()) {
        auto& light = object.add<SignLightAni_3Way_L>();
        light.HidenSignLeft_R_Left = lamp({Red, LeftArrow});
        light.HidenSignLeft_Y = lamp({Yellow});
        light.HidenSignLeft_R = lamp({Red});
        light.vPos = TeePhase::kRed;
        startLate(object, light, kStemDelay, {light.HidenSignLeft_R});
        return light;
    }
    if (way.to.plan.kind == JunctionKind::Tee) {
        auto& light = object.add<SignLightAni_3Way_L2>();
        light.HidenSignLeft_G = lamp({Green});
        light.HidenSignLeft_Y = lamp({Yellow});
        light.HidenSignLeft_R = lamp({Red});
        return light;
    }
    if (!hasSimultaneousSignals(way)) {
        auto& light = object.add<SignLightAniILBAN>();
        light.Ilban_G = lamp({Green});
        light.Ilban_R_Y = lamp({Red, Yellow});
        light.Ilban_R_Left = lamp({Red, LeftArrow});
        light.Ilban_Y = lamp({Yellow});
        light.Ilban_R = lamp({Red});
        // It begins on green, which it shows until it starts.
        if (way.to.plan.name == kLateCrossing) startLate(object, light, kLateDelay, {light.Ilban_G});
        return light;
    }
    SimultaneousLight& light = arm == 2 ? static_cast<SimultaneousLight&>(object.add<SignLightAniDONGSI1>())
                                        : object.add<SignLightAniDONGSI2>();
    light.Dongsi_Left_G = lamp({LeftArrow, Green});
    light.Ilban_Y = lamp({Yellow});
    light.Ilban_R = lamp({Red});
    if (way.to.plan.name == kLateCrossing) startLate(object, light, kLateDelay, {light.Ilban_R});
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

/// A head drawn by a texture that every head of that kind shares.
WalkSignal& addDrawn(Object& object, const Pose& head, const WalkSignal::Kind& kind, DrawnFaces& faces) {
    auto& drawn = object.add<WalkSignal>(kind);
    drawn.WalkR = addWalkFace(object, head);
    MaterialPtr& shared = faces[&kind];
    if (!shared) shared = walkFaces(object.scene().game().assets());
    drawn.WalkR2 = shared;
    return drawn;
}

WalkSignal& addWalk(Object& object, Scenery& scenery, const Carriageway& way, DrawnFaces& faces) {
    using namespace walk_signals;
    const Junction& junction = way.to;
    const int arm = junction.armOf(way);
    const Site zebra = scenery.at(way.at(way.zebra()));
    std::vector<Pose> heads;
    for (const float turn : {-90, 90}) {
        const Vec3 foot(std::copysign(Carriageway::kZebraWidth / 2, turn), kKerbHeight, way.kerbOffset() + 0.9f);
        heads.push_back(addWalkSignalPost(zebra.at(kZero, turn).at(foot)));
    }
    const bool crossing = junction.plan.kind == JunctionKind::Crossing;
    const bool late = crossing && junction.plan.name == kLateCrossing;
    // Those that start when switched on wait for the crossing's lights; the rest count from the scene's start.
    const auto startWithLights = [&](WalkSignal& signal, std::initializer_list<Ref<Object>> lit) {
        if (late) startLate(object, signal, kLateDelay, lit);
    };
    const float width = 2 * way.kerbOffset();
    const Pose further = zebra.at(kForward * 1.1f).pose();  // where a second group crosses
    Random random = zebra.random();

    bool secondGroup = crossing && arm % 2 == 0;
    if (crossing) {
        if (late && arm == 2) {
            addDrawn(object, heads.back(), SignWalk2, faces);
        } else if (late && arm == 4) {
            addPedestrians(addDrawn(object, heads.back(), SignWalk_New, faces), further, width,
                           Random(random.index(1 << 30)));
            secondGroup = false;
        } else {
            startWithLights(addDrawn(object, heads.back(), drawnKind(arm), faces), {});
        }
        heads.pop_back();
    } else if (arm != junction.stem()) {
        // Its first walk is 20 s and starts 3 s after it is switched on; the lamps' first is 24 s. Switched on a
        // second after them, it shows walk from the start and changes with them from then on.
        auto& drawn = object.add<WalkSignal>(SignWalk_3Way_L2);
        drawn.WalkR = addWalkFace(object, heads.back());
        drawn.WalkR->ownMaterial().textureOffset = {WalkPhase::kWalk, 0};
        startLate(object, drawn, kTeeWalkDelay, {});
        heads.pop_back();
    }
    auto& signal = object.add<WalkSignal>(walkKind(junction, arm));
    signal.HidenSignUp = addWalkLamp(object, heads, true);
    signal.HidenSignDown = addWalkLamp(object, heads, false);
    startWithLights(signal, {signal.HidenSignDown});
    addPedestrians(signal, zebra.pose(), width, random);
    if (secondGroup) {
        // The crossing with the general light's green is the busiest: more people cross it, a step further along.
        auto& more = object.add<WalkSignal>(SignWalk_hiden_1);
        addPedestrians(more, further, width, Random(random.index(1 << 30)));
        startWithLights(more, {});
    }
    return signal;
}

}  // namespace

StreetSignals::StreetSignals(Object& parent, Scenery& scenery, const StreetNetwork& streets) {
    // A shared texture changes with the first of its heads to change, so a crossing that starts late has its own.
    DrawnFaces faces, lateFaces;
    for (const Carriageway& way : streets.carriageways()) {
        if (!way.to.signalled()) continue;
        const int arm = way.to.armOf(way);
        Object& object = parent.addChild(fmt::format("{}.{}", way.to.plan.name, arm));
        ArmSignals& signals = byApproach_[&way];
        signals.light = addLight(object, way, addMasts(scenery, way));
        if (way.to.hasZebra(arm))
            signals.walk = addWalk(object, scenery, way, way.to.plan.name == kLateCrossing ? lateFaces : faces);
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
