#include "engine/scene/timed_calls.h"

#include <queue>

namespace kb {

void TimedCalls::add(Component& owner, std::string_view name, float delay, float period, std::function<void()> call) {
    calls_.push_back({owner, std::string(name), clock_.time() + delay, period,
                      std::make_shared<const std::function<void()>>(std::move(call))});
}

void TimedCalls::cancel(const Component& owner, std::string_view name) {
    for (Call& call : calls_) {
        if (call.owner.get() == &owner && call.name == name) call.owner = {};
    }
}

void TimedCalls::run() {
    // Calls that are cancelled or made once lose their owner and stay in the list until now, so that positions in it
    // hold while calls are made.
    std::erase_if(calls_, [](const Call& call) { return !call.owner; });
    using Due = std::pair<double, std::size_t>;  // earliest first, then in the order added
    std::priority_queue<Due, std::vector<Due>, std::greater<>> due;
    for (std::size_t index = 0; index < calls_.size(); ++index) {
        if (calls_[index].due <= clock_.time()) due.emplace(calls_[index].due, index);
    }
    // A call may add and cancel others or halt the clock. One that it adds waits for the next frame.
    while (!due.empty() && !clock_.paused()) {
        const auto [when, index] = due.top();
        due.pop();
        Call& next = calls_[index];
        if (!next.owner || next.due != when) continue;
        const Ref<Component> owner = next.owner;
        const std::string name = next.name;
        const std::shared_ptr<const std::function<void()>> call = next.call;
        if (next.period > 0) {
            next.due += next.period;
            if (next.due <= clock_.time()) due.emplace(next.due, index);
        } else {
            next.owner = {};
        }
        owner->guarded(name, *call);
    }
}

}  // namespace kb
