#include "Platform/Render/Resources.h"

#include <map>
#include <typeindex>
#include <utility>

#include "Platform/Audio/AudioClip.h"
#include "Platform/Render/Material.h"
#include "Platform/Render/Sprite.h"
#include "Platform/Render/Texture.h"

namespace Platform {
namespace {

Resources::Reader& CurrentReader() {
    static Resources::Reader reader;
    return reader;
}

std::map<std::pair<std::type_index, std::string>, std::shared_ptr<void>>& Cache() {
    static std::map<std::pair<std::type_index, std::string>, std::shared_ptr<void>> cache;
    return cache;
}

std::optional<std::vector<std::uint8_t>> TryRead(const std::string& path) {
    if (!CurrentReader()) {
        return std::nullopt;
    }
    return CurrentReader()(path);
}

template <class T, class Make>
std::shared_ptr<T> Cached(const std::string& path, Make make) {
    const auto key = std::make_pair(std::type_index(typeid(T)), path);
    auto found = Cache().find(key);
    if (found != Cache().end()) {
        return std::static_pointer_cast<T>(found->second);
    }
    std::shared_ptr<T> made = make();
    Cache().emplace(key, made);
    return made;
}

}  // namespace

void Resources::SetReader(Reader reader) {
    CurrentReader() = std::move(reader);
    Clear();
}

std::vector<std::uint8_t> Resources::ReadFile(const std::string& path) {
    if (!CurrentReader()) {
        throw ResourceError("cannot load " + path + ": no packaged data is mounted");
    }
    std::optional<std::vector<std::uint8_t>> bytes = TryRead(path);
    if (!bytes) {
        throw ResourceError("missing resource: " + path);
    }
    return std::move(*bytes);
}

bool Resources::Exists(const std::string& path) {
    return TryRead(path).has_value();
}

void Resources::Clear() {
    Cache().clear();
}

template <>
std::shared_ptr<Texture> Resources::Load<Texture>(const std::string& path) {
    return Cached<Texture>(path, [&] {
        const std::vector<std::uint8_t> bytes = ReadFile(path + ".png");
        return Texture::FromImageBytes(bytes, path);
    });
}

template <>
std::shared_ptr<Sprite> Resources::Load<Sprite>(const std::string& path) {
    return Cached<Sprite>(path, [&] {
        auto sprite = Sprite::Create(Load<Texture>(path));
        sprite->name = path.substr(path.find_last_of('/') + 1);
        sprite->resourcePath = path;
        return sprite;
    });
}

template <>
std::shared_ptr<Material> Resources::Load<Material>(const std::string& path) {
    return Cached<Material>(path, [&] {
        auto material = std::make_shared<Material>();
        material->name = path;
        if (path == "Materials/TesselGray") {
            material->state.color = ColorMode::Grey;
        } else if (path == "Materials/Opaque") {
            material->state.blend = BlendMode::Opaque;
        } else if (path != "Materials/Default") {
            throw ResourceError("missing resource: " + path);
        }
        return material;
    });
}

template <>
std::shared_ptr<AudioClip> Resources::Load<AudioClip>(const std::string& path) {
    return Cached<AudioClip>(path, [&] {
        for (const char* extension : {".wav", ".ogg"}) {
            if (std::optional<std::vector<std::uint8_t>> bytes = TryRead(path + extension)) {
                const std::string name = path.substr(path.find_last_of('/') + 1);
                return std::make_shared<AudioClip>(name, std::move(*bytes), path);
            }
        }
        throw ResourceError("missing resource: " + path);
    });
}

}  // namespace Platform
