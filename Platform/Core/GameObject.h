#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "Platform/Core/Behaviour.h"
#include "Platform/Core/Component.h"
#include "Platform/Core/ObjectRef.h"
#include "Platform/Core/Transform.h"

namespace Platform {

class Scene;
class Tween;

// A named object of a scene: a transform, components, an active flag and a layer. Made with
// Create (or by a layout), owned by its parent or its scene, removed by Destroy at the end of a
// frame. Never delete one yourself.
class GameObject {
public:
    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    std::string name;
    int layer = 0;

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }

    void SetActive(bool active);
    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const;
    // The scene that holds it; null only while a layout is still being built.
    Scene* scene() const;
    // Destroy was called without a delay; the object goes at the end of this frame.
    bool destroyRequested() const { return destroyRequested_; }

    // Adds a component; a behaviour gets its Awake at once when the object is active in the
    // hierarchy (else at its first activation).
    template <class T, class... Args>
    requires std::is_base_of_v<Component, T> T* AddComponent(Args&&... args) {
        return static_cast<T*>(AddComponent(std::make_unique<T>(std::forward<Args>(args)...)));
    }
    Component* AddComponent(std::unique_ptr<Component> component);

    template <class T>
    T* GetComponent() const {
        for (const auto& component : components_) {
            if (auto* match = dynamic_cast<T*>(component.get())) {
                return match;
            }
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        for (const auto& component : components_) {
            if (auto* match = dynamic_cast<T*>(component.get())) {
                found.push_back(match);
            }
        }
        return found;
    }
    // This object first, then its descendants depth-first in sibling order; inactive objects
    // only when asked.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy()) {
            return nullptr;
        }
        if (T* own = GetComponent<T>()) {
            return own;
        }
        for (int i = 0; i < transform_.childCount(); ++i) {
            if (T* found = transform_.GetChild(i)->gameObject().GetComponentInChildren<T>(
                    includeInactive)) {
                return found;
            }
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        CollectInChildren(found, includeInactive);
        return found;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Makes an object at the end of the active scene's top level, or as the last child of
    // parent.
    static GameObject* Create(std::string name, Transform* parent = nullptr);
    // The first active object of that name in the live scenes (the active scene, then the
    // objects kept across scene changes), depth-first in sibling order. A name with "/" is a
    // path from a top-level object ("Canvas/TopBar"). Objects whose destruction was requested
    // are not found.
    static GameObject* Find(std::string_view name);
    // Removes the object and its children at the end of this frame, or at the end of the first
    // frame at which delaySeconds of game time have passed. Null and repeated calls are
    // harmless; the earliest request wins.
    static void Destroy(GameObject* object, float delaySeconds = 0.0f);
    // Keeps the object's top-level ancestor across scene loads.
    static void DontDestroyOnLoad(GameObject* object);

private:
    friend class World;
    friend class Transform;
    friend class Tween;
    friend class TweenHandle;
    friend const std::shared_ptr<LifeToken>& LifeTokenOf(const GameObject& object);

    explicit GameObject(std::string objectName);

    template <class T>
    void CollectInChildren(std::vector<T*>& found, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy()) {
            return;
        }
        for (T* own : GetComponents<T>()) {
            found.push_back(own);
        }
        for (int i = 0; i < transform_.childCount(); ++i) {
            transform_.GetChild(i)->gameObject().CollectInChildren(found, includeInactive);
        }
    }

    Transform transform_;
    std::vector<std::unique_ptr<Component>> components_;
    std::vector<Behaviour*> behaviours_;
    std::vector<std::unique_ptr<Tween>> tweens_;
    std::shared_ptr<LifeToken> token_ = std::make_shared<LifeToken>();
    Scene* scene_ = nullptr;  // set on top-level objects only
    bool activeSelf_ = true;
    bool destroyRequested_ = false;
};

}  // namespace Platform
