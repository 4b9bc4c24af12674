/*
 * Drives a component's life cycle and passes its timed calls, routines and removal on to the
 * scene. settle() compares the flags with the callbacks already made and runs those that are due;
 * setEnabled() and finish() both work through it.
 */
#include "engine/scene/component.h"

#include <fmt/core.h>

#include "engine/game.h"
#include "engine/scene/scene.h"

namespace kb {

Scene& Component::scene() const {
    return object_->scene();
}

Game& Component::game() const {
    return scene().game();
}

float Component::frameTime() const {
    return game().clock().frameTime();
}

// Before onCreate has run, only the flag changes, and a later settle() acts on it.
void Component::setEnabled(bool enabled) {
    enabled_ = enabled;
    if (created_) settle();
}

void Component::destroy() {
    scene().doomedComponents_.emplace_back(this);
}

void Component::schedule(std::string_view name, float delay, float period, std::function<void()> call) {
    scene().timedCalls_.add(*this, name, delay, period, std::move(call));
}

void Component::cancelTimedCall(std::string_view name) {
    scene().timedCalls_.cancel(*this, name);
}

void Component::startRoutine(Routine routine, std::string_view name) {
    if (object_->activeInScene()) scene().routines_.start(*this, name, std::move(routine));
}

void Component::stopRoutines(std::string_view name) {
    scene().routines_.stop(*this, name);
}

void Component::recordMiss(std::string_view callback, std::string_view what) const {
    game().misses().add(
        fmt::format("{} of {} on \"{}\": {}", callback, typeName(typeid(*this)), object_->path(), what));
}

void Component::settle() {
    if (!created_ && !finished_ && object_->activeInScene()) {
        // The flags change before their callbacks run, so a handler that calls setEnabled()
        // re-enters settle() without being called twice. If onCreate disables the component,
        // onEnable does not follow.
        created_ = true;
        guarded("onCreate", [this] { onCreate(); });
    }
    const bool shouldRun = created_ && !finished_ && enabled_ && object_->activeInScene();
    if (running_ == shouldRun) return;
    running_ = shouldRun;
    if (running_) {
        if (!started_) scene().unstarted_.emplace_back(this);
        guarded("onEnable", [this] { onEnable(); });
    } else {
        guarded("onDisable", [this] { onDisable(); });
    }
}

void Component::finish() {
    // Setting finished_ first makes a second call do nothing and lets settle() only disable, so
    // onDisable comes before onDestroy.
    if (std::exchange(finished_, true)) return;
    settle();
    if (created_) guarded("onDestroy", [this] { onDestroy(); });
}

}  // namespace kb
