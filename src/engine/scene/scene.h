#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/scene/object.h"
#include "engine/scene/routines.h"
#include "engine/scene/timed_calls.h"

namespace kb {

struct Overlay;

/// Engine machinery of which a scene has one, such as its physics world. The scene makes it on first use, from a
/// `Scene&`, and keeps it until all objects are gone. The hooks are in the order of a frame.
class SceneSystem {
public:
    virtual ~SceneSystem() = default;

    /// After the components' onStep.
    virtual void step() {}
    /// Before the components' onFrame.
    virtual void handleInput() {}
    /// After onFrame, timed calls and routines; before onAfterFrame.
    virtual void animate() {}
    /// Only when the game is drawn, so it must change nothing that the game can see.
    virtual void drawOverlay(Overlay& /*overlay*/) {}
};

/// A tree of objects and the life cycle of their components.
class Scene {
public:
    Scene(Game& game, std::string name);
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    ~Scene();

    Game& game() const { return game_; }
    const std::string& name() const { return name_; }
    /// The hidden object whose children are the top of the scene.
    Object& root() const { return *root_; }

    Object& add(std::string_view name, Vec3 position = kZero, Quat rotation = kNoRotation) {
        return root_->addChild(name, position, rotation);
    }
    /// Builds a copy of a template of the game, named "<name>(Clone)", and creates and enables its components.
    Object& instantiate(std::string_view templateName, const Pose& pose = {});

    /// The first active object of that name at any depth; "CarSet/UpCamera" goes on from there.
    Ref<Object> find(std::string_view path) const;
    /// The first component of the type on an active object.
    template <class T>
    Ref<T> find() const {
        for (T* component : root_->getAllBelow<T>()) {
            if (component->object().activeInScene()) return component;
        }
        return Ref<T>::notFound(name_);
    }

    template <std::derived_from<SceneSystem> T>
    T& system() {
        for (const auto& [type, instance] : systems_) {
            if (type == typeid(T)) return static_cast<T&>(*instance);
        }
        auto instance = std::make_unique<T>(*this);
        return static_cast<T&>(*systems_.emplace_back(typeid(T), std::move(instance)).second);
    }

    /// False while the scene or a template is being built: no callback runs until then.
    bool live() const { return live_; }
    /// Ends the building: creates and enables every active component, then starts them in the order they were added.
    void begin();
    /// One frame, with the physics steps that the clock owes.
    void frame();
    /// Lets every system add to the overlay.
    void drawOverlay(Overlay& overlay);
    /// Disables and destroys every component.
    void end();

private:
    friend class Component;
    friend class Object;

    void admit(Component& component);
    void createNewcomers();
    void startNewcomers();
    void tick(Component::Tick tick, std::string_view callback, void (Component::*handler)());
    void runSystems(void (SceneSystem::*hook)());
    void destroyDoomed();

    Game& game_;
    std::string name_;
    std::vector<std::pair<std::type_index, std::unique_ptr<SceneSystem>>> systems_;
    std::unique_ptr<Object> root_;
    TimedCalls timedCalls_;
    Routines routines_;

    std::vector<Ref<Component>> newcomers_;  ///< Added, and not yet looked at.
    std::vector<Ref<Component>> unstarted_;
    std::array<std::vector<Ref<Component>>, Component::kTickCount> tickers_;
    std::vector<Ref<Component>> doomedComponents_;
    std::vector<Ref<Object>> doomedObjects_;
    std::uint64_t componentCount_ = 0;
    bool live_ = false;
};

}  // namespace kb
