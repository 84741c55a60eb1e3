/*
 * Links a component to its owning object. The transform and life token are both reached through
 * gameObject(), so they throw the same std::logic_error before attachment.
 */
#include "Platform/Core/Component.h"

#include <stdexcept>

#include "Platform/Core/GameObject.h"

namespace Platform {

GameObject& Component::gameObject() const {
    if (gameObject_ == nullptr) {
        throw std::logic_error("component used before it was added to an object");
    }
    return *gameObject_;
}

Transform& Component::transform() const {
    return gameObject().transform();
}

const std::shared_ptr<LifeToken>& LifeTokenOf(const Component& component) {
    return LifeTokenOf(component.gameObject());
}

}  // namespace Platform
