/*
 * Turns an extensionless resource path into a clip by trying ".wav" and then ".ogg", handing the
 * clip either an opener or the file's bytes, depending on Streams().
 */
#include <SDL.h>

#include <optional>
#include <string>
#include <vector>

#include "Platform/Audio/AudioClip.h"
#include "Platform/Render/Resources.h"

namespace Platform {

template <>
std::shared_ptr<AudioClip> Resources::Load<AudioClip>(const std::string& path) {
    return std::static_pointer_cast<AudioClip>(
        CachedOrMade(typeid(AudioClip), path, [&]() -> std::shared_ptr<void> {
            // "Audio/click" gives "click"; with no slash, npos + 1 wraps to 0 and the whole path
            // is the name.
            const std::string name = path.substr(path.find_last_of('/') + 1);
            for (const char* extension : {".wav", ".ogg"}) {
                const std::string file = path + extension;
                if (Streams()) {
                    // Streamed from the packaged file when it plays.
                    if (SDL_RWops* stream = OpenStreamIfPresent(file)) {
                        // This stream only proves that the file exists. The clip's opener makes a
                        // new one each time, and captures file by value because it outlives this
                        // loop.
                        SDL_RWclose(stream);
                        return std::make_shared<AudioClip>(
                            name, [file] { return Resources::OpenStream(file); }, path);
                    }
                } else if (std::optional<std::vector<std::uint8_t>> bytes = TryReadFile(file)) {
                    return std::make_shared<AudioClip>(name, std::move(*bytes), path);
                }
            }
            throw ResourceError("missing resource: " + path);
        }));
}

}  // namespace Platform
