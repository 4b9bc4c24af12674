/*
 * Registers the scenes for tests and tools with the game, pairing each name with the function that
 * builds it. The builders are only handed over here, not run. The skid sound goes in as a template
 * rather than a scene, and the four single regions share one builder that is told which region to
 * load.
 */
#include "harness/test_scenes.h"

#include "content/regions/regions.h"
#include "content/sounds/effects.h"
#include "harness/onfoot_yard.h"
#include "harness/rider_yard.h"
#include "harness/walker_yard.h"
#include "world/destroy_timer_script.h"

namespace kb {

void addTestScenes(Game& game) {
    game.scenes().add(std::string(kProvingGround), buildProvingGround);
    game.scenes().add(std::string(kTestField), buildTestField);
    // The source starts by itself when enabled and does not loop, and the timer on the same object
    // is set to 0.4, so a copy needs no further handling.
    game.scenes().addTemplate(std::string(kSkidSound), [](Object& screech) {
        AudioSource& source = sounds::addSource(screech, SoundEffect::Skid);
        source.loop = false;
        source.playOnEnable = true;
        source.spatialBlend = 0.8f;
        screech.add<DestroyTimerScript>().destroyAfter = 0.4f;
    });
    game.scenes().add(std::string(kDamageYard), buildDamageYard);
    game.scenes().add(std::string(kRegionYard), buildRegionYard);
    // Left is the test scene's name, right the region that it loads; the two must not be mixed up.
    const std::pair<std::string_view, std::string_view> regions[] = {{kSummerRegion, regions::kSummer},
                                                                     {kWinterRegion, regions::kWinter},
                                                                     {kHighwayRegion, regions::kHighway},
                                                                     {kGroundsRegion, regions::kGrounds}};
    // The lambda outlives this array, so it captures its own copy of the view; the region constant
    // behind it must last as long as the game.
    for (const auto& [scene, region] : regions)
        game.scenes().add(std::string(scene),
                          [region = region](Scene& into) { return buildRegionAlone(into, region); });
    game.scenes().add(std::string(kSeasideYard), buildSeasideYard);
    game.scenes().add(std::string(kRailwayYard), buildRailwayYard);
    game.scenes().add(std::string(kServicesYard), buildServicesYard);
    game.scenes().add(std::string(kAirportYard), buildAirportYard);
    game.scenes().add(std::string(kRiverYard), buildRiverYard);
    game.scenes().add(std::string(kRiderYard), buildRiderYard);
    game.scenes().add(std::string(kWalkerYard), buildWalkerYard);
    game.scenes().add(std::string(kGuiYard), buildGuiYard);
    game.scenes().add(std::string(kOnFootYard), buildOnFootYard);
}

}  // namespace kb
