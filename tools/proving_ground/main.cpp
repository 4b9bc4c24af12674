// Opens the proving ground in a window, for trying the engine by hand.

#include "app/set_up.h"
#include "engine/platform/main_loop.h"
#include "harness/test_scenes.h"

int main() {
    return kb::playInWindow({}, [](kb::Game& game) {
        kb::setUpGame(game);
        kb::addTestScenes(game);
        game.scenes().load(kb::kProvingGround);
    });
}
