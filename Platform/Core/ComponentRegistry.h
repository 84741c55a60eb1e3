#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>

#include "Platform/Core/Component.h"

namespace Platform {

// Makes components by the type names that layouts use ("SpriteRenderer"), and names a
// component by the type it was registered for. Each layer registers its own types once at
// start-up, from code: a registration hidden in a static initialiser of a static library can be
// dropped by the linker.
class ComponentRegistry {
public:
    using Factory = std::function<std::unique_ptr<Component>()>;

    // Registering a name again replaces its factory.
    template <class T>
    requires std::is_base_of_v<Component, T> && std::is_default_constructible_v<T>
    static void Register(std::string typeName) {
        Register(std::move(typeName), typeid(T), [] { return std::make_unique<T>(); });
    }
    static bool Contains(std::string_view typeName);
    // Null for an unknown name.
    static std::unique_ptr<Component> Create(std::string_view typeName);
    // The name the component's own type was registered under; "" for a type never registered
    // (one only made from code).
    static std::string NameOf(const Component& component);

private:
    static void Register(std::string typeName, std::type_index type, Factory factory);
};

}  // namespace Platform
