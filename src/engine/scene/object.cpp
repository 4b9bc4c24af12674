/*
 * Builds and rearranges the scene's tree of objects, and keeps each one's cached active flag in
 * step with its ancestors. A parent owns its children, so a move passes the owning pointer from
 * one children_ list to another through detach(). Changing a parent or an object's own flag ends
 * in refreshActivity(), which updates the subtree and then lets the affected components settle.
 * attach() and destroy() also enter their target in the scene's queues, which the scene works
 * through later.
 */
#include "engine/scene/object.h"

#include <algorithm>

#include "engine/scene/scene.h"

namespace kb {

Object::Object(Scene& scene, Object* parent, std::string_view objectName)
    : name(objectName), scene_(scene), parent_(parent) {
    if (!parent) return;
    layer_ = parent->layer_;
    // A child added under an inactive parent starts inactive, so the flag is right without a
    // refreshActivity().
    activeInScene_ = parent->activeInScene_;
}

Object::~Object() {
    // Children and components may look at this object as they go.
    tearingDown_ = true;
    found_.clear();
    children_.clear();
    components_.clear();
}

Object& Object::setLayer(int layer) {
    layer_ = layer;
    return *this;
}

void Object::setLayerOfTree(int layer) {
    visit([layer](Object& object) { object.setLayer(layer); });
}

Object& Object::addChild(std::string_view childName, Vec3 localPosition, Quat localRotation) {
    Object& child = *children_.emplace_back(std::make_unique<Object>(scene_, this, childName));
    child.local_ = {localPosition, localRotation};
    return child;
}

Object* Object::parent() const {
    return parent_ && parent_->parent_ ? parent_ : nullptr;
}

void Object::setParent(Object* parent) {
    Object& target = parent ? *parent : scene_.root();
    if (&target == parent_) return;
    if (target.isWithin(*this)) throw Miss("\"" + path() + "\" cannot become its own descendant");

    const Pose place = pose();
    const Vec3 size = scale();
    // detach() reads the old parent_, so it has to run before parent_ changes.
    target.children_.push_back(detach());
    parent_ = &target;
    setPose(place);
    const Vec3 parentSize = target.scale();
    // A world scale of 2 under a parent scaled 4 needs a local 0.5. If the parent has a zero axis
    // the division is skipped and the local scale stays as it was.
    if (parentSize.x * parentSize.y * parentSize.z != 0) setLocalScale(size / parentSize);
    // The pose saved before the step is relative to the old parent and must not be blended with
    // the new one.
    snap();

    visit([](Object& object) {
        for (PoseWatcher* watcher : object.watchers_) watcher->onReparented();
    });
    refreshActivity();
}

std::unique_ptr<Object> Object::detach() {
    const auto slot = parent_->children_.begin() + siblingIndex();
    std::unique_ptr<Object> self = std::move(*slot);
    parent_->children_.erase(slot);
    return self;
}

int Object::siblingIndex() const {
    const auto& siblings = parent_->children_;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Object>::get) - siblings.begin());
}

void Object::setSiblingIndex(int index) {
    std::unique_ptr<Object> self = detach();
    auto& siblings = parent_->children_;
    // The object is already out of the list here: in A, B, C, moving A to 2 leaves B, C and gives
    // B, C, A.
    siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), std::move(self));
}

bool Object::isWithin(const Object& ancestor) const {
    return this == &ancestor || (parent_ && parent_->isWithin(ancestor));
}

Ref<Object> Object::find(std::string_view relativePath) const {
    const auto slash = relativePath.find('/');
    for (const auto& child : children_) {
        if (child->name != relativePath.substr(0, slash)) continue;
        if (slash == std::string_view::npos) return *child;
        // A failed branch does not end the search, since a later sibling may have the same name.
        if (Ref<Object> match = child->find(relativePath.substr(slash + 1))) return match;
    }
    return Ref<Object>::notFound(path() + "/" + std::string(relativePath));
}

std::string Object::path() const {
    return parent() ? parent_->path() + "/" + name : name;
}

Object& Object::setActive(bool active) {
    activeSelf_ = active;
    refreshActivity();
    return *this;
}

void Object::refreshActivity() {
    if (activeInScene_ == (activeSelf_ && parent_->activeInScene_)) return;

    // All flags change before any callback runs, since a callback may look at or rearrange the rest of the tree.
    std::vector<Component*> affected;
    visit([&](Object& object) {
        const bool active = object.activeSelf_ && object.parent_->activeInScene_;
        if (std::exchange(object.activeInScene_, active) == active) return;
        for (const auto& component : object.components_) affected.push_back(component.get());
    });
    if (!scene_.live()) return;
    if (!activeInScene_) scene_.routines_.stopInactive();
    for (Component* component : affected) component->settle();
}

void Object::destroy() {
    scene_.doomedObjects_.emplace_back(this);
}

Component& Object::attach(std::unique_ptr<Component> component) {
    component->object_ = this;
    scene_.admit(*component);
    // Cached nulls matter too: a kind looked up before this call would otherwise stay missing.
    found_.clear();
    return *components_.emplace_back(std::move(component));
}

}  // namespace kb
