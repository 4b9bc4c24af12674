// The free-driving city's own zones: the short view among its buildings with its traffic while the car is in town,
// and the children at the school gate while it is near the school.

#include "content/city/city_scenery.h"
#include "content/figures/figure_kit.h"
#include "content/roads/paving.h"
#include "content/world/site_kit.h"
#include "content/world/sites.h"
#include "world/zones/area_zones.h"

namespace kb::world {
namespace {

constexpr float kZoneTop = 60;      // metres: over anything a car is carried on
constexpr float kSchoolReach = 80;  // metres round the school zone, within which the children are seen

/// A child of about eight: a grown man's build at two thirds of its lengths and under three quarters of its widths.
constexpr Build kChild = scaled(Build{}, 0.68f, 0.72f, 0.8f);

constexpr Color kSkin = rgb(0xf3c9a4);
constexpr Color kHair = rgb(0x241c19);

/// Yellow caps and bright jackets, as the first years wear them to be seen.
Outfit childOutfit(int n) {
    constexpr Color kJackets[] = {rgb(0xF2C230), rgb(0x3D8FE0), rgb(0xE8505B), rgb(0x47B36B)};
    return {.top = kJackets[n % 4],
            .trim = rgb(0xF6F3EC),
            .legs = n % 2 == 0 ? rgb(0x2F3B5C) : rgb(0x5A4A3E),
            .shoes = rgb(0xF2F2F0),
            .hands = kSkin,
            .skin = kSkin,
            .hair = kHair,
            .helmet = false,
            .hairStyle = n % 2 == 0 ? Hair::Short : Hair::Long};
}

/// The crossing guard in her green vest.
constexpr Outfit kGuard{.top = rgb(0x2FA84F),
                        .trim = rgb(0xF7E34A),
                        .legs = rgb(0x34363c),
                        .shoes = rgb(0x3A3A3A),
                        .hands = kSkin,
                        .skin = kSkin,
                        .hair = kHair,
                        .helmet = false,
                        .hairStyle = Hair::Long};

Rect around(const Carriageway& way, const Stretch& stretch, float reach) {
    const Vec3 from = way.at(stretch.from).position, to = way.at(stretch.to).position;
    const Vec2 low{std::min(from.x, to.x), std::min(from.z, to.z)};
    const Vec2 high{std::max(from.x, to.x), std::max(from.z, to.z)};
    return {low - reach, high + reach};
}

/// On the pavement before the school, half-way along its zone, facing the road.
void addSchoolChildren(Object& school, const Carriageway& way, const Stretch& zone) {
    const float middle = (zone.from + zone.to) / 2;
    const float kerb = way.kerbOffset() + 1.6f;
    const Quat facingTheRoad = euler(0, -90, 0);
    for (int n = 0; n < 4; ++n) {
        Pose at = way.at(middle - 3 + 1.6f * static_cast<float>(n) + (n > 1 ? 1.2f : 0), kerb + (n % 2) * 0.5f);
        at.position.y += kKerbHeight;
        at.rotation = at.rotation * facingTheRoad;
        addFigure(school, "Child", at, kChild, childOutfit(n));
    }
    Pose guard = way.at(middle + 5, way.kerbOffset() + 0.8f);
    guard.position.y += kKerbHeight;
    guard.rotation = guard.rotation * facingTheRoad;
    addFigure(school, "Guard", guard, {}, kGuard);
}

}  // namespace

void addCityZones(Object& city, const GearSwich& hub, const StreetNetwork& streets, Object& traffic) {
    Object& zones = city.addChild("CityZones");
    // The city's own ground, out to where its roads leave town.
    auto& inTown = addZone<CityCollider>(zones, "CityCollider", city::kGround, kZoneTop);
    inTown.City = traffic;
    inTown.cameras = driveCameras(hub);

    for (const Carriageway& way : streets.carriageways()) {
        if (!way.road.schoolZone) continue;
        const Stretch zone = way.own(*way.road.schoolZone);
        Object& children = city.addChild("School");
        addSchoolChildren(children, way, zone);
        children.setActive(false);
        addZone<SchoolCollider>(zones, "SchoolCollider", around(way, zone, kSchoolReach), kZoneTop).group = children;
    }
}

}  // namespace kb::world
