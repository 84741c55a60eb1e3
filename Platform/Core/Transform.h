#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "Platform/Base/Math.h"
#include "Platform/Core/Affine2D.h"

namespace Platform {

class GameObject;

// Where an object sits: a local placement relative to its parent, and its children in sibling
// order (the order they are drawn and searched in). The children are owned here; a top-level
// object is owned by its scene.
//
// The plane is x, y with y up; rotation is about z in degrees, counter-clockwise. z is a depth:
// world z is the parent's world z plus the local z, untouched by scale or rotation.
class Transform {
public:
    explicit Transform(GameObject& owner);
    ~Transform();
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    Vector3 localPosition;
    Vector3 localScale{1.0f, 1.0f, 1.0f};
    float localRotation = 0.0f;

    GameObject& gameObject() const { return owner_; }

    Vector3 position() const;
    void SetPosition(Vector3 world);
    float rotation() const;
    void SetRotation(float worldDegrees);
    // The product of the scales up the parent chain.
    Vector3 lossyScale() const;

    Affine2D localToWorldMatrix() const;
    Vector2 TransformPoint(Vector2 local) const;
    Vector2 InverseTransformPoint(Vector2 world) const;

    Transform* parent() const { return parent_; }
    Transform& root();
    // With worldPositionStays the world position, rotation and scale are kept; without, the
    // local ones. Null makes the object top-level in its scene. Refuses (throws) to make an
    // object its own ancestor.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    bool IsChildOf(const Transform& ancestor) const;

    int childCount() const { return static_cast<int>(children_.size()); }
    // Throws std::out_of_range for an index outside 0 .. childCount() - 1.
    Transform* GetChild(int index) const;
    // The index among the siblings: the parent's children, or the scene's top-level objects.
    int GetSiblingIndex() const;
    // Clamped to the sibling range.
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    // A descendant by path of child names ("Content/Stars/Star 1"), active or not; null when
    // any part is missing.
    Transform* Find(std::string_view path) const;

private:
    friend class GameObject;
    friend class World;

    GameObject& owner_;
    Transform* parent_ = nullptr;
    std::vector<std::unique_ptr<GameObject>> children_;
};

}  // namespace Platform
