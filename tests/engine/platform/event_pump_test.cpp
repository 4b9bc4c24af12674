/*
 * Feeds made-up SDL events through the pump into a game and checks what its input makes of them.
 * The helpers put key, finger and window events into SDL's queue; nothing reaches the input until
 * pumpAndRun empties that queue and lets time pass.
 */
#include "engine/platform/event_pump.h"

#include <SDL.h>

#include "engine/input/input.h"
#include "engine/platform/window.h"
#include "support/game_test.h"

namespace kb {
namespace {

class EventPumpTest : public GameTest {
protected:
    EventPumpTest() { (void)game.window(); }  // which starts SDL's events

    // SDL copies the event into its queue, so the address of a parameter will do.
    void push(SDL_Event event) {
        event.common.timestamp = SDL_GetTicks();
        SDL_PushEvent(&event);
    }
    void key(Uint32 type, SDL_Keycode code, SDL_Scancode place) {
        SDL_Event event{.key = {.type = type, .keysym = {.scancode = place, .sym = code}}};
        push(event);
    }
    void finger(Uint32 type, SDL_FingerID id) {
        push(SDL_Event{.tfinger = {.type = type, .touchId = 77, .fingerId = id, .x = 0.5f, .y = 0.5f}});
    }
    void window(SDL_WindowEventID what) {
        push(SDL_Event{.window = {.type = SDL_WINDOWEVENT, .event = static_cast<Uint8>(what)}});
    }
    /// Hands the events to the game and runs a few frames.
    void pumpAndRun() {
        pump.pump();
        run(0.5f);
    }

    // Members come before the constructor's body, so the pump is made before the fixture asks for
    // the window.
    EventPump pump{game};
    Input& input = game.input();
};

TEST_F(EventPumpTest, AWindowOutOfSightOrFocusLetsGoOfEveryKeyAndFinger) {
    // Four ways to lose the player's attention. They run in one game, so anything left held by one
    // would spoil the next.
    for (const auto& leave : std::vector<std::function<void()>>{
             [&] { window(SDL_WINDOWEVENT_FOCUS_LOST); },
             [&] { window(SDL_WINDOWEVENT_MINIMIZED); },
             [&] { window(SDL_WINDOWEVENT_HIDDEN); },
             [&] { push(SDL_Event{.type = SDL_APP_WILLENTERBACKGROUND}); },
         }) {
        key(SDL_KEYDOWN, SDLK_UP, SDL_SCANCODE_UP);
        finger(SDL_FINGERDOWN, 5);
        pumpAndRun();
        ASSERT_TRUE(input.held(Key::Up));
        ASSERT_EQ(input.touches().count(), 1);

        leave();
        pumpAndRun();
        EXPECT_FALSE(input.held(Key::Up));
        // The axis must come back to rest as well, not just the key that pushed it.
        EXPECT_EQ(input.axis(Axis::Vertical), 0);
        EXPECT_EQ(input.touches().count(), 0);

        // The lifts went unheard; the device gives the lost finger's id to the next one, which must come up too.
        finger(SDL_FINGERDOWN, 5);
        pumpAndRun();
        finger(SDL_FINGERUP, 5);
        pumpAndRun();
        EXPECT_EQ(input.touches().count(), 0);
        EXPECT_FALSE(input.held(Key::MouseLeft));
    }
}

}  // namespace
}  // namespace kb
