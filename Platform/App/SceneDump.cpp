/*
 * Describes the live scene as JSON and can write it to a file. Make walks the root objects of the
 * active and the persistent scene, and AddObject appends one entry per object to a single flat
 * list, going down through the children and building each path from its parent's. Write saves what
 * Make returns and reports a file error by its result. Keys come out in the order they are set, as
 * the JSON type is the ordered one.
 */
#include "Platform/App/SceneDump.h"

#include <cxxabi.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "Platform/Assets/AtomicFile.h"
#include "Platform/Assets/FileError.h"
#include "Platform/Base/Log.h"
#include "Platform/Core/ComponentRegistry.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Core/Scene.h"
#include "Platform/Core/SceneManager.h"
#include "Platform/Core/Screen.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/Text.h"
#include "Platform/UI/UI.h"

namespace Platform {
namespace {

using Json = nlohmann::ordered_json;

// A tenth of a pixel is finer than any tap.
double Tenths(float value) {
    // Widened to double before rounding, so that 12.34 is written as 12.3 and not with the stray
    // digits of a float.
    return std::round(static_cast<double>(value) * 10.0) / 10.0;
}

std::string ClassName(const Component& component) {
    const char* mangled = typeid(component).name();
    int status = 0;
    // The demangler allocates its result with malloc, so the pointer must release it with free,
    // not delete.
    std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(mangled, nullptr, nullptr, &status), &std::free);
    std::string name = status == 0 && demangled ? demangled.get() : mangled;
    // Only what follows the last "::" is kept: "Platform::Image" becomes "Image".
    const std::size_t scope = name.rfind("::");
    return scope == std::string::npos ? name : name.substr(scope + 2);
}

std::string ComponentName(const Component& component) {
    // The registered name comes first, as it is the one layouts use; the C++ class name serves
    // components the registry has no name for.
    std::string name = ComponentRegistry::NameOf(component);
    return name.empty() ? ClassName(component) : name;
}

// The picture and material of the object's Image, else of its SpriteRenderer.
template <class Drawn>
bool AddPicture(const GameObject& object, Json& entry) {
    const Drawn* drawn = object.GetComponent<Drawn>();
    if (drawn == nullptr) {
        return false;
    }
    if (drawn->sprite && !drawn->sprite->resourcePath.empty()) {
        entry["sprite"] = drawn->sprite->resourcePath;
    }
    if (drawn->material) {
        entry["material"] = drawn->material->name;
    }
    // True means the component exists, even if it has no sprite or material, so an empty Image
    // still keeps the SpriteRenderer from being asked.
    return true;
}

void AddObject(GameObject& object, const std::string& parentPath, Json& objects) {
    // An object waiting to be destroyed is left out together with everything below it. Inactive
    // objects stay in, marked by "active".
    if (object.destroyRequested()) {
        return;
    }
    const std::string path = parentPath.empty() ? object.name : parentPath + "/" + object.name;
    Json entry;
    entry["path"] = path;
    entry["active"] = object.activeInHierarchy();
    const Vector2 screen = UI::ScreenCentre(object);
    // Turned to a top-left origin, the one script taps use: on a screen 1920 high, a centre at y
    // 1900 is written as 20.
    entry["screen"] = {Tenths(screen.x), Tenths(static_cast<float>(Screen::height()) - screen.y)};
    if (const Text* label = object.GetComponent<Text>()) {
        entry["text"] = label->text;
    }
    if (!AddPicture<Image>(object, entry)) {
        AddPicture<SpriteRenderer>(object, entry);
    }
    Json components = Json::array();
    for (const auto& component : object.components()) {
        components.push_back(ComponentName(*component));
    }
    entry["components"] = std::move(components);
    objects.push_back(std::move(entry));
    // The parent's entry is already in the list, so an object always comes before its children.
    for (int i = 0; i < object.transform().childCount(); ++i) {
        AddObject(object.transform().GetChild(i)->gameObject(), path, objects);
    }
}

}  // namespace

Json SceneDump::Make() {
    Json objects = Json::array();
    for (Scene* scene : {&SceneManager::activeScene(), &SceneManager::persistentScene()}) {
        for (GameObject* root : scene->GetRootGameObjects()) {
            AddObject(*root, "", objects);
        }
    }
    Json dump;
    dump["scene"] = SceneManager::activeScene().name();
    dump["screenSize"] = {Screen::width(), Screen::height()};
    dump["objects"] = std::move(objects);
    return dump;
}

bool SceneDump::Write(const std::string& path) {
    try {
        // Indented by two spaces and ended with a newline. A FileError goes no further than the
        // log and the false result.
        AtomicFile::Replace(path, Make().dump(2) + "\n");
    } catch (const FileError& error) {
        Log::Error(std::string("cannot write the scene dump: ") + error.what());
        return false;
    }
    return true;
}

}  // namespace Platform
