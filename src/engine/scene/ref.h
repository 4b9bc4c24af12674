#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/miss.h"

namespace kb {

/// What a target shares with the references to it.
struct Life {
    bool alive = true;
    std::string sought;  ///< For the result of a failed look-up: what was looked for.
};

/// Anything a Ref can point at.
class Referable {
public:
    Referable(const Referable&) = delete;
    Referable& operator=(const Referable&) = delete;

    bool alive() const { return life_->alive; }

protected:
    Referable() = default;
    ~Referable() { expire(); }
    void expire() { life_->alive = false; }

private:
    template <class>
    friend class Ref;
    std::shared_ptr<Life> life_ = std::make_shared<Life>();
};

[[noreturn]] void throwEmptyRef(const std::type_info& pointerType, const Life* life);
[[noreturn]] void throwOutsideList(std::ptrdiff_t index, std::size_t size);

/// A weak reference that empties when its target is destroyed. Using an empty one throws Miss, so game code needs no
/// null checks; test it only where a scene may rightly leave it unset.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : target_(target), life_(target ? target->life_ : nullptr) {}
    Ref(T& target) : Ref(&target) {}
    template <class Derived>
    requires std::convertible_to<Derived*, T*> Ref(const Ref<Derived>& other)
        : target_(other.get()), life_(other.life_) {}

    /// An empty reference whose miss will say what was looked for.
    static Ref notFound(std::string sought) {
        Ref ref;
        ref.life_ = std::make_shared<Life>(Life{false, std::move(sought)});
        return ref;
    }

    /// Null when empty.
    T* get() const { return life_ && life_->alive ? target_ : nullptr; }
    explicit operator bool() const { return get() != nullptr; }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (!get()) throwEmptyRef(typeid(T*), life_.get());
        return target_;
    }
    bool operator==(const Ref& other) const { return get() == other.get(); }

private:
    template <class>
    friend class Ref;
    T* target_ = nullptr;
    std::shared_ptr<const Life> life_;
};

/// A list that the scene fills. An index outside it throws Miss.
template <class T>
class List : public std::vector<T> {
public:
    using std::vector<T>::vector;
    List(std::vector<T> items) : std::vector<T>(std::move(items)) {}

    T& operator[](std::ptrdiff_t index) { return this->data()[checked(index)]; }
    const T& operator[](std::ptrdiff_t index) const { return this->data()[checked(index)]; }
    int count() const { return static_cast<int>(this->size()); }
    bool has(std::ptrdiff_t index) const { return index >= 0 && index < count(); }

private:
    std::ptrdiff_t checked(std::ptrdiff_t index) const {
        if (!has(index)) throwOutsideList(index, this->size());
        return index;
    }
};

}  // namespace kb
