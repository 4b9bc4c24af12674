#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string_view>

#include "engine/math/random.h"
#include "engine/physics/physics_settings.h"
#include "engine/render/picture.h"
#include "engine/render/quality.h"
#include "engine/scene/clock.h"
#include "engine/scene/scene_loader.h"

namespace kb {

class Assets;
class Audio;
class Input;
class Links;
class Locale;
class Renderer;
class Speech;
class Store;
class Window;

enum class Display {
    Window,
    Offscreen,  ///< Draws only when asked for a screenshot, and opens no graphics device until then.
};

enum class SoundOutput {
    Device,
    Buffer,  ///< Mixes into memory, for tests and tools.
    None,
};

struct GameOptions {
    Display display = Display::Offscreen;
    SoundOutput sound = SoundOutput::None;
    glm::ivec2 screenSize{1280, 720};
    std::filesystem::path storeFile;  ///< Empty keeps the settings in memory.
    std::uint64_t seed = 1;
};

/// One running game: its clock, devices, settings and scenes. Nothing is global, so the same seed and inputs give the
/// same run, drawn or not, with or without sound.
class Game {
public:
    explicit Game(const GameOptions& options = {});
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;
    ~Game();

    Clock& clock() { return clock_; }
    /// For anything that can change the course of play. Mere decoration keeps a stream of its own.
    Random& random() { return random_; }
    MissRecord& misses() { return misses_; }
    PhysicsSettings& physics() { return physics_; }
    Assets& assets() { return *assets_; }
    Audio& audio() { return *audio_; }
    Speech& speech() { return *speech_; }
    Input& input() { return *input_; }
    Links& links() { return *links_; }
    Locale& locale() { return *locale_; }
    Store& store() { return *store_; }
    SceneLoader& scenes() { return *scenes_; }
    Scene& scene() { return scenes_->active(); }

    /// In pixels.
    glm::ivec2 screenSize() const { return screenSize_; }
    void setScreenSize(glm::ivec2 size) { screenSize_ = size; }

    /// Advances the game by one frame of that many unscaled seconds. It draws nothing.
    void frame(float seconds);

    /// Frames a second, in a window.
    int frameRateCap() const { return frameRateCap_; }
    void setFrameRateCap(int framesPerSecond) { frameRateCap_ = framesPerSecond; }
    /// Whether a window waits for the display before it shows a frame.
    void setVerticalSync(bool wait);
    /// Closes the window at the end of the frame.
    void quit() { quitting_ = true; }
    bool quitting() const { return quitting_; }

    /// Opened on first use if the game is offscreen. Throws DisplayError if it cannot be.
    Window& window();
    /// Draws the scene as it stands and shows it. Offscreen, it returns when the picture is finished.
    void draw();
    Picture screenshot();
    /// Of the last draw or screenshot.
    DrawStats drawStats() const;
    /// Until one is set: High once a graphics processor has been found, otherwise Medium.
    Quality quality() const;
    void setQuality(Quality quality) { quality_ = quality; }

    /// The callback boundary for work that belongs to no component.
    template <class Work>
    void guarded(std::string_view what, Work&& work) {
        try {
            work();
        } catch (const Miss& miss) {
            misses_.add(std::string(what) + ": " + miss.what());
        }
    }

private:
    Renderer& renderer();

    Clock clock_;
    Random random_;
    MissRecord misses_;
    PhysicsSettings physics_;
    glm::ivec2 screenSize_;
    std::optional<Quality> quality_;
    int frameRateCap_ = 60;
    bool quitting_ = false;
    // In the order of their dependence: the scenes use all the rest, and so are the first to go.
    std::unique_ptr<Window> window_;
    std::unique_ptr<Renderer> renderer_;
    std::unique_ptr<Input> input_;
    std::unique_ptr<Store> store_;
    std::unique_ptr<Audio> audio_;
    std::unique_ptr<Speech> speech_;
    std::unique_ptr<Locale> locale_;
    std::unique_ptr<Links> links_;
    std::unique_ptr<Assets> assets_;
    std::unique_ptr<SceneLoader> scenes_;
};

}  // namespace kb
