/*
 * Sets up the navigator of a city drive from the street network. The map and the navigator share
 * one object, while the helper sits on another with the destinations below it. A destination's
 * number is its position in cityPlaces(), and it ties together the helper's target, the arrival
 * zone and the menu's tile. The markers and colliders are placed through the map's own conversion
 * from world positions, so the map's settings are filled in before them.
 */
#include "content/navigation/navigation.h"

#include "car/car_controller.h"
#include "common/layers.h"
#include "common/play_mode.h"
#include "common/settings.h"
#include "content/navigation/map_screen.h"
#include "content/navigation/markers.h"
#include "content/sounds/effects.h"
#include "drivescene/navigation/map_icons.h"
#include "engine/game.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/assets.h"

namespace kb {
namespace {

constexpr float kZoneLength = 16;

/// A map pin that hangs over the kerb, above any bus, on a thread of light.
MeshPtr pinMesh() {
    constexpr float kTip = 5, kHead = 8, kRadius = 1.3f;
    Outline profile{{0, kTip}};
    // Five steps of 23 degrees lead from -25 to exactly 90, where the radius shrinks to nothing
    // and closes the top. Another step must also divide 115, or the head stays open.
    for (float angle = -25; angle <= 90; angle += 23) {
        profile.emplace_back(kRadius * std::cos(radians(angle)), kHead + kRadius * std::sin(radians(angle)));
    }
    MeshBuilder pin;
    pin.revolve(profile, 16);
    pin.slot(1).cylinder(kZero, kUp * (kTip + 0.2f), 0.05f, 5);
    // The band is 2% wider than the head, or it would vanish inside it.
    pin.slot(2).revolve({{kRadius * 1.02f, kHead - 0.2f}, {kRadius * 1.02f, kHead + 0.2f}}, 16);
    return pin.build();
}

void addDestinations(DemoHelper& helper, const StreetNetwork& streets) {
    // In the road test only destination 0 is active; in any other mode all but that one are.
    const bool roadTest = helper.game().store().get(keys::kPlayMode) == PlayMode::RoadTest;
    const MeshPtr pin = pinMesh();
    // The order matches the mesh's slots: head, thread, band.
    const std::vector<MaterialPtr> materials{materials::emissive(DemoHelper::kNotChosen, rgb(0x202020)),
                                             materials::blended(kWhite.withAlpha(0.5f)), materials::unlit()};
    for (const CityPlace& place : cityPlaces()) {
        // Taken before the target is added, so it equals the target's index in the list.
        const int number = helper.targets.count();
        const Carriageway& way = place.way(streets);
        const float kerb = way.kerbOffset();
        const Pose pose = way.at(place.along(streets), kerb);
        Object& target = helper.object().addChild(place.name, pose.position, pose.rotation);
        auto& renderer = target.add<MeshRenderer>(pin, materials);
        renderer.mergeable = renderer.castsShadows = false;
        helper.targets.push_back(target);
        // The road test has no destination but its end, which free driving lacks.
        target.setActive(roadTest == (number == 0));

        auto& icon = target.add<ObjectToDrawOnMap>();
        icon.mapId = place.name;
        icon.icon = mapPictogram(target, place.pictogram);

        // From the centre line to the far side of any lay-by.
        Object& zone = target.addChild("Arrival").setLayer(Layer::Zone);
        // Measured from the kerb, the box runs from 1 - kerb to kLaneWidth: from 1 m right of the
        // centre line to a lane's width beyond the kerb. Along the road it reaches 8 m either way
        // from the pin.
        zone.add<BoxCollider>(Vec3(kerb + kLaneWidth - 1, 6, kZoneLength), Vec3((kLaneWidth - kerb + 1) / 2, 2, 0))
            .setTrigger(true);
        auto& arrival = zone.add<OffNavi2>();
        arrival.Nonavi = number;
        arrival.demoHelper = helper;
    }
}

}  // namespace

Navigator& addNavigator(GearSwich& hub, const StreetNetwork& streets) {
    Scene& scene = hub.scene();
    Object& object = scene.add("Navigator");
    auto& map = object.add<Map>();
    auto& navigator = object.add<Navigator>();
    auto& helper = scene.add("Targets").add<DemoHelper>();
    // The hub's imt is dereferenced, so it must be set before this call.
    hub.imt->object().add<NavigatorPlayer>();

    map.levelMapSettings = {kMappedGround.min, kMappedGround.size(), scene.game().assets().art("map/city")};
    map.storage.navigatorZoom = 1;
    map.storage.mapZoomSpeed = 2.5f;
    map.storage.rebuildLineEverySeconds = 0.2f;  // a turn is spoken up to two periods late
    map.storage.showNavigatorKey = Key::M;       // N is the gear lever's
    map.bbic = helper.bbic = sounds::addSource(object, SoundEffect::ButtonClick);

    navigator.Freeju_Points = {addMarkers(map, streets)};
    navigator.JuTest1_Points = {addMarkers(map, TestRoute(streets))};
    addMapColliders(map, streets);
    addDestinations(helper, streets);
    addMapScreen(hub, map, navigator, helper);
    return navigator;
}

}  // namespace kb
