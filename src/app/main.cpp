/*
 * Adds every scene through setUpGame, then loads scene 0 inside the guard.
 */
#include "app/set_up.h"
#include "engine/platform/main_loop.h"

int main() {
    return kb::playInWindow(kb::userFile("settings.db"), [](kb::Game& game) {
        kb::setUpGame(game);
        game.guarded("start", [&] { game.scenes().load(0); });
    });
}
