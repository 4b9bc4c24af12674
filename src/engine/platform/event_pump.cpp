/*
 * Drains SDL's event queue once per pump() and turns what it finds into calls on the game's Input.
 * handle() sorts the events; mouse buttons and fingers have handlers of their own. Positions leave
 * here in the engine's pixels, with y counted upwards from the bottom. The finger table lives on
 * between pumps, because a finger has to keep its number from touch to release.
 */
#include "engine/platform/event_pump.h"

#include <SDL.h>

#include "engine/input/input.h"
#include "engine/platform/window.h"

namespace kb {
namespace {

// Marks a free slot in fingers_, so that the slots behind it keep their index.
constexpr std::int64_t kNoFinger = INT64_MIN;

/// By what it writes; or, while the keyboard is set to another script, by its place.
std::optional<Key> keyOf(const SDL_Keysym& key) {
    const std::optional<Key> written = keyNamed(SDL_GetKeyName(key.sym));
    return written ? written : keyNamed(SDL_GetScancodeName(key.scancode));
}

}  // namespace

EventPump::EventPump(Game& game) : game_(game) {
    // The engine itself makes a finger of the mouse.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_StopTextInput();  // or a Korean input method would swallow the letter keys

    SDL_InitSubSystem(SDL_INIT_SENSOR);
    // Stops at the first accelerometer that opens; one that fails to open leaves the pointer null
    // and the search goes on.
    for (int index = 0; index < SDL_NumSensors() && !accelerometer_; ++index) {
        if (SDL_SensorGetDeviceType(index) == SDL_SENSOR_ACCEL) accelerometer_ = SDL_SensorOpen(index);
    }
}

EventPump::~EventPump() {
    // The sensor has to be closed before its subsystem shuts down.
    if (accelerometer_) SDL_SensorClose(accelerometer_);
    SDL_QuitSubSystem(SDL_INIT_SENSOR);
}

void EventPump::pump() {
    for (SDL_Event event; SDL_PollEvent(&event);) handle(event);
    // A size of 0 by 0 becomes 1 by 1, so that nobody divides by an empty screen.
    game_.setScreenSize(glm::max(game_.window().size(), 1));
}

void EventPump::handle(const SDL_Event& event) {
    Input& input = game_.input();
    switch (event.type) {
        case SDL_QUIT: game_.quit(); break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST || event.window.event == SDL_WINDOWEVENT_MINIMIZED ||
                event.window.event == SDL_WINDOWEVENT_HIDDEN) {
                letGoOfEverything();
            }
            break;
        case SDL_APP_WILLENTERBACKGROUND: letGoOfEverything(); break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // The repeats that the system sends while a key is held are dropped, so a held key
            // goes down just once.
            if (const std::optional<Key> key = keyOf(event.key.keysym); key && !event.key.repeat) {
                event.type == SDL_KEYDOWN ? input.keyDown(*key) : input.keyUp(*key);
            }
            break;
        case SDL_MOUSEMOTION: input.mouseMove(pixel(event.motion.x, event.motion.y)); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: handleMouseButton(event); break;
        case SDL_MOUSEWHEEL: input.mouseWheel(event.wheel.preciseY); break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: handleFinger(event); break;
        case SDL_SENSORUPDATE:  // SDL gives the force that holds the device up; the game wants the pull of gravity
            // A reading of 9.80665 on an axis becomes -1: the tilt is in multiples of standard
            // gravity.
            input.setTilt(-Vec3(event.sensor.data[0], event.sensor.data[1], event.sensor.data[2]) /
                          SDL_STANDARD_GRAVITY);
            break;
        default: break;
    }
}

void EventPump::letGoOfEverything() {
    game_.input().releaseAll();
    // The device will not tell of these fingers going up, and may give their ids to new ones.
    fingers_.clear();
}

void EventPump::handleMouseButton(const SDL_Event& event) {
    const Uint8 button = event.button.button;
    // SDL numbers left, middle and right 1 to 3; the extra side buttons come after them and are
    // ignored.
    if (button > SDL_BUTTON_RIGHT) return;
    const Key key = button == SDL_BUTTON_LEFT    ? Key::MouseLeft
                    : button == SDL_BUTTON_RIGHT ? Key::MouseRight
                                                 : Key::MouseMiddle;
    Input& input = game_.input();
    // The pointer moves first, so that the press or release happens where the button event says
    // and not at the last motion.
    input.mouseMove(pixel(event.button.x, event.button.y));
    event.type == SDL_MOUSEBUTTONDOWN ? input.keyDown(key) : input.keyUp(key);
}

void EventPump::handleFinger(const SDL_Event& event) {
    const SDL_TouchDeviceType device = SDL_GetTouchDeviceType(event.tfinger.touchId);
    if (device == SDL_TOUCH_DEVICE_INDIRECT_ABSOLUTE || device == SDL_TOUCH_DEVICE_INDIRECT_RELATIVE)
        return;  // a touch pad is a mouse
    Input& input = game_.input();
    input.setHasTouchScreen(true);

    const bool down = event.type == SDL_FINGERDOWN;
    // A new finger takes the first free slot, any other event looks for its own. If fingers 7 and
    // 9 hold slots 0 and 1 and 7 lifts, finger 12 gets slot 0 while 9 stays at 1.
    auto slot = std::ranges::find(fingers_, down ? kNoFinger : event.tfinger.fingerId);
    if (slot == fingers_.end()) {
        // A motion or release of a finger that is not in the table, as after letGoOfEverything(),
        // has no press to belong to.
        if (!down) return;
        // Growing the vector may move it, so the old iterator must not be used again.
        slot = fingers_.emplace(slot);
    }
    *slot = event.type == SDL_FINGERUP ? kNoFinger : event.tfinger.fingerId;

    const int id = static_cast<int>(slot - fingers_.begin());
    // SDL gives shares of the window from the top left. On a screen of 800 by 600, (0.25, 0.25)
    // becomes (200, 450).
    const Vec2 position = Vec2(event.tfinger.x, 1 - event.tfinger.y) * Vec2(game_.screenSize());
    if (down) {
        input.fingerDown(id, position);
    } else if (event.type == SDL_FINGERMOTION) {
        input.fingerMove(id, position);
    } else {
        input.fingerUp(id, position);
    }
}

Vec2 EventPump::pixel(int x, int y) const {
    // Aims at the middle of the pixel: at a height of 600 the top row, y = 0, becomes 599.5 and
    // the bottom row, 599, becomes 0.5.
    return {x + 0.5f, game_.screenSize().y - y - 0.5f};
}

}  // namespace kb
