#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "Platform/Core/FieldVisitor.h"
#include "Platform/Render/Resources.h"

namespace Platform {

// A layout field that names a packaged resource by its path. The resource is loaded only when the
// layout's path differs from the one already held, so visiting the fields again costs nothing.
template <class T>
void ResourceField(FieldVisitor& visitor, std::string_view name, std::shared_ptr<T>& resource,
                   std::string T::*heldPath) {
    const std::string held = resource ? (*resource).*heldPath : std::string();
    std::string wanted = held;
    visitor.Field(name, wanted);
    if (wanted != held) {
        resource = wanted.empty() ? nullptr : Resources::Load<T>(wanted);
    }
}

}  // namespace Platform
