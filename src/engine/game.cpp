/*
 * Owns the services of one game and runs them a frame at a time. Advancing the game and drawing it
 * are separate: frame never touches the renderer, while draw and screenshot create it, and an
 * offscreen window, on first need.
 */
#include "engine/game.h"

#include "engine/audio/audio.h"
#include "engine/audio/speech.h"
#include "engine/input/input.h"
#include "engine/platform/links.h"
#include "engine/platform/locale.h"
#include "engine/platform/store.h"
#include "engine/platform/window.h"
#include "engine/render/renderer.h"
#include "engine/scene/assets.h"

namespace kb {

// Members are built in the order of their declaration: speech needs the audio before it, and the
// scene loader, which is handed the whole game, comes last.
Game::Game(const GameOptions& options)
    : random_(options.seed),
      screenSize_(options.screenSize),
      window_(options.display == Display::Window ? Window::open(screenSize_) : nullptr),
      input_(std::make_unique<Input>()),
      store_(std::make_unique<Store>(options.storeFile)),
      audio_(std::make_unique<Audio>(options.sound)),
      speech_(std::make_unique<Speech>(*audio_)),
      locale_(std::make_unique<Locale>(assetPath("locale"), misses_)),
      links_(std::make_unique<Links>(assetPath("links.toml"), options.display == Display::Window)),
      assets_(std::make_unique<Assets>()),
      scenes_(std::make_unique<SceneLoader>(*this)) {}

Game::~Game() {
    scene().end();  // while its components can still reach every service
}

// The clock and input move on first, so the scene sees this frame's state; speech and audio follow
// what the scene did.
void Game::frame(float seconds) {
    clock_.beginFrame(seconds);
    input_->beginFrame(seconds);
    scene().frame();
    speech_->update(seconds);
    audio_->update(seconds);
    scenes_->advance();
}

void Game::setVerticalSync(bool wait) {
    if (window_ && !window_->offscreen()) window_->setVerticalSync(wait);
}

Window& Game::window() {
    if (!window_) window_ = Window::openOffscreen();
    return *window_;
}

Renderer& Game::renderer() {
    if (!renderer_) renderer_ = std::make_unique<Renderer>(window());
    return *renderer_;
}

void Game::draw() {
    // The renderer is obtained before quality() is evaluated, so the first draw already knows what
    // the window it opened can do.
    renderer().draw(scene(), screenSize_, quality());
}

Picture Game::screenshot() {
    return renderer().capture(scene(), screenSize_, quality());
}

DrawStats Game::drawStats() const {
    return renderer_ ? renderer_->stats() : DrawStats{};
}

Quality Game::quality() const {
    // Looks at the window without opening one, so the default may change after the first draw.
    return quality_.value_or(window_ && window_->accelerated() ? Quality::High : Quality::Medium);
}

}  // namespace kb
