#pragma once

#include <coroutine>
#include <exception>
#include <utility>

namespace kb {

/// A function that hands out a value each time it suspends with `co_yield`. It does not run until first resumed.
template <class Value>
class [[nodiscard]] Coroutine {
public:
    struct promise_type {
        Value value{};
        std::exception_ptr failure;

        Coroutine get_return_object() { return Coroutine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        std::suspend_always yield_value(Value yielded) {
            value = yielded;
            return {};
        }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }
    };

    Coroutine(Coroutine&& other) noexcept : handle_(std::exchange(other.handle_, nullptr)) {}
    Coroutine& operator=(Coroutine&& other) noexcept {
        std::swap(handle_, other.handle_);
        return *this;
    }
    ~Coroutine() {
        if (handle_) handle_.destroy();
    }

    /// Runs to the next `co_yield` or the end. An exception ends the coroutine and comes out here.
    void resume() {
        handle_.resume();
        if (handle_.promise().failure) std::rethrow_exception(handle_.promise().failure);
    }
    bool done() const { return handle_.done(); }
    const Value& value() const { return handle_.promise().value; }

private:
    using Handle = std::coroutine_handle<promise_type>;
    explicit Coroutine(Handle handle) : handle_(handle) {}
    Handle handle_;
};

/// What a routine waits for: `co_yield Wait{0.34f}` for scaled seconds, `co_yield kNextFrame` for one frame.
struct Wait {
    float seconds = 0;
};
inline constexpr Wait kNextFrame{};

using Routine = Coroutine<Wait>;

}  // namespace kb
