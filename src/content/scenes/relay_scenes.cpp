#include "content/scenes/menu_scenes.h"
#include "menu/scene_moves.h"

namespace kb {
namespace {

template <class Move>
SceneBuild buildRelay(Scene& scene) {
    scene.add("SceneMove").add<Move>();
    co_return;
}

}  // namespace

SceneBuild buildCourseRelay(Scene& scene) {
    return buildRelay<SceneMove_Gi>(scene);
}
SceneBuild buildTestCityRelay(Scene& scene) {
    return buildRelay<SceneMove_Ju>(scene);
}
SceneBuild buildParkingRelay(Scene& scene) {
    return buildRelay<SceneMove_Pa>(scene);
}
SceneBuild buildPlaygroundRelay(Scene& scene) {
    return buildRelay<SceneMove_Play>(scene);
}
SceneBuild buildRaceTrackRelay(Scene& scene) {
    return buildRelay<SceneMove_Racing>(scene);
}
SceneBuild buildOpenCityRelay(Scene& scene) {
    return buildRelay<SceneMove_Racing>(scene);
}

}  // namespace kb
