#include "engine/scene/timed_calls.h"

#include <algorithm>

namespace kb {

void TimedCalls::add(Component& owner, std::string_view name, float delay, float period, std::function<void()> call) {
    calls_.push_back({owner, std::string(name), clock_.time() + delay, period, std::move(call)});
}

void TimedCalls::cancel(const Component& owner, std::string_view name) {
    std::erase_if(calls_, [&](const Call& call) { return call.owner.get() == &owner && call.name == name; });
}

void TimedCalls::cancelAll(const Component& owner) {
    std::erase_if(calls_, [&](const Call& call) { return call.owner.get() == &owner; });
}

bool TimedCalls::pending(const Component& owner, std::string_view name) const {
    return std::ranges::any_of(calls_,
                               [&](const Call& call) { return call.owner.get() == &owner && call.name == name; });
}

void TimedCalls::run() {
    std::erase_if(calls_, [](const Call& call) { return !call.owner; });
    for (Call& call : calls_) call.eligible = true;

    // A call may add and cancel others or halt the clock, so the next one is looked for afresh each time.
    while (!clock_.paused()) {
        auto next = calls_.end();
        for (auto call = calls_.begin(); call != calls_.end(); ++call) {
            if (call->eligible && call->due <= clock_.time() && (next == calls_.end() || call->due < next->due)) {
                next = call;
            }
        }
        if (next == calls_.end()) return;

        const Call due = *next;
        if (due.period > 0) {
            next->due += due.period;
        } else {
            calls_.erase(next);
        }
        due.owner->guarded(due.name, due.call);
    }
}

}  // namespace kb
