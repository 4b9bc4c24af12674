#pragma once

#include <vector>

#include "engine/scene/scene.h"

namespace kb {

/// A component that the renderer finds without walking the tree: the scene lists those of type T while they run.
template <class T>
class Rostered : public Component {
public:
    /// In no particular order.
    static const std::vector<T*>& runningIn(Scene& scene) { return scene.system<Roster>().members; }

protected:
    void onEnable() override {
        place_ = members().size();
        members().push_back(static_cast<T*>(this));
    }
    void onDisable() override {
        std::vector<T*>& all = members();
        all[place_] = all.back();
        static_cast<Rostered*>(all[place_])->place_ = place_;
        all.pop_back();
    }

private:
    struct Roster : SceneSystem {
        explicit Roster(Scene&) {}
        std::vector<T*> members;
    };

    std::vector<T*>& members() const { return scene().template system<Roster>().members; }

    std::size_t place_ = 0;
};

}  // namespace kb
