/*
 * Keeps an object's local placement and its position in the hierarchy. World values are computed
 * on demand by walking up the parent links, with nothing cached, so moving a parent shows at once
 * in its descendants. An object is owned by the list it sits in, its parent's children or its
 * scene's top level, and SetParent moves that ownership from one list to the other.
 */
#include "Platform/Core/Transform.h"

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <string>

#include "Platform/Core/GameObject.h"
#include "Platform/Core/World.h"

namespace Platform {
namespace {

float SafeRatio(float value, float divisor, float fallback) {
    return divisor != 0.0f ? value / divisor : fallback;
}

}  // namespace

Transform::Transform(GameObject& owner) : owner_(owner) {}

Transform::~Transform() = default;

Affine2D Transform::localToWorldMatrix() const {
    const Affine2D local = Affine2D::TRS({localPosition.x, localPosition.y}, localRotation,
                                         {localScale.x, localScale.y});
    // The parent's matrix stands on the left, so a point goes through the local placement first
    // and the outer ones after it.
    return parent_ != nullptr ? parent_->localToWorldMatrix() * local : local;
}

Vector3 Transform::position() const {
    if (parent_ == nullptr) {
        return localPosition;
    }
    const Vector2 flat = parent_->localToWorldMatrix().Apply({localPosition.x, localPosition.y});
    // z bypasses the matrix and is only summed. Under an unrotated top-level parent at (10, 0, 1)
    // with scale 2, local (3, 0, 5) becomes (16, 0, 6).
    return {flat.x, flat.y, parent_->position().z + localPosition.z};
}

void Transform::SetPosition(Vector3 world) {
    if (parent_ == nullptr) {
        localPosition = world;
        return;
    }
    const Affine2D parentMatrix = parent_->localToWorldMatrix();
    Vector2 flat;
    if (const auto inverse = parentMatrix.Inverse()) {
        flat = inverse->Apply({world.x, world.y});
    } else {
        // A parent scaled to nothing maps every point to its own position; keep the offset
        // unscaled rather than divide by zero.
        flat = Vector2{world.x, world.y} - Vector2{parentMatrix.tx, parentMatrix.ty};
    }
    localPosition = {flat.x, flat.y, world.z - parent_->position().z};
}

// A plain sum of degrees, not wrapped: 270 under 180 gives 450.
float Transform::rotation() const {
    return parent_ != nullptr ? parent_->rotation() + localRotation : localRotation;
}

void Transform::SetRotation(float worldDegrees) {
    localRotation = parent_ != nullptr ? worldDegrees - parent_->rotation() : worldDegrees;
}

// Multiplies axis by axis and ignores rotation, so it is not exact below a rotated parent with
// unequal scales.
Vector3 Transform::lossyScale() const {
    if (parent_ == nullptr) {
        return localScale;
    }
    const Vector3 outer = parent_->lossyScale();
    return {outer.x * localScale.x, outer.y * localScale.y, outer.z * localScale.z};
}

Vector2 Transform::TransformPoint(Vector2 local) const {
    return localToWorldMatrix().Apply(local);
}

Vector2 Transform::InverseTransformPoint(Vector2 world) const {
    const auto inverse = localToWorldMatrix().Inverse();
    // A transform scaled to nothing has no inverse; the answer is then the origin.
    return inverse ? inverse->Apply(world) : Vector2{};
}

Transform& Transform::root() {
    Transform* top = this;
    while (top->parent_ != nullptr) {
        top = top->parent_;
    }
    return *top;
}

// A transform counts as its own child here, which is how SetParent also refuses an object as its
// own parent.
bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* at = this; at != nullptr; at = at->parent_) {
        if (at == &ancestor) {
            return true;
        }
    }
    return false;
}

// Both throws come before the first change, so a refused move leaves the hierarchy as it was.
void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_) {
        return;
    }
    if (parent != nullptr && parent->IsChildOf(*this)) {
        throw std::logic_error("cannot make \"" + owner_.name + "\" a child of itself");
    }
    auto* siblings = World::SiblingsOf(owner_);
    if (siblings == nullptr) {
        throw std::logic_error("\"" + owner_.name + "\" is not placed in a scene yet");
    }
    // World values and scene are read while the old parent link still stands, since they can no
    // longer be worked out from it afterwards.
    const Vector3 worldPosition = position();
    const float worldRotation = rotation();
    const Vector3 worldScale = lossyScale();
    Scene* scene = owner_.scene();

    auto at = std::find_if(siblings->begin(), siblings->end(),
                           [this](const auto& object) { return object.get() == &owner_; });
    // Ownership is taken out before the erase; erasing a filled slot would destroy the object
    // along with this transform.
    std::unique_ptr<GameObject> self = std::move(*at);
    siblings->erase(at);

    if (parent != nullptr) {
        // Below a parent the object's own scene pointer is null; it is set only at the top level.
        owner_.scene_ = nullptr;
        parent_ = parent;
        parent->children_.push_back(std::move(self));
    } else {
        parent_ = nullptr;
        owner_.scene_ = scene;
        // This call has to find the new list, so the parent and scene pointers are updated before
        // it.
        World::SiblingsOf(owner_)->push_back(std::move(self));
    }

    if (worldPositionStays) {
        SetPosition(worldPosition);
        SetRotation(worldRotation);
        const Vector3 outer = parent_ != nullptr ? parent_->lossyScale() : Vector3{1, 1, 1};
        // World scale 6 under an outer scale of 2 gives local 3. On an axis where the outer scale
        // is 0 the local scale is kept.
        localScale = {SafeRatio(worldScale.x, outer.x, localScale.x),
                      SafeRatio(worldScale.y, outer.y, localScale.y),
                      SafeRatio(worldScale.z, outer.z, localScale.z)};
    }
    World& world = World::Get();
    // Comes last, when the links and local values are final.
    if (!world.awakeSuspended()) {
        world.AwakeTree(owner_);
    }
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) {
        throw std::out_of_range("child " + std::to_string(index) + " of \"" + owner_.name +
                                "\", which has " + std::to_string(childCount()));
    }
    return &children_[static_cast<std::size_t>(index)]->transform();
}

// Also 0 for an object not yet placed, so 0 alone does not prove it is first in a list.
int Transform::GetSiblingIndex() const {
    const auto* siblings = World::SiblingsOf(owner_);
    if (siblings == nullptr) {
        return 0;
    }
    for (std::size_t i = 0; i < siblings->size(); ++i) {
        if ((*siblings)[i].get() == &owner_) {
            return static_cast<int>(i);
        }
    }
    return 0;
}

void Transform::SetSiblingIndex(int index) {
    auto* siblings = World::SiblingsOf(owner_);
    if (siblings == nullptr || siblings->empty()) {
        return;
    }
    const int from = GetSiblingIndex();
    const int to = std::clamp(index, 0, static_cast<int>(siblings->size()) - 1);
    auto first = siblings->begin();
    if (from < to) {
        // Rotating shifts the objects in between by one and keeps their order: in A B C D, moving
        // 0 to 2 gives B C A D.
        std::rotate(first + from, first + from + 1, first + to + 1);
    } else if (to < from) {
        // The mirror case: in A B C D, moving 3 to 1 gives A D B C.
        std::rotate(first + to, first + from, first + from + 1);
    }
}

void Transform::SetAsLastSibling() {
    SetSiblingIndex(std::numeric_limits<int>::max());
}

// Follows the path one name at a time from this transform; an empty path answers the transform
// itself. Among children of equal name the first wins, with no going back: if the first "A" has no
// "B", "A/B" fails even when a second "A" has one. ".." is matched as an ordinary name.
Transform* Transform::Find(std::string_view path) const {
    const Transform* at = this;
    while (!path.empty()) {
        const std::size_t slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        const Transform* next = nullptr;
        for (const auto& child : at->children_) {
            if (child->name == part) {
                next = &child->transform();
                break;
            }
        }
        if (next == nullptr) {
            return nullptr;
        }
        at = next;
    }
    return const_cast<Transform*>(at);
}

// A transform has no token of its own but shares its object's, so references to either die
// together.
const std::shared_ptr<LifeToken>& LifeTokenOf(const Transform& transform) {
    return LifeTokenOf(transform.gameObject());
}

}  // namespace Platform
