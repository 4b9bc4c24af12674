#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/math/math.h"
#include "engine/scene/component.h"

namespace kb {

inline constexpr std::string_view kUntagged = "Untagged";

/// Lets an engine system follow an object without polling it.
class PoseWatcher {
public:
    /// The object's place in the world has changed. Not repeated until that place has been read again.
    virtual void onMoved() = 0;
    /// The object, or one above it, has a new parent.
    virtual void onReparented() {}

protected:
    ~PoseWatcher() = default;
};

/// A node of a scene's tree: a name, a place in space, and the components that make it something.
class Object final : public Referable {
public:
    std::string name;
    std::string tag{kUntagged};

    Object(Scene& scene, Object* parent, std::string_view objectName);
    ~Object();

    Scene& scene() const { return scene_; }
    /// 0..31; a new child starts on its parent's. Colliders read it when they are enabled.
    int layer() const { return layer_; }
    Object& setLayer(int layer);
    void setLayerOfTree(int layer);

    // The tree

    Object& addChild(std::string_view childName, Vec3 localPosition = kZero, Quat localRotation = kNoRotation);
    /// Null at the top of the scene.
    Object* parent() const;
    const std::vector<std::unique_ptr<Object>>& children() const { return children_; }
    /// Moves to the end of the new parent's children, keeping the place in the world. Null is the top of the scene.
    void setParent(Object* parent);
    int siblingIndex() const;
    void setSiblingIndex(int index);
    /// True for the object itself too.
    bool isWithin(const Object& ancestor) const;
    /// A descendant, active or not, by a path such as "DoorL/Body01".
    Ref<Object> find(std::string_view path) const;
    /// The names from the top of the scene down, joined by '/'.
    std::string path() const;

    /// Visits this object and everything under it, parents first. The visitor must not rearrange the tree.
    template <class Visitor>
    void visit(Visitor&& visitor) {
        visitor(*this);
        for (const auto& child : children_) child->visit(visitor);
    }

    bool activeSelf() const { return activeSelf_; }
    /// Active together with everything above it.
    bool activeInScene() const { return activeInScene_; }
    /// Creates, enables or disables the components underneath before it returns.
    Object& setActive(bool active);
    /// Takes effect at the end of the frame.
    void destroy();

    // Components

    /// The component's callbacks begin only after the builder or handler that adds it has returned, so that can wire
    /// it.
    template <class T, class... Args>
    T& add(Args&&... args) {
        return static_cast<T&>(attach(std::make_unique<T>(std::forward<Args>(args)...)));
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    /// Null if there is none. Each answer is kept until the components change, since the interface and the rules ask
    /// the same objects for the same kinds every frame.
    template <class T>
    T* tryGet() const {
        const std::type_info* kind = &typeid(T);
        if (!tearingDown_) {
            for (const Found& found : found_) {
                if (found.kind == kind) return static_cast<T*>(found.component);
            }
        }
        T* match = nullptr;
        for (const auto& component : components_) {
            if ((match = dynamic_cast<T*>(component.get()))) break;
        }
        if (!tearingDown_) found_.push_back({kind, match});
        return match;
    }
    template <class T>
    Ref<T> get() const {
        return orNotFound(tryGet<T>());
    }
    /// The nearest on this object or above it; null if there is none.
    template <class T>
    T* tryGetAbove() const {
        T* match = tryGet<T>();
        return match || !parent_ ? match : parent_->tryGetAbove<T>();
    }
    /// Every one on this object and under it, active or not.
    template <class T>
    std::vector<T*> getAllBelow() {
        std::vector<T*> matches;
        visit([&](const Object& object) {
            for (const auto& component : object.components_) {
                if (auto* match = dynamic_cast<T*>(component.get())) matches.push_back(match);
            }
        });
        return matches;
    }
    template <class T>
    Ref<T> getBelow() {
        const std::vector<T*> matches = getAllBelow<T>();
        return orNotFound(matches.empty() ? nullptr : matches.front());
    }

    // Place relative to the parent

    Vec3 localPosition() const { return local_.position; }
    Quat localRotation() const { return local_.rotation; }
    Vec3 localScale() const { return localScale_; }
    Object& setLocalPosition(Vec3 position);
    Object& setLocalRotation(Quat rotation);
    Object& setLocalScale(Vec3 scale);

    // Place in the world

    Vec3 position() const { return Vec3(matrix()[3]); }
    Quat rotation() const;
    Pose pose() const { return {position(), rotation()}; }
    /// Exact unless a parent is scaled unevenly and its child turned.
    Vec3 scale() const;
    const Mat4& matrix() const;
    Vec3 right() const { return rotation() * kRight; }
    Vec3 up() const { return rotation() * kUp; }
    Vec3 forward() const { return rotation() * kForward; }
    Object& setPosition(Vec3 position);
    Object& setRotation(Quat rotation);
    Object& setPose(const Pose& pose) { return setPosition(pose.position).setRotation(pose.rotation); }
    Object& lookAt(Vec3 target, Vec3 up = kUp) { return setRotation(lookRotation(target - position(), up)); }

    Vec3 pointToWorld(Vec3 point) const { return transformPoint(matrix(), point); }
    Vec3 pointToLocal(Vec3 point) const { return transformPoint(glm::inverse(matrix()), point); }
    Vec3 directionToWorld(Vec3 direction) const { return rotation() * direction; }
    Vec3 directionToLocal(Vec3 direction) const { return glm::conjugate(rotation()) * direction; }

    /// Where the object is drawn. Whatever was moved in the last physics step is drawn between that step and the one
    /// before, so something that follows it frame by frame should follow this.
    Mat4 drawnMatrix() const;
    Vec3 drawnPosition() const { return Vec3(drawnMatrix()[3]); }
    /// Whether drawnMatrix() lies between two steps, and so may change from frame to frame though nothing moves.
    bool drawnBetweenSteps() const;
    /// Changes whenever the matrix may have changed since it was last worked out: for keeping what follows from it.
    std::uint64_t moves() const { return moves_; }
    /// After a jump made inside a physics step: draws the object at its new place at once.
    void snap() { movedInStep_ = 0; }

    void addWatcher(PoseWatcher& watcher) { watchers_.push_back(&watcher); }
    void removeWatcher(PoseWatcher& watcher) { std::erase(watchers_, &watcher); }

private:
    friend class Scene;

    template <class T>
    Ref<T> orNotFound(T* component) const {
        return component ? Ref<T>(component) : Ref<T>::notFound(path());
    }
    Component& attach(std::unique_ptr<Component> component);
    void refreshActivity();
    std::unique_ptr<Object> detach();

    void beforeMove();
    void markMoved();
    bool isBetweenSteps() const;

    Scene& scene_;
    Object* parent_;  ///< Null only for the scene's hidden root.
    std::vector<std::unique_ptr<Object>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    /// What tryGet found of each kind, null included; emptied whenever a component comes or goes.
    struct Found {
        const std::type_info* kind;
        void* component;
    };
    mutable std::vector<Found> found_;
    bool tearingDown_ = false;  ///< While the destructor runs, when components may ask for ones already gone.
    std::vector<PoseWatcher*> watchers_;
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInScene_ = true;

    Pose local_;
    Vec3 localScale_ = kOne;
    Pose beforeStep_;                ///< The local pose before step `movedInStep_`.
    std::uint64_t movedInStep_ = 0;  ///< 0 if the last move was not in a step.
    mutable Mat4 matrix_{1};
    mutable Quat rotation_ = kNoRotation;
    mutable bool stale_ = true;  ///< Whether the two above need working out again.
    std::uint64_t moves_ = 0;    ///< Counts each time that `stale_` is set.
};

}  // namespace kb
