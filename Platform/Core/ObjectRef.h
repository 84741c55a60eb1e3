#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <stdexcept>

namespace Platform {

class GameObject;
class Component;
class Transform;

// Shared between an object and every reference to it; cleared when the object is removed, so a
// reference kept by a callback or a routine can tell that its object is gone.
struct LifeToken {
    bool alive = true;
};

const std::shared_ptr<LifeToken>& LifeTokenOf(const GameObject& object);
const std::shared_ptr<LifeToken>& LifeTokenOf(const Component& component);
const std::shared_ptr<LifeToken>& LifeTokenOf(const Transform& transform);

// A weak handle to a game object, its transform or one of its components. get() answers null
// once the object has been removed (at the end of the frame of its destruction); -> on a dead
// reference throws instead of touching freed memory.
template <class T>
class ObjectRef {
public:
    ObjectRef() = default;
    ObjectRef(std::nullptr_t) {}
    ObjectRef(T* object) : object_(object) {
        if (object != nullptr) {
            token_ = LifeTokenOf(*object);
        }
    }
    template <class U>
    requires std::convertible_to<U*, T*> ObjectRef(const ObjectRef<U>& other)
        : object_(other.object_), token_(other.token_) {}

    T* get() const { return token_ != nullptr && token_->alive ? object_ : nullptr; }
    explicit operator bool() const { return get() != nullptr; }
    T* operator->() const { return &operator*(); }
    T& operator*() const {
        T* object = get();
        if (object == nullptr) {
            throw std::logic_error("reference to a destroyed or missing object");
        }
        return *object;
    }
    void reset() {
        object_ = nullptr;
        token_.reset();
    }
    // Equal when they name the same object, alive or not; a later object at the same address
    // is another object.
    bool operator==(const ObjectRef& other) const {
        return object_ == other.object_ && token_ == other.token_;
    }

private:
    template <class U>
    friend class ObjectRef;

    T* object_ = nullptr;
    std::shared_ptr<LifeToken> token_;
};

}  // namespace Platform
