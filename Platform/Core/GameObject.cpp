/*
 * Gives objects their active state, components and lookup, and hands whatever concerns creation,
 * waking and removal to World. An object's effective state is not stored but worked out by
 * climbing its parents on request.
 */
#include "Platform/Core/GameObject.h"

#include "Platform/Core/Tween.h"
#include "Platform/Core/World.h"

namespace Platform {

GameObject::GameObject(std::string objectName) : name(std::move(objectName)), transform_(*this) {}

GameObject::~GameObject() = default;

bool GameObject::activeInHierarchy() const {
    // One inactive ancestor is enough to make the whole branch below it inactive.
    for (const Transform* at = &transform_; at != nullptr; at = at->parent()) {
        if (!at->gameObject().activeSelf_) {
            return false;
        }
    }
    return true;
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) {
        return;
    }
    activeSelf_ = active;
    World& world = World::Get();
    // While Awake is suspended only the flag changes; whoever suspended it must wake the tree
    // later, as Layout::Instantiate does.
    if (active && !world.awakeSuspended()) {
        world.AwakeTree(*this);
    }
}

Scene* GameObject::scene() const {
    // Climbs to the root because scene_ is null on children.
    const Transform* top = &transform_;
    while (top->parent() != nullptr) {
        top = top->parent();
    }
    return top->gameObject().scene_;
}

Component* GameObject::AddComponent(std::unique_ptr<Component> component) {
    if (component == nullptr) {
        return nullptr;
    }
    component->gameObject_ = this;
    Component* added = component.get();
    components_.push_back(std::move(component));
    if (auto* behaviour = dynamic_cast<Behaviour*>(added)) {
        // A plain pointer beside the owning one in components_, so behaviours can be reached
        // without a cast.
        behaviours_.push_back(behaviour);
        World& world = World::Get();
        if (!world.awakeSuspended() && activeInHierarchy()) {
            world.AwakeObject(*this);
        }
    }
    return added;
}

GameObject* GameObject::Create(std::string name, Transform* parent) {
    return &World::Get().Attach(World::NewObject(std::move(name)), parent);
}

GameObject* GameObject::Find(std::string_view name) {
    return World::Get().Find(name);
}

void GameObject::Destroy(GameObject* object, float delaySeconds) {
    if (object != nullptr) {
        World::Get().RequestDestroy(*object, delaySeconds);
    }
}

void GameObject::DontDestroyOnLoad(GameObject* object) {
    if (object != nullptr) {
        World::Get().MakePersistent(object->transform().root().gameObject());
    }
}

const std::shared_ptr<LifeToken>& LifeTokenOf(const GameObject& object) {
    return object.token_;
}

}  // namespace Platform
