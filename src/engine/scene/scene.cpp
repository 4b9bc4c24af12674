/*
 * Drives a scene through its life: begin(), then frame() repeatedly, then end(). New components
 * pass through queues: admit() puts them in newcomers_, createNewcomers() settles them, and
 * startNewcomers() calls onStart and enters them in the ticker lists that tick() walks.
 * Destruction is queued as well, and destroyDoomed() works it off at the end of a frame. Callbacks
 * can add or doom things while a queue is being worked through, so queues are swapped out before
 * they are walked, and drained until nothing new turns up.
 */
#include "engine/scene/scene.h"

#include <algorithm>

#include "engine/game.h"

namespace kb {

Scene::Scene(Game& game, std::string name)
    : game_(game),
      name_(std::move(name)),
      root_(std::make_unique<Object>(*this, nullptr, "")),
      timedCalls_(game.clock()),
      routines_(game.clock()) {}

Scene::~Scene() = default;

Object& Scene::instantiate(std::string_view templateName, const Pose& pose) {
    const TemplateBuilder& build = game_.scenes().findTemplate(templateName);
    Object& copy = add(std::string(templateName) + "(Clone)", pose.position, pose.rotation);

    // The copy's components are created now; those that the caller added and may still be wiring are not.
    const bool wasLive = std::exchange(live_, false);
    // Set aside so that createNewcomers() reaches only the copy's components. They go back in
    // front afterwards, ahead of any of the copy's that still wait because the scene is not live.
    std::vector<Ref<Component>> waiting = std::exchange(newcomers_, {});
    game_.guarded(templateName, [&] { build(copy); });
    live_ = wasLive;
    if (live_) createNewcomers();
    newcomers_.insert(newcomers_.begin(), waiting.begin(), waiting.end());
    return copy;
}

Ref<Object> Scene::find(std::string_view path) const {
    const auto slash = path.find('/');
    Ref<Object> match;
    root_->visit([&](Object& object) {
        if (match || object.name != path.substr(0, slash)) return;
        const Ref<Object> candidate = slash == std::string_view::npos ? object : object.find(path.substr(slash + 1));
        // An inactive candidate does not end the search. The path may begin at any depth, and
        // parents are tried before what is under them.
        if (candidate && candidate->activeInScene()) match = candidate;
    });
    return match ? match : Ref<Object>::notFound(std::string(path));
}

void Scene::begin() {
    live_ = true;
    startNewcomers();
    destroyDoomed();
}

void Scene::frame() {
    Clock& clock = game_.clock();
    startNewcomers();
    while (clock.beginStep()) {
        tick(Component::kStep, "onStep", &Component::onStep);
        runSystems(&SceneSystem::step);
        clock.endStep();
    }
    runSystems(&SceneSystem::handleInput);
    tick(Component::kFrame, "onFrame", &Component::onFrame);
    timedCalls_.run();
    routines_.run();
    runSystems(&SceneSystem::animate);
    tick(Component::kAfterFrame, "onAfterFrame", &Component::onAfterFrame);
    createNewcomers();
    destroyDoomed();
}

void Scene::drawOverlay(Overlay& overlay) {
    // By index, as in runSystems: a system comes into being the first time that anything asks for it.
    // NOLINTNEXTLINE(modernize-loop-convert)
    for (std::size_t i = 0; i < systems_.size(); ++i) systems_[i].second->drawOverlay(overlay);
}

void Scene::end() {
    // A component's last callbacks may add objects, which must be wound up too.
    while (!root_->children().empty()) {
        for (const auto& object : root_->children()) object->destroy();
        destroyDoomed();
    }
}

void Scene::admit(Component& component) {
    component.serial_ = ++componentCount_;
    newcomers_.emplace_back(component);
}

void Scene::createNewcomers() {
    while (!newcomers_.empty()) {
        for (const Ref<Component>& component : std::exchange(newcomers_, {})) {
            if (component) component->settle();
        }
    }
}

void Scene::startNewcomers() {
    for (createNewcomers(); !unstarted_.empty(); createNewcomers()) {
        std::vector<Ref<Component>> batch = std::exchange(unstarted_, {});
        // An empty Ref would throw in the sort below, which reads serial_ through it.
        std::erase_if(batch, [](const Ref<Component>& component) { return !component; });
        std::ranges::sort(batch, {}, [](const Ref<Component>& component) { return component->serial_; });
        for (const Ref<Component>& component : batch) {
            // The order of the tests matters: a component that is not running keeps started_ as it
            // was and can still be started later. Setting started_ before onStart means that a
            // second entry for it is skipped.
            if (!component->running_ || std::exchange(component->started_, true)) continue;
            for (auto& tickers : tickers_) tickers.push_back(component);
            component->guarded("onStart", [&] { component->onStart(); });
        }
    }
}

void Scene::tick(Component::Tick tick, std::string_view callback, void (Component::*handler)()) {
    // Has to come before the loop, as it appends to the list that the loop walks.
    startNewcomers();
    auto& tickers = tickers_[tick];
    for (const Ref<Component>& ticker : tickers) {
        Component* component = ticker.get();
        if (component && component->running_) component->guarded(callback, [&] { (component->*handler)(); });
    }
    // A component leaves the list once its bit for this tick is set: with unusedTicks_ 2 and tick
    // 1, 2 >> 1 & 1 is 1. One that is merely not running stays.
    std::erase_if(tickers,
                  [tick](const Ref<Component>& ticker) { return !ticker || ticker->unusedTicks_ >> tick & 1; });
}

void Scene::runSystems(void (SceneSystem::*hook)()) {
    startNewcomers();
    // By index, because a system's callbacks may bring another system into being.
    // NOLINTNEXTLINE(modernize-loop-convert)
    for (std::size_t i = 0; i < systems_.size(); ++i) (*systems_[i].second.*hook)();
}

void Scene::destroyDoomed() {
    // Everything doomed has its last callbacks before any of it is freed, so those may still use each other.
    std::vector<Ref<Component>> finished;
    std::vector<Ref<Object>> objects;
    while (true) {  // those callbacks may doom more, or put more under a doomed object
        std::vector<Ref<Component>> batch = std::exchange(doomedComponents_, {});
        for (const Ref<Object>& object : std::exchange(doomedObjects_, {})) {
            if (object) objects.push_back(object);
        }
        for (const Ref<Object>& object : objects) {
            for (Component* component : object->getAllBelow<Component>()) {
                if (!component->finished_) batch.emplace_back(component);
            }
        }
        if (batch.empty()) break;
        for (const Ref<Component>& component : batch) {
            // A component can be here twice, doomed by itself and through its object, and must
            // finish only once.
            if (!component || component->finished_) continue;
            component->finish();
            finished.push_back(component);
        }
    }

    for (const Ref<Component>& component : finished) {
        auto& siblings = component->object().components_;
        const auto slot = std::ranges::find(siblings, component.get(), &std::unique_ptr<Component>::get);
        // Held until the end of this pass, so the lines below can still reach the object through
        // it, and its destructor runs when neither list nor cache points to it.
        const std::unique_ptr<Component> freed = std::move(*slot);
        siblings.erase(slot);
        component->object().found_.clear();
    }
    for (const Ref<Object>& object : objects) {
        // Dropping the returned pointer frees the object and its subtree. The Ref of a doomed
        // descendant is then empty, and so is a second Ref to an object doomed twice.
        if (object) object->detach();
    }
}

}  // namespace kb
