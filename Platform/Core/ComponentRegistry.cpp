/*
 * Keeps two process-wide tables, from name to factory and from C++ type to name, which Register
 * fills together.
 */
#include "Platform/Core/ComponentRegistry.h"

#include <map>
#include <unordered_map>

namespace Platform {
namespace {

struct Registry {
    // std::less<> allows lookup by string_view without building a string.
    std::map<std::string, ComponentRegistry::Factory, std::less<>> factories;
    std::unordered_map<std::type_index, std::string> names;
};

Registry& Get() {
    static Registry registry;
    return registry;
}

}  // namespace

void ComponentRegistry::Register(std::string typeName, std::type_index type, Factory factory) {
    Registry& registry = Get();
    // Copies the name before the next line moves it away. A type registered under two names can be
    // created by both, but NameOf gives the latest.
    registry.names[type] = typeName;
    registry.factories[std::move(typeName)] = std::move(factory);
}

bool ComponentRegistry::Contains(std::string_view typeName) {
    return Get().factories.find(typeName) != Get().factories.end();
}

std::unique_ptr<Component> ComponentRegistry::Create(std::string_view typeName) {
    const auto found = Get().factories.find(typeName);
    return found != Get().factories.end() && found->second ? found->second() : nullptr;
}

std::string ComponentRegistry::NameOf(const Component& component) {
    // typeid yields the object's actual class, so a registered base class does not match.
    const auto found = Get().names.find(typeid(component));
    return found != Get().names.end() ? found->second : std::string();
}

}  // namespace Platform
