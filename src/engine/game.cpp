#include "engine/game.h"

#include "engine/input/input.h"
#include "engine/platform/locale.h"
#include "engine/platform/store.h"
#include "engine/scene/assets.h"

namespace kb {

Game::Game(const GameOptions& options)
    : random_(options.seed),
      screenSize_(options.screenSize),
      input_(std::make_unique<Input>()),
      store_(std::make_unique<Store>(options.storeFile)),
      locale_(std::make_unique<Locale>(assetPath("locale"), misses_)),
      assets_(std::make_unique<Assets>()),
      scenes_(std::make_unique<SceneLoader>(*this)) {}

Game::~Game() {
    scene().end();  // while its components can still reach every service
}

void Game::frame(float seconds) {
    clock_.beginFrame(seconds);
    input_->beginFrame(seconds);
    scene().frame();
    scenes_->advance();
}

}  // namespace kb
