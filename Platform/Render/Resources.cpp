/*
 * Turns packaged paths into raw bytes, streams or shared objects. Bytes come from the installed
 * reader, and streams from the installed opener or, without one, from a memory stream over the
 * reader's bytes. Loaded objects go through one cache keyed by type and path, so a loader's lambda
 * runs only on a miss. The reader, opener, cache and material definitions are process-wide statics
 * that no lock guards here.
 */
#include "Platform/Render/Resources.h"

#include <SDL.h>

#include <map>
#include <typeindex>
#include <utility>

#include "Platform/Render/Material.h"
#include "Platform/Render/Sprite.h"
#include "Platform/Render/Texture.h"

namespace Platform {
namespace {

Resources::Reader& CurrentReader() {
    static Resources::Reader reader;
    return reader;
}

Resources::StreamOpener& CurrentOpener() {
    static Resources::StreamOpener opener;
    return opener;
}

// A memory stream that owns its bytes and frees them when closed.
SDL_RWops* OwningMemoryStream(std::vector<std::uint8_t> bytes) {
    // The bytes live on the heap because SDL's memory stream only points at them, so they must
    // outlast this call. SDL refuses a block of zero bytes, so an empty file gives null here and
    // OpenStream throws.
    auto* owned = new std::vector<std::uint8_t>(std::move(bytes));
    SDL_RWops* memory = SDL_RWFromConstMem(owned->data(), static_cast<int>(owned->size()));
    if (memory == nullptr) {
        delete owned;
        return nullptr;
    }
    SDL_RWops* stream = SDL_AllocRW();
    if (stream == nullptr) {
        SDL_RWclose(memory);
        delete owned;
        return nullptr;
    }
    stream->type = SDL_RWOPS_UNKNOWN;
    stream->hidden.unknown.data1 = memory;
    stream->hidden.unknown.data2 = owned;
    stream->size = [](SDL_RWops* self) {
        return SDL_RWsize(static_cast<SDL_RWops*>(self->hidden.unknown.data1));
    };
    stream->seek = [](SDL_RWops* self, Sint64 offset, int whence) {
        return SDL_RWseek(static_cast<SDL_RWops*>(self->hidden.unknown.data1), offset, whence);
    };
    stream->read = [](SDL_RWops* self, void* buffer, size_t size, size_t count) {
        return SDL_RWread(static_cast<SDL_RWops*>(self->hidden.unknown.data1), buffer, size, count);
    };
    stream->write = [](SDL_RWops*, const void*, size_t, size_t) -> size_t { return 0; };
    stream->close = [](SDL_RWops* self) {
        // The inner stream goes first, while the bytes it points at still exist; the wrapper goes
        // last because it holds both pointers.
        SDL_RWclose(static_cast<SDL_RWops*>(self->hidden.unknown.data1));
        delete static_cast<std::vector<std::uint8_t>*>(self->hidden.unknown.data2);
        SDL_FreeRW(self);
        return 0;
    };
    return stream;
}

// The type is part of the key because a sprite and its texture are cached under the same path.
std::map<std::pair<std::type_index, std::string>, std::shared_ptr<void>>& Cache() {
    static std::map<std::pair<std::type_index, std::string>, std::shared_ptr<void>> cache;
    return cache;
}

std::map<std::string, DrawState>& MaterialDefinitions() {
    static std::map<std::string, DrawState> definitions;
    return definitions;
}

std::optional<std::vector<std::uint8_t>> TryRead(const std::string& path) {
    if (!CurrentReader()) {
        return std::nullopt;
    }
    return CurrentReader()(path);
}

template <class T, class Make>
std::shared_ptr<T> Cached(const std::string& path, Make make) {
    // The cast back from void is sound only while every entry stored under typeid(T) really points
    // to a T.
    return std::static_pointer_cast<T>(Resources::CachedOrMade(
        typeid(T), path, [&]() -> std::shared_ptr<void> { return make(); }));
}

}  // namespace

void Resources::SetReader(Reader reader) {
    CurrentReader() = std::move(reader);
    // Objects made from the previous reader's data must not answer for the new one.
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

std::optional<std::vector<std::uint8_t>> Resources::TryReadFile(const std::string& path) {
    return TryRead(path);
}

std::shared_ptr<void> Resources::CachedOrMade(std::type_index type, const std::string& path,
                                              const std::function<std::shared_ptr<void>()>& make) {
    const auto key = std::make_pair(type, path);
    auto found = Cache().find(key);
    if (found != Cache().end()) {
        return found->second;
    }
    // Nothing is stored until make returns, so a load that throws is tried again next time. make
    // may itself load other resources, as a sprite does its texture.
    std::shared_ptr<void> made = make();
    Cache().emplace(key, made);
    return made;
}

bool Resources::Streams() {
    return static_cast<bool>(CurrentOpener());
}

SDL_RWops* Resources::OpenStreamIfPresent(const std::string& path) {
    // Unlike OpenStream, this never falls back to the reader: without an opener the answer is
    // null.
    return CurrentOpener() ? CurrentOpener()(path) : nullptr;
}

void Resources::SetStreamOpener(StreamOpener opener) {
    CurrentOpener() = std::move(opener);
}

SDL_RWops* Resources::OpenStream(const std::string& path) {
    if (!CurrentOpener()) {
        SDL_RWops* stream = OwningMemoryStream(ReadFile(path));
        if (stream == nullptr) {
            throw ResourceError("cannot open " + path + ": " + SDL_GetError());
        }
        return stream;
    }
    SDL_RWops* stream = CurrentOpener()(path);
    if (stream == nullptr) {
        throw ResourceError("missing resource: " + path);
    }
    return stream;
}

bool Resources::Exists(const std::string& path) {
    // Reads the whole file through the reader just to answer, and keeps none of it.
    return TryRead(path).has_value();
}

void Resources::DefineMaterial(const std::string& path, const DrawState& state) {
    MaterialDefinitions()[path] = state;
    // Dropping the cached material makes the next Load pick up the new state; holders of the old
    // object keep it unchanged.
    Cache().erase(std::make_pair(std::type_index(typeid(Material)), path));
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
        // "Images/UI/Play" is named "Play". Without a slash, npos + 1 wraps to 0 and the whole
        // path becomes the name.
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
        // Definitions are looked up first, so a program can override the built-in paths too.
        // "Materials/Default" keeps the state a new Material starts with.
        if (const auto defined = MaterialDefinitions().find(path);
            defined != MaterialDefinitions().end()) {
            material->state = defined->second;
        } else if (path == "Materials/Opaque") {
            material->state.blend = BlendMode::Opaque;
        } else if (path != "Materials/Default") {
            throw ResourceError("missing resource: " + path);
        }
        return material;
    });
}

}  // namespace Platform
