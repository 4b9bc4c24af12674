/*
 * Plays the game at random from a seed and throws a RandomPlayFault, with the last inputs, at the
 * first thing found wrong. play() loops over choosing an input, running a frame, looking now and
 * then for a way back to the menu, and returning to the run's scene after too long elsewhere.
 * Nearly all frames go through frame(), which moves held fingers and keys, tells the watchdog,
 * runs the game and checks it. The watchdog is a second thread that ends the program if frames
 * stop; it shares the list of inputs with the player under a lock.
 */
#include "harness/random_player.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <span>
#include <thread>

#include <fmt/core.h>

#include "common/car_index.h"
#include "common/play_mode.h"
#include "common/scene_names.h"
#include "common/settings.h"
#include "engine/physics/rigid_body.h"
#include "engine/ui/inspection.h"

namespace kb {
namespace {

constexpr int kFramesPerSecond = 30;
constexpr int kFingers = 3;
constexpr std::size_t kInputsKept = 24;
/// Out of the run's own scene for this long, the player chooses it again.
constexpr float kAwayLimit = 30;
/// Presses of Escape, a second apart, in which the way home must show.
constexpr int kEscapes = 3;

/// The keys of the game's table and those on foot.
constexpr Key kGameKeys[] = {
    Key::Left,   Key::Right,  Key::Up,        Key::Down,   Key::B,      Key::K,      Key::P,      Key::R,
    Key::N,      Key::D,      Key::Space,     Key::C,      Key::Digit0, Key::Digit1, Key::Digit2, Key::Digit3,
    Key::Digit4, Key::Digit5, Key::Digit6,    Key::Comma,  Key::Period, Key::H,      Key::L,      Key::Semicolon,
    Key::W,      Key::T,      Key::V,         Key::M,      Key::O,      Key::F,      Key::J,      Key::X,
    Key::G,      Key::E,      Key::LeftShift, Key::Return, Key::Escape, Key::Q,      Key::Tab,    Key::Backquote,
};

/// The controls that lead back to the menu: the pause menus', the result panels' and the course's section choice's.
constexpr std::string_view kHomeButtons[] = {"HOMEButton", "ButtonCh3", "Showroom"};
/// The controls that end the game, which this player leaves alone, as they would end the run.
constexpr std::string_view kQuitButtons[] = {"EXITButton", "Quit"};

// "Hud/Panel/Quit" gives "Quit"; a path without a slash comes back whole.
std::string_view lastName(std::string_view path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

bool isOneOf(std::string_view name, std::span<const std::string_view> names) {
    return std::ranges::find(names, name) != names.end();
}

bool finite(Vec3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

bool finite(Quat q) {
    return std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) && std::isfinite(q.w);
}

}  // namespace

/// Ends the program if a frame does not come back: a hang cannot be caught from the thread that hangs.
class RandomPlayer::Watchdog {
public:
    // The thread starts in the last initialiser and uses the other members at once, so thread_ has
    // to stay the last one declared.
    explicit Watchdog(std::function<std::string()> report) : report_(std::move(report)), thread_([this] { watch(); }) {}
    // The thread sees the flag when it next wakes, so this can wait for about 200 ms.
    ~Watchdog() {
        stopping_ = true;
        thread_.join();
    }
    // Called from the playing thread while the other one reads, hence an atomic count of clock
    // ticks in place of a time point.
    void beat() { lastBeat_ = std::chrono::steady_clock::now().time_since_epoch().count(); }
    std::mutex& lock() { return lock_; }

private:
    void watch() {
        // Without this first beat, the initial 0 could pass for a frame begun long ago.
        beat();
        while (!stopping_) {
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
            const auto since = std::chrono::steady_clock::now() -
                               std::chrono::steady_clock::time_point(std::chrono::steady_clock::duration(lastBeat_));
            // Twice the limit in check(), so a slow second that does end is reported there as a
            // fault, and only a frame that stays away ends the program.
            if (since > 2 * RandomPlayer::kHang) {
                // Keeps note() from changing the list of inputs while the report reads it.
                const std::lock_guard hold(lock_);
                std::fprintf(stderr, "hung in a frame: %s\n", report_().c_str());
                std::abort();
            }
        }
    }

    std::function<std::string()> report_;
    std::atomic<std::chrono::steady_clock::rep> lastBeat_{0};
    std::atomic<bool> stopping_{false};
    std::mutex lock_;
    std::thread thread_;
};

// The watchdog runs from here on, so setting up the game counts as well, and a long gap before
// play() would look like a hang. It may ask for a report before there is a game, which is why
// report() tests play_.
RandomPlayer::RandomPlayer(const RandomRun& run)
    : run_(run), watchdog_(std::make_unique<Watchdog>([this] { return report(); })), random_(run.seed) {
    start();
}

// Defined here, where Watchdog is a complete type, as the unique_ptr needs for deleting it.
RandomPlayer::~RandomPlayer() = default;

// Also runs after the game was quit, so it forgets held fingers and keys, of which the new game
// knows nothing, while time_ goes on. The settings come from the seed's lowest bits: seed 5 gives
// Korean (5 % 2 = 1), time attack 0 (2 % 2) and a touch screen (1 % 2).
void RandomPlayer::start() {
    play_ = std::make_unique<Playtest>(GameOptions{.seed = run_.seed}, kFramesPerSecond);
    Store& store = play_->game.store();
    store.set(keys::kLanguageName, std::string(run_.seed % 2 ? "Korean" : "English"));
    store.set(keys::kTimeAttack, static_cast<int>(run_.seed / 2 % 2));
    if (run_.car == Car::Sian) keys::kSianHover.collect(store);
    if (run_.car == Car::Mclaren) keys::kMclarenHover.collect(store);
    play_->game.input().setHasTouchScreen(run_.seed / 4 % 2);
    fingers_.assign(kFingers, {});
    for (int id = 0; id < kFingers; ++id) fingers_[id].finger.id = id;
    heldKeys_.clear();
    enter();
}

void RandomPlayer::enter() {
    Store& store = play_->game.store();
    // Stored again on each entry, since random play in the menu may have changed them, and before
    // the load, so that the scene finds them as it is built.
    store.set(keys::kCar, run_.car);
    store.set(keys::kPlayMode, run_.mode);
    play_->load(run_.scene);
    awaySince_ = -1;
}

void RandomPlayer::play(float seconds) {
    const float end = time_ + seconds;
    nextHomeCheck_ = time_ + uniform(20, 120);
    // Restarted here so that real time spent between two calls does not count as a slow second.
    secondBegan_ = std::chrono::steady_clock::now();
    while (time_ < end) {
        if (time_ >= nextAction_) {
            act();
            nextAction_ = time_ + uniform(0.15f, 0.9f);
        }
        frame();
        // Only whether a way exists matters here: findWayHome() throws if there is none. It may
        // lift all fingers and press Escape as it looks.
        if (time_ >= nextHomeCheck_) {
            (void)findWayHome();
            nextHomeCheck_ = time_ + uniform(20, 120);
        }
        comeBack();
    }
}

// Fingers move before the game runs, so the frame sees them. After a quit, start() replaces the
// whole game, so a reference to the game, its input or its controls must not be kept across this
// call.
void RandomPlayer::frame() {
    moveFingers();
    watchdog_->beat();
    play_->frame();
    time_ += play_->frameTime();
    check();
    if (play_->game.quitting()) {
        note("the game was quit; starting it again");
        start();
    }
}

// Out of 100 actions, about 50 touch a control, 15 touch anywhere, 27 hold a key of the game's, 5
// hold any key and 3 tilt. A touch with all fingers down is dropped.
void RandomPlayer::act() {
    const float roll = uniform(0, 1);
    if (roll < 0.92f && roll >= 0.65f) return holdKey(kGameKeys[random_() % std::size(kGameKeys)]);
    // Yields 1 to kKeyCount - 1, leaving out the key numbered 0.
    if (roll >= 0.92f && roll < 0.97f) return holdKey(static_cast<Key>(1 + random_() % (kKeyCount - 1)));
    if (roll >= 0.97f) {
        const Vec3 tilt(uniform(-1, 1), uniform(-1, 1), -1);
        play_->game.input().setTilt(tilt);
        return note(fmt::format("tilt {:.2f} {:.2f}", tilt.x, tilt.y));
    }
    const auto free = std::ranges::find_if(fingers_, [](const HeldFinger& held) { return !held.finger.at; });
    if (free == fingers_.end()) return;
    roll < 0.5f ? touchControl(*free) : touchAnywhere(*free);
}

void RandomPlayer::touchControl(HeldFinger& held) {
    std::vector<PressableControl> controls = pressableControls(play_->game.scene());
    std::erase_if(controls,
                  [](const PressableControl& control) { return isOneOf(lastName(control.path), kQuitButtons); });
    if (controls.empty()) return touchAnywhere(held);
    const PressableControl& control = controls[random_() % controls.size()];
    const Rect& rect = control.rect;
    held.from = {uniform(rect.min.x, rect.max.x), uniform(rect.min.y, rect.max.y)};
    held.to = held.from;
    // Three touches in ten become drags of up to 150 pixels along each axis, which may end off the
    // control.
    if (chance(0.3f)) held.to += Vec2(uniform(-150, 150), uniform(-150, 150));
    held.downAt = time_;
    held.liftAt = time_ + holdTime();
    note(fmt::format("finger {} on {} at {:.0f} {:.0f} for {:.2f} s to {:.0f} {:.0f}", held.finger.id, control.path,
                     held.from.x, held.from.y, held.liftAt - time_, held.to.x, held.to.y));
    // The finger goes down now; moveFingers() drags it and lifts it when its time is up.
    held.finger.place(play_->game.input(), held.from);
}

void RandomPlayer::touchAnywhere(HeldFinger& held) {
    const Vec2 screen(play_->game.screenSize());
    held.from = {uniform(0, screen.x), uniform(0, screen.y)};
    // Six in ten are drags to another random place. Such a touch can land on a quit button as
    // well, which frame() copes with.
    held.to = chance(0.6f) ? Vec2(uniform(0, screen.x), uniform(0, screen.y)) : held.from;
    held.downAt = time_;
    held.liftAt = time_ + holdTime();
    note(fmt::format("finger {} at {:.0f} {:.0f} for {:.2f} s to {:.0f} {:.0f}", held.finger.id, held.from.x,
                     held.from.y, held.liftAt - time_, held.to.x, held.to.y));
    held.finger.place(play_->game.input(), held.from);
}

void RandomPlayer::holdKey(Key key) {
    // A key that is already down keeps its first release time and is not pressed twice.
    if (heldKeys_.contains(key)) return;
    const float hold = holdTime();
    heldKeys_[key] = time_ + hold;
    note(fmt::format("key {} for {:.2f} s", keyLabel(key), hold));
    play_->game.input().keyDown(key);
}

void RandomPlayer::moveFingers() {
    Input& input = play_->game.input();
    for (HeldFinger& held : fingers_) {
        if (!held.finger.at) continue;
        if (time_ >= held.liftAt) {
            held.finger.place(input, std::nullopt);
            continue;
        }
        // The share of the hold that has passed: down at 10 s and up at 12 s, the finger is a
        // quarter of the way at 10.5 s. The lower bound keeps the divisor from being 0.
        const float along = (time_ - held.downAt) / std::max(held.liftAt - held.downAt, 1e-3f);
        held.finger.place(input, glm::mix(held.from, held.to, along));
    }
    for (auto key = heldKeys_.begin(); key != heldKeys_.end();) {
        if (time_ < key->second) {
            ++key;
            continue;
        }
        input.keyUp(key->first);
        // Erasing returns the next entry, so the loop steps forward itself only for keys that stay
        // down.
        key = heldKeys_.erase(key);
    }
}

void RandomPlayer::letGo() {
    Input& input = play_->game.input();
    for (HeldFinger& held : fingers_) held.finger.place(input, std::nullopt);
    for (const auto& [key, until] : heldKeys_) input.keyUp(key);
    // Cleared before the frames below, or moveFingers() would release the same keys again. The
    // frames let the game take in the releases.
    heldKeys_.clear();
    for (int count = 0; count < 2; ++count) frame();
}

void RandomPlayer::comeBack() {
    if (play_->game.scene().name() == run_.scene) {
        awaySince_ = -1;
        return;
    }
    // Notes only the first moment away; each frame back in the run's scene resets it, so separate
    // short trips do not add up.
    if (awaySince_ < 0) awaySince_ = time_;
    if (time_ - awaySince_ < kAwayLimit) return;
    // By the menu, as a player would come back, and never with the game halted by a pause.
    note(fmt::format("back to {} from {}", run_.scene, play_->game.scene().name()));
    goHome();
    enter();
}

// Returns an empty string when the menu is already on, otherwise the path of a control that leads
// there. With neither in sight it presses Escape up to three times, with a second of frames after
// each, and then fails.
std::string RandomPlayer::findWayHome() {
    const auto shownWay = [&]() -> std::optional<std::string> {
        if (play_->game.scene().name() == scenes::kShowroom) return "";
        for (const PressableControl& control : pressableControls(play_->game.scene())) {
            if (isOneOf(lastName(control.path), kHomeButtons)) return control.path;
        }
        return std::nullopt;
    };
    // Looked for first without touching anything, so random play goes on undisturbed when a way is
    // in view.
    if (std::optional<std::string> way = shownWay()) return *way;
    letGo();
    // A panel that was still coming in may go again at the press, and a fade may cover everything for a moment.
    for (int attempt = 0; attempt < kEscapes; ++attempt) {
        note("looks for a way home by Escape");
        play_->game.input().keyDown(Key::Escape);
        frame();
        play_->game.input().keyUp(Key::Escape);
        for (int count = 0; count < kFramesPerSecond; ++count) frame();
        if (std::optional<std::string> way = shownWay()) return *way;
    }
    fail(fmt::format("no way home on the screen, nor after Escape pressed {} times; {}", kEscapes, screen()));
    // Not reached, as fail() throws.
    return {};
}

void RandomPlayer::goHome() {
    std::string way;
    // A window over part of the button, such as the open map, takes a tap in the middle; Escape puts it away.
    for (int attempt = 0; attempt < kEscapes; ++attempt) {
        way = findWayHome();
        if (way.empty()) return;
        note("goes home by " + way);
        play_->tap(way);
        // The tap runs its two frames through the Playtest and not through frame(), so the time
        // and the check are made up for here.
        time_ += 2 * play_->frameTime();
        check();
        // Allows five simulated seconds, 150 frames, for the menu to come up.
        for (int count = 0; count < 5 * kFramesPerSecond; ++count) {
            if (play_->game.scene().name() == scenes::kShowroom) return;
            frame();
        }
        note("is still not home; presses Escape");
        play_->game.input().keyDown(Key::Escape);
        frame();
        play_->game.input().keyUp(Key::Escape);
        for (int count = 0; count < kFramesPerSecond; ++count) frame();
    }
    fail(fmt::format("{} did not lead to the menu; {}", way, screen()));
}

std::string RandomPlayer::screen() {
    std::string shown;
    for (const PressableControl& control : pressableControls(play_->game.scene())) shown += " " + control.path;
    // A time scale of 0 in the message tells that the game stood paused.
    return fmt::format("time goes at {}, and these can be pressed:{}", play_->game.clock().timeScale, shown);
}

void RandomPlayer::check() {
    Game& game = play_->game;
    if (!game.misses().entries().empty()) fail("a miss: " + game.misses().entries().front());
    // Searched afresh in each frame, as bodies come and go with the scenes. One bad number in a
    // body's pose or motion is enough to fail.
    for (RigidBody* body : game.scene().root().getAllBelow<RigidBody>()) {
        if (!finite(body->position()) || !finite(body->rotation()) || !finite(body->velocity()) ||
            !finite(body->angularVelocity())) {
            fail(fmt::format("the body of {} is not where a number can say", body->object().path()));
        }
    }
    secondTime_ += play_->frameTime();
    if (secondTime_ < 1) return;
    const auto now = std::chrono::steady_clock::now();
    // Compares real time with simulated time: about 30 frames make up the second, and together
    // they may take no longer than kHang.
    if (now - secondBegan_ > kHang) fail("a simulated second took too long");
    secondBegan_ = now;
    secondTime_ = 0;
}

void RandomPlayer::fail(const std::string& what) const {
    throw RandomPlayFault(fmt::format("{}\n{}", what, report()));
}

void RandomPlayer::note(std::string input) {
    // The watchdog's thread may be reading the list for its report.
    const std::lock_guard hold(watchdog_->lock());
    lastInputs_.push_back(fmt::format("{:8.2f} {}", time_, input));
    if (lastInputs_.size() > kInputsKept) lastInputs_.pop_front();
}

// Takes no lock itself. The watchdog already holds it when it calls, and locking again would
// deadlock; on the playing thread, the only one that changes the list, none is needed.
std::string RandomPlayer::report() const {
    std::string text = fmt::format("seed {} scene {} mode {} car {}, at {:.2f} s in {}; the last inputs:", run_.seed,
                                   run_.scene, run_.mode, run_.car, time_, play_ ? play_->game.scene().name() : "");
    for (const std::string& input : lastInputs_) text += "\n  " + input;
    return text;
}

// Gives 52 runs: nine places with each of the five vehicles, and seven with the first vehicle
// alone.
std::vector<RandomRun> randomRuns(std::uint64_t seed) {
    struct Where {
        std::string_view scene;
        int mode;
        bool drive;
    };
    constexpr Where kWheres[] = {
        {scenes::kShowroom, PlayMode::Menu, true},
        {scenes::kPromo, PlayMode::Menu, false},
        {scenes::kCourseRelay, PlayMode::CourseTest, false},
        {scenes::kTestCityRelay, PlayMode::RoadTest, false},
        {scenes::kParkingRelay, PlayMode::Parking, false},
        {scenes::kPlaygroundRelay, PlayMode::Playground, false},
        {scenes::kRaceTrackRelay, PlayMode::RaceTrack, false},
        {scenes::kOpenCityRelay, PlayMode::OpenCity, false},
        {scenes::kCourse, PlayMode::CourseTest, true},
        {scenes::kTestCity, PlayMode::RoadTest, true},
        {scenes::kTestCity, PlayMode::FreeDrive, true},
        {scenes::kParking, PlayMode::Parking, true},
        {scenes::kPlayground, PlayMode::Playground, true},
        {scenes::kRaceTrack, PlayMode::RaceTrack, true},
        {scenes::kOpenCityDay, PlayMode::OpenCity, true},
        {scenes::kOpenCityNight, PlayMode::OpenCity, true},
    };
    constexpr int kVehicles[] = {Car::Accent, Car::Bus, Car::Motorbike, Car::Aven, Car::Sian};
    std::vector<RandomRun> runs;
    for (const Where& where : kWheres) {
        for (const int car : kVehicles) {
            // The count of runs so far is added to the seed, so they get consecutive seeds and
            // differ in language, time attack and touch screen too.
            runs.push_back({std::string(where.scene), where.mode, car, seed + runs.size()});
            if (!where.drive) break;
        }
    }
    return runs;
}

}  // namespace kb
