#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/scene/component.h"

namespace kb {

/// Handlers to call when something happens: a click, a changed value, the end of a tween. Each handler belongs to a
/// component and goes when that is destroyed; each is its own callback, so a miss in one does not stop the next.
template <class... Args>
class Event {
public:
    /// `handler` is a member of `owner` or any callable; it may take all of the event's arguments or none. Adding the
    /// same handler twice makes it run twice.
    template <std::derived_from<Component> Owner, class Handler>
    void add(Owner& owner, Handler handler) {
        auto call = [&owner, handler]([[maybe_unused]] Args... args) {
            static_cast<void>(owner);  // only a member handler needs it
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
        auto listener = std::make_shared<Listener>(Listener{owner, std::move(call)});
        if constexpr (std::is_member_function_pointer_v<Handler>) listener->member = MemberKey::of(handler);
        listeners_.push_back(std::move(listener));
    }

    /// Every handler of `owner`.
    void remove(const Component& owner) {
        std::erase_if(listeners_, [&](const std::shared_ptr<Listener>& listener) {
            if (listener->owner.get() != &owner) return false;
            listener->removed = true;
            return true;
        });
    }
    /// The last that `owner` added with this member; nothing if there is none.
    template <std::derived_from<Component> Owner, class Member>
    requires std::is_member_function_pointer_v<Member>
    void remove(const Owner& owner, Member member) {
        const MemberKey key = MemberKey::of(member);
        for (auto listener = listeners_.rbegin(); listener != listeners_.rend(); ++listener) {
            if ((*listener)->owner.get() == &owner && (*listener)->member == key) {
                (*listener)->removed = true;
                listeners_.erase(std::next(listener).base());
                return;
            }
        }
    }
    bool empty() const { return listeners_.empty(); }
    std::size_t size() const { return listeners_.size(); }

    /// Calls the handlers in the order they were added. They may add and remove handlers: one added meanwhile waits for
    /// the next raise, and one removed meanwhile is not called.
    void raise(Args... args) const {
        for (const std::shared_ptr<Listener>& listener : std::vector(listeners_)) {
            if (!listener->removed && listener->owner) {
                listener->owner->guarded("event", [&] { listener->call(args...); });
            }
        }
    }

private:
    /// Tells one member function from another, whatever its class.
    struct MemberKey {
        std::type_index type = typeid(void);
        std::array<std::byte, 2 * sizeof(void*)> bytes{};

        template <class Member>
        static MemberKey of(Member member) {
            static_assert(sizeof(Member) <= sizeof(bytes));
            MemberKey key{typeid(Member)};
            std::memcpy(key.bytes.data(), &member, sizeof(Member));
            return key;
        }
        bool operator==(const MemberKey&) const = default;
    };
    struct Listener {
        Ref<Component> owner;
        std::function<void(Args...)> call;
        MemberKey member;  ///< Left as it is for a handler that is no member.
        bool removed = false;
    };
    std::vector<std::shared_ptr<Listener>> listeners_;
};

}  // namespace kb
