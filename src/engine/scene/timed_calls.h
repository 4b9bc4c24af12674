#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/clock.h"
#include "engine/scene/component.h"

namespace kb {

/// A scene's pending timed calls.
class TimedCalls {
public:
    explicit TimedCalls(const Clock& clock) : clock_(clock) {}

    /// A period of 0 calls once.
    void add(Component& owner, std::string_view name, float delay, float period, std::function<void()> call);
    void cancel(const Component& owner, std::string_view name);

    /// Makes the calls that are due, earliest first. One that they add waits for the next frame at least.
    void run();

private:
    struct Call {
        Ref<Component> owner;  ///< Let go when it is cancelled, or made and not repeated.
        std::string name;
        double due;
        float period;
        std::shared_ptr<const std::function<void()>> call;  ///< Shared, so that making it copies nothing.
    };

    const Clock& clock_;
    std::vector<Call> calls_;
};

}  // namespace kb
