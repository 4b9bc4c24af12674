#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "engine/scene/component.h"

namespace kb {

/// Handlers to call when something happens: a click, a changed value, the end of a tween. Each handler belongs to a
/// component and goes when that is destroyed; each is its own callback, so a miss in one does not stop the next.
template <class... Args>
class Event {
public:
    /// `handler` is a member of `owner` or any callable; it may take all of the event's arguments or none.
    template <std::derived_from<Component> Owner, class Handler>
    void add(Owner& owner, Handler handler) {
        auto call = [&owner, handler]([[maybe_unused]] Args... args) {
            if constexpr (std::is_invocable_v<Handler, Args...>) {
                handler(args...);
            } else if constexpr (std::is_invocable_v<Handler>) {
                handler();
            } else if constexpr (std::is_invocable_v<Handler, Owner&, Args...>) {
                (owner.*handler)(args...);
            } else {
                (owner.*handler)();
            }
        };
        listeners_.push_back({owner, std::move(call)});
    }

    void remove(const Component& owner) {
        std::erase_if(listeners_, [&](const Listener& listener) { return listener.owner.get() == &owner; });
    }
    bool empty() const { return listeners_.empty(); }

    /// Calls the handlers in the order they were added. They may add and remove handlers, which counts from the next
    /// raise on.
    void raise(Args... args) const {
        for (const Listener& listener : std::vector(listeners_)) {
            if (listener.owner) listener.owner->guarded("event", [&] { listener.call(args...); });
        }
    }

private:
    struct Listener {
        Ref<Component> owner;
        std::function<void(Args...)> call;
    };
    std::vector<Listener> listeners_;
};

}  // namespace kb
