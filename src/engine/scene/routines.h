#pragma once

#include <list>
#include <string>
#include <string_view>

#include "engine/scene/clock.h"
#include "engine/scene/component.h"

namespace kb {

/// A scene's running routines.
class Routines {
public:
    explicit Routines(const Clock& clock) : clock_(clock) {}

    void start(Component& owner, std::string_view name, Routine routine);
    void stop(const Component& owner, std::string_view name);
    /// Stops those whose object is not active.
    void stopInactive();
    /// Resumes those whose wait is over.
    void run();

private:
    struct Entry {
        Ref<Component> owner;  ///< Empty once stopped. A routine can stop itself, so only run() frees entries.
        std::string name;
        Routine routine;
        double due = 0;
        std::uint64_t lastFrame = 0;
    };

    void resume(Entry& entry);

    const Clock& clock_;
    std::list<Entry> entries_;
};

}  // namespace kb
