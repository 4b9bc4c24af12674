#include "app/set_up.h"

#include "common/layers.h"
#include "common/scene_names.h"
#include "common/settings.h"
#include "content/city/test_city.h"
#include "content/course/course.h"
#include "content/open_city/open_city.h"
#include "content/race_track/race_track.h"
#include "content/scenes/menu_scenes.h"
#include "content/scenes/parking.h"
#include "content/scenes/playground.h"
#include "engine/platform/locale.h"

namespace kb {
namespace {

struct SceneRow {
    std::string_view name;
    SceneBuild (*build)(Scene&);  ///< Null holds the position; the mode menu then shows the mode as unavailable.
};

/// The game starts at position 0, and a drive's retry loads positions 4 to 9 by number.
constexpr SceneRow kScenes[] = {
    {scenes::kShowroom, buildShowroom},
    {scenes::kCourseRelay, buildCourseRelay},
    {scenes::kTestCityRelay, buildTestCityRelay},
    {scenes::kPlaygroundRelay, buildPlaygroundRelay},
    {scenes::kParkingRelay, buildParkingRelay},
    {scenes::kCourse, buildCourse},
    {scenes::kTestCity, buildTestCity},
    {scenes::kParking, buildParking},
    {scenes::kPlayground, buildPlayground},
    {scenes::kRaceTrack, buildRaceTrack},
    {scenes::kOpenCityDay, buildOpenCityDay},
    {scenes::kOpenCityNight, buildOpenCityNight},
    {scenes::kRaceTrackRelay, buildRaceTrackRelay},
    {scenes::kOpenCityRelay, buildOpenCityRelay},
    {scenes::kPromo, buildPromo},
};

}  // namespace

void setUpGame(Game& game) {
    game.physics() = gamePhysics();
    game.locale().setLanguage(game.store().get(keys::kLanguageName));
    for (const SceneRow& row : kScenes) game.scenes().add(std::string(row.name), row.build);
}

}  // namespace kb
