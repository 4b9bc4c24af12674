// Where the free-driving world meets its regions: a trigger across each road out, a little short of the region, that
// swaps the city for the region and back; a trigger further in that makes sure the city's side is shown again; and the
// buttons of the wait panels, bound to the boundary that shows them.

#include "car/car_controller.h"
#include "common/layers.h"
#include "common/play_mode.h"
#include "common/settings.h"
#include "content/hud/hud_builders.h"
#include "content/regions/country_road.h"
#include "content/regions/regions.h"
#include "content/world/world_map.h"
#include "drivescene/gear_swich.h"
#include "engine/physics/collider.h"
#include "engine/ui/control.h"
#include "world/zones/region_swap.h"

namespace kb::regions {
namespace {

constexpr float kShort = 30;     // metres before the approach, on the city's side, at which a boundary stands
constexpr float kCityside = 90;  // and the trigger that brings the city's side back
constexpr Vec3 kAcross{2 * kRailOffset + 8, 8, 4};  // the trigger, across the road and along it

/// A trigger across the road to the approach, that far short of it.
Object& addGate(Object& parent, std::string_view name, const world::Approach& approach, float before) {
    const Quat heading = euler(0, approach.heading, 0);
    const Vec3 place = Vec3(approach.place.x, 0, approach.place.y) - heading * kForward * before;
    Object& gate = parent.addChild(name, place, heading).setLayer(Layer::Zone);
    gate.add<BoxCollider>(kAcross, kUp * (kAcross.y / 2)).setTrigger(true);
    return gate;
}

template <class Boundary>
Boundary& addBoundary(Object& parent, std::string_view name, const world::Approach& approach,
                      const world::SiteContext& site) {
    Object& gate = addGate(parent, name, approach, kShort);
    auto& boundary = gate.add<Boundary>();
    boundary.CityOff = site.group;
    boundary.Panel_Person = site.hub.Panel_Person;
    auto& restore = addGate(parent, "CrossOnOff3", approach, kCityside).add<CrossOnOff3>();
    restore.CityOff = site.group;
    return boundary;
}

/// Where the car will stand when the drive starts, on the ground: as it places itself in free driving.
Pose carStart(GearSwich& hub) {
    const CarControleScriptAndroid& car = *hub.imt;
    const Store& store = hub.game().store();
    Ref<Object> start = hub.MainCar;
    if (store.get(keys::kPlayMode) == PlayMode::FreeDriveFromParking) {
        start = car.PositionPark;
    } else if (car.CarFirstPosition.count() > 0) {
        start = car.CarFirstPosition[storedIndex(store, keys::kStartPosition, car.CarFirstPosition.count())];
    }
    const Vec3 ahead = start->forward();
    return {{start->position().x, 0, start->position().z}, euler(0, std::atan2(ahead.x, ahead.z) * 180 / kPi, 0)};
}

/// The first object of that name anywhere in the scene, shown or not: the near sea, for one, waits hidden for the car
/// to reach the beach.
Ref<Object> anyNamed(Scene& scene, std::string_view name) {
    Ref<Object> found;
    scene.root().visit([&](Object& object) {
        if (!found && object.name == name) found = object;
    });
    return found ? found : Ref<Object>::notFound(std::string(name));
}

template <class Owner>
void bind(Object& panel, std::string_view button, Owner& owner, void (Owner::*handler)()) {
    panel.find(button)->get<Control>()->onClick.add(owner, handler);
}

}  // namespace

void addBoundaries(const world::SiteContext& site) {
    addTemplates(site.group.scene().game());
    GearSwich& hub = site.hub;
    hud::addWaitPanels(hub);
    Scene& scene = hub.scene();
    Object& all = scene.add("Boundaries");

    auto& mountain = addBoundary<CrossOnOff2>(all, "CrossOnOff2", world::kMountainApproach, site);
    mountain.sea = anyNamed(scene, "sea");
    mountain.sea2 = anyNamed(scene, "sea2");
    auto& highway = addBoundary<CrossOnOff_CityWay>(all, "CrossOnOff_CityWay", world::kHighwayApproach, site);
    auto& grounds = addBoundary<GinungMapOnOff>(all, "GinungMapOnOff", world::kGroundsApproach, site);

    for (Object* panel : {&*hub.Panel, &*hub.Panel_Person}) {
        bind(*panel, "SummerBtn", mountain, &CrossOnOff2::SummerM);
        bind(*panel, "SummerBtn/WinterBtn", mountain, &CrossOnOff2::WinterM);
        // Both roads back into town show this one; it answers the boundary that showed it.
        bind(*panel, "CityOnBtn", mountain, &CrossOnOff2::CityOn);
        bind(*panel, "CityOnBtn", highway, &CrossOnOff_CityWay::CityOn);
        bind(*panel, "CityHighWayBtn", highway, &CrossOnOff_CityWay::CityHighWay);
        bind(*panel, "GinungOnBtn", grounds, &GinungMapOnOff::GinungOn);
        bind(*panel, "CityOnBtn2", grounds, &GinungMapOnOff::CityOn);
    }

    // The set the car is loaded from, round it where it starts.
    scene.add("CarLoading").setPose(carStart(hub)).add<CarLoading>();
}

void addTemplates(Game& game) {
    game.scenes().addTemplate(std::string(kSummer), [](Object& top) { buildMountain(top, false); });
    game.scenes().addTemplate(std::string(kWinter), [](Object& top) { buildMountain(top, true); });
    game.scenes().addTemplate(std::string(kHighway), buildHighway);
    game.scenes().addTemplate(std::string(kGrounds), buildGrounds);
    game.scenes().addTemplate(std::string(kLoading), buildLoadingSet);
}

}  // namespace kb::regions
