#pragma once

#include <memory>

namespace Platform {

class FieldVisitor;
class GameObject;
class Transform;

// Something attached to a game object. Owned by its object and removed with it.
class Component {
public:
    virtual ~Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    // The owner. Throws when called before the component is attached (from a constructor).
    GameObject& gameObject() const;
    Transform& transform() const;

    // Declares the fields a layout may set, by name (see Layout.h).
    virtual void Fields(FieldVisitor& visitor) {}

    bool enabled = true;

protected:
    Component() = default;

private:
    friend class GameObject;
    GameObject* gameObject_ = nullptr;
};

}  // namespace Platform
