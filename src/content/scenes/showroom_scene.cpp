#include "content/scenes/menu_scenes.h"

namespace kb {

SceneBuild buildShowroom(Scene& scene) {
    scene.add("Canvas");
    co_return;
}

}  // namespace kb
