#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "engine/scene/coroutine.h"
#include "engine/scene/ref.h"

namespace kb {

class Collider;
class Game;
class Object;
class Scene;
struct Collision;

/// A behaviour attached to an object. Derive from it, override the callbacks that you need, and leave what the scene
/// must wire as public fields.
class Component : public Referable {
public:
    virtual ~Component() = default;

    /// Not yet available in a constructor.
    Object& object() const { return *object_; }
    Scene& scene() const;
    Game& game() const;
    /// Scaled seconds that the running callback covers: the frame, or the physics step.
    float frameTime() const;

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    /// Enabled, on an active object, in a scene that has begun: true from onEnable to onDisable.
    bool running() const { return running_; }
    /// Takes effect at the end of the frame.
    void destroy();

    /// Calls a member once after `delay` scaled seconds. Timed calls go on while their owner is disabled or inactive.
    template <class Owner>
    void callAfter(std::string_view name, float delay, void (Owner::*member)()) {
        repeat(name, delay, 0, member);
    }
    /// Calls a member after `delay` and then every `period`.
    template <class Owner>
    void repeat(std::string_view name, float delay, float period, void (Owner::*member)()) {
        schedule(name, delay, period, [owner = static_cast<Owner*>(this), member] { (owner->*member)(); });
    }
    void cancelTimedCall(std::string_view name);

    /// Runs the routine up to its first wait at once. It stops when the object is deactivated, but not when this
    /// component is disabled; on an inactive object it does not start.
    void startRoutine(Routine routine, std::string_view name = {});
    void stopRoutines(std::string_view name);

    /// The callback boundary: runs `handler`, and if a Miss ends it, records that against this component.
    template <class Handler>
    void guarded(std::string_view callback, Handler&& handler) {
        try {
            handler();
        } catch (const Miss& miss) {
            recordMiss(callback, miss.what());
        }
    }
    /// Records something missing without ending the handler.
    void recordMiss(std::string_view callback, std::string_view what) const;

protected:
    Component() = default;

private:
    friend class Object;
    friend class Scene;
    friend class PhysicsWorld;

    /// The callbacks that come round again and again.
    enum Tick : std::uint8_t { kStep, kFrame, kAfterFrame, kTickCount };

    /// Once, when the object is first active, whether or not the component is enabled.
    virtual void onCreate() {}
    virtual void onEnable() {}
    /// Once, before the first frame or step in which the component is enabled.
    virtual void onStart() {}
    // Reaching one of these three tells the scene that the component has no use for it and need not be called again.
    virtual void onStep() { unusedTicks_ |= 1 << kStep; }
    virtual void onFrame() { unusedTicks_ |= 1 << kFrame; }
    virtual void onAfterFrame() { unusedTicks_ |= 1 << kAfterFrame; }
    virtual void onDisable() {}
    /// Only if onCreate has run.
    virtual void onDestroy() {}

    // These reach both parties, and disabled components too.
    virtual void onTriggerEnter(Collider& /*other*/) {}
    virtual void onTriggerStay(Collider& /*other*/) {}
    virtual void onTriggerExit(Collider& /*other*/) {}
    virtual void onContactEnter(const Collision& /*collision*/) {}
    virtual void onContactStay(const Collision& /*collision*/) {}
    virtual void onContactExit(const Collision& /*collision*/) {}

    void schedule(std::string_view name, float delay, float period, std::function<void()> call);
    /// Creates, enables or disables until the callbacks so far agree with the flags.
    void settle();
    void finish();

    Object* object_ = nullptr;
    std::uint64_t serial_ = 0;  ///< Order of addition to the scene.
    std::uint8_t unusedTicks_ = 0;
    bool enabled_ = true;
    bool created_ = false;
    bool running_ = false;
    bool started_ = false;
    bool finished_ = false;
};

}  // namespace kb
