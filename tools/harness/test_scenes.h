#pragma once

#include "engine/game.h"

namespace kb {

inline constexpr std::string_view kProvingGround = "ProvingGround";
inline constexpr std::string_view kTestField = "TestField";
inline constexpr std::string_view kSkidSound = "SkidSound";  ///< A template: one short screech.
inline constexpr std::string_view kDamageYard = "DamageYard";
inline constexpr std::string_view kRegionYard = "RegionYard";
/// Each region alone, with the car just inside it.
inline constexpr std::string_view kSummerRegion = "SummerRegion";
inline constexpr std::string_view kWinterRegion = "WinterRegion";
inline constexpr std::string_view kHighwayRegion = "HighwayRegion";
inline constexpr std::string_view kGroundsRegion = "GroundsRegion";
inline constexpr std::string_view kSeasideYard = "SeasideYard";
inline constexpr float kSeasideStub = 160;  ///< Metres of road that lead to the seaside's approach in its yard.
inline constexpr std::string_view kRailwayYard = "RailwayYard";
inline constexpr std::string_view kServicesYard = "ServicesYard";
inline constexpr std::string_view kAirportYard = "AirportYard";
inline constexpr std::string_view kRiverYard = "RiverYard";
inline constexpr std::string_view kGuiYard = "GuiYard";

inline constexpr Vec3 kTestSlopeFoot{-12, 0, 30};  ///< In the test field; it climbs northwards for 40 m.
inline constexpr float kTestSlope = 0.125f;
inline constexpr float kDamageWall =
    200;  ///< How far north of the car in the damage yard a wall stands across its way.

/// Appends the scenes that only tests and tools use.
void addTestScenes(Game& game);

/// A street with a ramp, a kerb and a wall, a car with a mirror, and one of each kind of control.
SceneBuild buildProvingGround(Scene& scene);
/// The real car and HUD at the origin, heading north, with 5 km of level ground ahead and 500 m every other way.
SceneBuild buildTestField(Scene& scene);
/// The real car and HUD heading north at a wall, with another along its right, 6 m off, for the last 100 m.
SceneBuild buildDamageYard(Scene& scene);
/// The real car and HUD with the region boundaries, and a road up to each region's approach (to the mountain, the
/// highway and the course grounds: start positions 0, 1 and 2 in free driving), beside a few blocks that stand for the
/// city.
SceneBuild buildRegionYard(Scene& scene);
/// The real car and HUD just inside a region, with nothing else.
SceneBuild buildRegionAlone(Scene& scene, std::string_view region);
/// The seaside on flat ground, the real car and HUD on the road that leads to it, heading for its gate.
SceneBuild buildSeasideYard(Scene& scene);
/// The railway and the services on level ground with their roads, the car on the road to the level crossing from the
/// north, or on the road into the services.
SceneBuild buildRailwayYard(Scene& scene);
SceneBuild buildServicesYard(Scene& scene);
/// The airport on grass, with the outer roads' last stretches to its approaches; the car comes in from the city's side.
SceneBuild buildAirportYard(Scene& scene);
/// The river, with grass south of it and the outer roads' last stretches; the car comes up from the south.
SceneBuild buildRiverYard(Scene& scene);
/// The immediate-mode interface on a plain background: the default skin's preview, and the touch wheel over it.
SceneBuild buildGuiYard(Scene& scene);

}  // namespace kb
