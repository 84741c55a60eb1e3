#include "Platform/Core/ComponentRegistry.h"

#include <map>

namespace Platform {
namespace {

std::map<std::string, ComponentRegistry::Factory, std::less<>>& Factories() {
    static std::map<std::string, ComponentRegistry::Factory, std::less<>> factories;
    return factories;
}

}  // namespace

void ComponentRegistry::Register(std::string typeName, Factory factory) {
    Factories()[std::move(typeName)] = std::move(factory);
}

bool ComponentRegistry::Contains(std::string_view typeName) {
    return Factories().find(typeName) != Factories().end();
}

std::unique_ptr<Component> ComponentRegistry::Create(std::string_view typeName) {
    const auto found = Factories().find(typeName);
    return found != Factories().end() && found->second ? found->second() : nullptr;
}

}  // namespace Platform
