#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/coroutine.h"
#include "engine/scene/scene.h"

namespace kb {

/// The work of filling a scene. Between its stages it says how much is done, as in `co_yield 0.4f`; an asynchronous
/// load runs one stage a frame.
using SceneBuild = Coroutine<float>;
using SceneBuilder = std::function<SceneBuild(Scene&)>;
/// Fills the top object of a template's copy.
using TemplateBuilder = std::function<void(Object&)>;

struct LoadProgress {
    float fraction = 0;
    bool done = false;  ///< Also when a later request has replaced this one.
};

/// The game's list of scenes and templates, and the change from one scene to the next. A change takes effect at the
/// end of a frame; of two requests the later wins.
class SceneLoader {
public:
    explicit SceneLoader(Game& game);

    /// Appends to the list; the first scene is at position 0. Without a builder it only holds its position, and
    /// the game does not have that scene.
    void add(std::string name, SceneBuilder builder);
    void addTemplate(std::string name, TemplateBuilder builder);
    std::vector<std::string> names() const;
    bool has(std::string_view name) const;
    const TemplateBuilder& findTemplate(std::string_view name) const;

    /// An empty scene without a name until the first load.
    Scene& active() const { return *active_; }
    /// How many scenes have been loaded.
    int loadCount() const { return loadCount_; }

    // A name or a position that is not in the list throws Miss.
    void load(std::string_view name);
    void load(int position);
    /// The active scene goes on while the new one is built.
    std::shared_ptr<const LoadProgress> loadAsync(std::string_view name);

    /// Carries on with the pending request, if there is one. The game calls it at the end of each frame.
    void advance();

private:
    struct Recipe {
        std::string name;
        SceneBuilder builder;
    };
    struct Request {
        Recipe recipe;
        bool inStages = false;
        std::shared_ptr<LoadProgress> progress = std::make_shared<LoadProgress>();
        std::unique_ptr<Scene> scene;
        std::optional<SceneBuild> build;
    };

    const Recipe& findRecipe(std::string_view name) const;
    Request& replaceRequest(const Recipe& recipe);
    void buildStage(Request& request);
    void closeActive();

    Game& game_;
    List<Recipe> recipes_;
    std::map<std::string, TemplateBuilder, std::less<>> templates_;
    std::unique_ptr<Scene> active_;
    std::unique_ptr<Request> request_;
    int loadCount_ = 0;
};

}  // namespace kb
