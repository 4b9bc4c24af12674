/*
 * Runs coroutines that belong to components, resuming each when its wait is over. Stopping one
 * only empties its owner; run() frees such entries after its loop, so a routine may stop itself or
 * others while it runs.
 */
#include "engine/scene/routines.h"

#include "engine/scene/object.h"

namespace kb {

void Routines::start(Component& owner, std::string_view name, Routine routine) {
    // A list keeps this reference valid even if the routine starts others before it first yields.
    resume(entries_.emplace_back(Entry{owner, std::string(name), std::move(routine)}));
}

void Routines::stop(const Component& owner, std::string_view name) {
    for (Entry& entry : entries_) {
        if (entry.owner.get() == &owner && entry.name == name) entry.owner = nullptr;
    }
}

void Routines::stopInactive() {
    for (Entry& entry : entries_) {
        if (entry.owner && !entry.owner->object().activeInScene()) entry.owner = nullptr;
    }
}

void Routines::run() {
    for (Entry& entry : entries_) {
        // kNextFrame waits 0 seconds and is due at once; lastFrame holds it back until the frame
        // count rises.
        if (entry.owner && entry.lastFrame < clock_.frameCount() && entry.due <= clock_.time()) resume(entry);
    }
    entries_.remove_if([](const Entry& entry) { return !entry.owner; });
}

void Routines::resume(Entry& entry) {
    entry.lastFrame = clock_.frameCount();
    entry.owner->guarded("routine", [&] { entry.routine.resume(); });
    entry.due = clock_.time() + entry.routine.value().seconds;
    if (entry.routine.done()) entry.owner = nullptr;
}

}  // namespace kb
