// The showroom's ways out to the web and to the promotional film.

#include <fmt/core.h>

#include "common/scene_names.h"
#include "common/settings.h"
#include "engine/game.h"
#include "engine/platform/links.h"
#include "menu/demo_manager.h"
#include "menu/languages.h"

namespace kb {
namespace {

// Only the cars listed here get a link; vehicleLink() returns an empty string for the rest.
constexpr int kFilmedCars[] = {Car::Aven,           Car::Ferrari, Car::LaFerrari, Car::Motorbike,
                               Car::VenenoRoadster, Car::G70,     Car::Mclaren};

}  // namespace

// Only the Korean language setting gives each listed car its own address. In any other language
// they all share the one "vehicle" link.
std::string DemoManager::vehicleLink() const {
    if (std::ranges::count(kFilmedCars, index_) == 0) return {};
    if (game().store().get(keys::kLanguageButton) != kKorean.button) return linkInLanguage(game(), "vehicle");
    // The key ends in the car's index, so index 3 looks up "vehicle.korean3". Renumbering the Car
    // values would change which address is found.
    return game().links().address(fmt::format("vehicle.korean{}", index_));
}

void DemoManager::YoutubeGo() {
    ButtonSound->play();
    game().links().open(vehicleLink());
}

void DemoManager::YoutubeGoMain() {
    ButtonSound->play();
    game().links().open(linkInLanguage(game(), "channel"));
}

void DemoManager::goToPromo(int car) {
    // The car's number is stored before the load is requested, so it is already there when the
    // next scene starts.
    game().store().set(keys::kPromoReward, car);
    game().scenes().load(scenes::kPromo);
}

}  // namespace kb
