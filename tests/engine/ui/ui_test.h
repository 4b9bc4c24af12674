#pragma once

#include <gmock/gmock.h>

#include "engine/input/input.h"
#include "engine/ui/inspection.h"
#include "engine/ui/widgets.h"
#include "support/game_test.h"

namespace kb {

/// A canvas on which a unit is a pixel, in a paused game: nothing of the interface may depend on scaled time.
class UiTest : public GameTest {
protected:
    using Log = std::vector<std::string>;

    UiTest() { game.clock().timeScale = 0; }

    /// Logs the control's presses, releases and clicks under its name.
    template <class T>
    T& watch(T& control) {
        const std::string name = control.object().name;
        control.onDown.add(control, [this, name] { log.push_back(name + " down"); });
        control.onUp.add(control, [this, name] { log.push_back(name + " up"); });
        control.onClick.add(control, [this, name] { log.push_back(name + " click"); });
        return control;
    }
    Button& button(UiParent parent, const char* name, const Place& place) {
        return watch(addButton(parent, name, place, name));
    }
    Log takeLog() { return std::exchange(log, {}); }

    /// One frame at each point.
    void swipe(const std::vector<Vec2>& points) {
        input.fingerDown(0, points.front());
        for (const Vec2 point : points) {
            input.fingerMove(0, point);
            frames();
        }
        input.fingerUp(0, points.back());
        frames();
    }
    void tap(Vec2 pixel) { swipe({pixel}); }
    void tap(const Control& control) { tap(control.rect().screenPoint()); }

    Input& input = game.input();
    Canvas& canvas = addCanvas(scene(), "Canvas");
    Log log;
};

}  // namespace kb
