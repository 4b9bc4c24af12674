#include "harness/test_scenes.h"

namespace kb {

void addTestScenes(Game& game) {
    game.scenes().add(std::string(kProvingGround), buildProvingGround);
    game.scenes().add(std::string(kTestField), buildTestField);
}

}  // namespace kb
