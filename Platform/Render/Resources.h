#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <vector>

struct SDL_RWops;

namespace Platform {

class Sprite;
class Texture;
struct Material;
class AudioClip;
struct DrawState;

// A packaged resource that could not be found or decoded; what() names its path.
class ResourceError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Packaged pictures, sounds and materials by path without extension ("Images/UI/Buttons/Play",
// "Audio/click", "Materials/Opaque"). Each is loaded once and cached.
class Resources {
public:
    // Reads a file of the packaged data by relative path; nullopt when it does not exist.
    using Reader = std::function<std::optional<std::vector<std::uint8_t>>(const std::string&)>;
    static void SetReader(Reader reader);
    // The bytes of a packaged file by its full relative path ("Layouts/Demo.json"). Throws
    // ResourceError when it does not exist or no packaged data is mounted.
    static std::vector<std::uint8_t> ReadFile(const std::string& path);
    // The same, nullopt when the file does not exist or no packaged data is mounted.
    static std::optional<std::vector<std::uint8_t>> TryReadFile(const std::string& path);
    static bool Exists(const std::string& path);

    // Opens a packaged file as a stream, null when it does not exist. Set by the program so big
    // files are read a part at a time; without one the file is read whole into the stream.
    using StreamOpener = std::function<SDL_RWops*(const std::string&)>;
    static void SetStreamOpener(StreamOpener opener);
    // A stream over a packaged file by its full relative path, for the caller (or a library it
    // gives it to) to close. Throws ResourceError when it does not exist.
    static SDL_RWops* OpenStream(const std::string& path);
    // Whether the program set a stream opener; with one, OpenStreamIfPresent is the stream
    // opener's answer: null when the file does not exist.
    static bool Streams();
    static SDL_RWops* OpenStreamIfPresent(const std::string& path);

    // Throws ResourceError when the resource is missing or broken.
    template <class T>
    static std::shared_ptr<T> Load(const std::string& path);

    // Makes a material known under a path of the program's choosing, drawn with this state
    // (a grey rendering mode for greyed-out controls). A definition outlives Clear(); defining
    // a path again replaces what it loads from then on.
    static void DefineMaterial(const std::string& path, const DrawState& state);

    // The cached resource of the type at the path, made on first use: the one cache that the
    // loaders of other modules (the sounds) share, so Clear() forgets theirs too.
    static std::shared_ptr<void> CachedOrMade(std::type_index type, const std::string& path,
                                              const std::function<std::shared_ptr<void>()>& make);

    // Forgets every cached resource (a test's fresh start).
    static void Clear();
};

// Pictures: path + ".png".
template <>
std::shared_ptr<Texture> Resources::Load<Texture>(const std::string& path);
template <>
std::shared_ptr<Sprite> Resources::Load<Sprite>(const std::string& path);
// Materials: those defined by DefineMaterial, and the built-in "Materials/Opaque" (copies
// without blending: cheaper for pictures with no transparency, such as a full-screen
// background) and "Materials/Default".
template <>
std::shared_ptr<Material> Resources::Load<Material>(const std::string& path);
// Sounds: path + ".wav", else path + ".ogg"; loaded by the audio module.
template <>
std::shared_ptr<AudioClip> Resources::Load<AudioClip>(const std::string& path);

}  // namespace Platform
