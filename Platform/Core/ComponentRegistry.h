#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "Platform/Core/Component.h"

namespace Platform {

// Makes components by the type names that layouts use ("SpriteRenderer"). Each layer registers
// its own types once at start-up, from code: a registration hidden in a static initialiser of a
// static library can be dropped by the linker.
class ComponentRegistry {
public:
    using Factory = std::function<std::unique_ptr<Component>()>;

    template <class T>
    requires std::is_base_of_v<Component, T> && std::is_default_constructible_v<T>
    static void Register(std::string typeName) {
        Register(std::move(typeName), [] { return std::make_unique<T>(); });
    }
    // Registering a name again replaces its factory.
    static void Register(std::string typeName, Factory factory);
    static bool Contains(std::string_view typeName);
    // Null for an unknown name.
    static std::unique_ptr<Component> Create(std::string_view typeName);
};

}  // namespace Platform
