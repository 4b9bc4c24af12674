#pragma once

#include <functional>
#include <map>
#include <string>
#include <utility>

#include "support/game_test.h"

namespace kb {

/// Writes each callback into a log as "name.callback ", and runs what the test has put under the callback's name.
class Probe : public Component {
public:
    std::map<std::string, std::function<void()>> actions;

    explicit Probe(std::string& log) : log_(log) {}

    void ring() { note("ring"); }
    void knock() { note("knock"); }
    void note(const std::string& callback) {
        log_ += object().name + "." + callback + " ";
        if (actions.contains(callback)) actions[callback]();
    }

private:
    void onCreate() override { note("create"); }
    void onEnable() override { note("enable"); }
    void onStart() override { note("start"); }
    void onDisable() override { note("disable"); }
    void onDestroy() override { note("destroy"); }

    std::string& log_;
};

/// A probe that notes the repeating callbacks too.
class TickingProbe : public Probe {
    using Probe::Probe;
    void onStep() override { note("step"); }
    void onFrame() override { note("frame"); }
    void onAfterFrame() override { note("after"); }
};

struct ProbeLog {
    std::string log;
};

/// The log comes first among the bases, so that it outlives the game's last callbacks.
class ProbeTest : protected ProbeLog, public GameTest {
protected:
    template <class T = Probe>
    T& probe(Object& object) {
        return object.add<T>(log);
    }
    std::string takeLog() { return std::exchange(log, {}); }
};

}  // namespace kb
