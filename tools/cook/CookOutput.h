#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "Image.h"

namespace TesselCook {

// The packaged data folder being filled. Resources are named as the game loads them, without
// extension ("Images/Icons/Game/Tile/MirelTile"); each file is written beside its final name
// first and then moved into place, so the game never reads half a file.
class CookOutput {
public:
    explicit CookOutput(std::filesystem::path root);

    void Picture(const std::string& resource, const Image& image, bool dither = false);
    void Sound(const std::string& resource, const std::vector<float>& samples);
    // Long pieces go as Ogg Vorbis; a WAV of the same name from an older cook is removed, since
    // the game would load it first.
    void Music(const std::string& resource, const std::vector<float>& samples);

    // Every file written so far, relative to the root.
    const std::vector<std::string>& Written() const { return written_; }

private:
    std::filesystem::path Prepare(const std::string& file);
    void WriteBytes(const std::string& file, const std::vector<std::uint8_t>& bytes);
    void Commit(const std::filesystem::path& part, const std::string& file);

    std::filesystem::path root_;
    std::vector<std::string> written_;
};

}  // namespace TesselCook
