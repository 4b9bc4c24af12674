/*
 * Keeps the recipes for scenes, one pending request and the active scene, and exchanges that scene
 * for the requested one. The load calls only record a request; the building and the exchange
 * happen in advance. A plain request ends the old scene and then runs its whole build in one call.
 * A staged one runs one stage a call beside the old scene, which ends only when the build is done.
 */
#include "engine/scene/scene_loader.h"

#include <fmt/core.h>

#include "engine/game.h"
#include "engine/scene/assets.h"

namespace kb {

SceneLoader::SceneLoader(Game& game) : game_(game), active_(std::make_unique<Scene>(game, "")) {
    active_->begin();
}

void SceneLoader::add(std::string name, SceneBuilder builder) {
    recipes_.push_back({std::move(name), std::move(builder)});
}

void SceneLoader::addTemplate(std::string name, TemplateBuilder builder) {
    templates_[std::move(name)] = std::move(builder);
}

std::vector<std::string> SceneLoader::names() const {
    std::vector<std::string> all;
    for (const Recipe& recipe : recipes_) {
        if (recipe.builder) all.push_back(recipe.name);
    }
    return all;
}

bool SceneLoader::has(std::string_view name) const {
    return std::ranges::count(names(), name) > 0;
}

const TemplateBuilder& SceneLoader::findTemplate(std::string_view name) const {
    const auto found = templates_.find(name);
    if (found == templates_.end()) throw Miss(fmt::format("no template \"{}\"", name));
    return found->second;
}

const SceneLoader::Recipe& SceneLoader::findRecipe(std::string_view name) const {
    // Entries without a builder are passed over, and of several usable ones with the same name the
    // first is taken.
    const auto found =
        std::ranges::find_if(recipes_, [&](const Recipe& recipe) { return recipe.name == name && recipe.builder; });
    if (found == recipes_.end()) throw Miss(fmt::format("no scene \"{}\"", name));
    return *found;
}

void SceneLoader::load(std::string_view name) {
    replaceRequest(findRecipe(name));
}

void SceneLoader::load(int position) {
    load(recipes_[position].name);
}

std::shared_ptr<const LoadProgress> SceneLoader::loadAsync(std::string_view name) {
    Request& request = replaceRequest(findRecipe(name));
    request.inStages = true;
    return request.progress;
}

SceneLoader::Request& SceneLoader::replaceRequest(const Recipe& recipe) {
    // Whoever still waits for the replaced load sees it done, with its fraction left where it
    // stood.
    if (request_) request_->progress->done = true;
    // The request copies the recipe, so a builder that is a coroutine lambda keeps its captures
    // for as long as the build needs them.
    request_ = std::make_unique<Request>(Request{.recipe = recipe});
    return *request_;
}

void SceneLoader::advance() {
    if (!request_) return;
    if (request_->inStages) {
        buildStage(*request_);
        // An unfinished build stays pending for the next call. After the last stage control falls
        // through, and the loop below finds nothing left to build.
        if (!request_->build->done()) return;
    }

    // The old scene goes first, so that a plain load never holds two scenes in memory.
    const std::unique_ptr<Request> request = std::move(request_);
    // By now request_ is empty, so a load asked for while the old scene ends, or while the new one
    // begins, stays pending for the next call.
    closeActive();
    while (!request->build || !request->build->done()) buildStage(*request);
    *request->progress = {1, true};
    active_ = std::move(request->scene);
    ++loadCount_;
    // Begins only once it is the active scene, so that its components' callbacks already find it
    // through active().
    active_->begin();
    game_.assets().releaseUnused();
}

void SceneLoader::buildStage(Request& request) {
    if (!request.build) {
        request.scene = std::make_unique<Scene>(game_, request.recipe.name);
        request.build = request.recipe.builder(*request.scene);
    }
    // Each call resumes the coroutine once. If it stops at `co_yield 0.4f`, the progress reads 0.4
    // until the next stage.
    game_.guarded(request.recipe.name, [&] { request.build->resume(); });
    request.progress->fraction = request.build->value();
}

void SceneLoader::closeActive() {
    active_->end();
    active_ = std::make_unique<Scene>(game_, "");
}

}  // namespace kb
