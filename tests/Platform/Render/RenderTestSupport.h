#pragma once

#include <SDL.h>
#include <SDL_image.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Platform/Base/Math.h"
#include "Platform/Render/Material.h"
#include "Platform/Render/Renderer.h"
#include "Platform/Render/Resources.h"

namespace Platform::Testing {

// A material that draws desaturated, defined as a game defines the one of its greyed-out
// controls.
inline std::shared_ptr<Material> GreyMaterial() {
    Resources::DefineMaterial("Materials/Grey", {.color = ColorMode::Grey});
    return Resources::Load<Material>("Materials/Grey");
}

// A one-colour PNG made in memory, so the tests need no picture files.
inline std::vector<std::uint8_t> PngBytes(int width, int height, Color color) {
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    auto byte = [](float c) { return static_cast<Uint8>(std::lround(c * 255)); };
    SDL_FillRect(
        surface, nullptr,
        SDL_MapRGBA(surface->format, byte(color.r), byte(color.g), byte(color.b), byte(color.a)));
    std::vector<std::uint8_t> buffer(static_cast<size_t>(width) * height * 4 + 4096);
    SDL_RWops* stream = SDL_RWFromMem(buffer.data(), static_cast<int>(buffer.size()));
    IMG_SavePNG_RW(surface, stream, 0);
    buffer.resize(static_cast<size_t>(SDL_RWtell(stream)));
    SDL_RWclose(stream);
    SDL_FreeSurface(surface);
    return buffer;
}

// Packaged data made of files held in memory, by relative path.
class InMemoryData {
public:
    InMemoryData() {
        Resources::SetReader([this](const std::string& path) {
            auto found = files_.find(path);
            return found == files_.end() ? std::nullopt
                                         : std::optional<std::vector<std::uint8_t>>(found->second);
        });
    }
    ~InMemoryData() { Resources::SetReader(nullptr); }
    void Add(const std::string& path, std::vector<std::uint8_t> bytes) {
        files_[path] = std::move(bytes);
    }

private:
    std::map<std::string, std::vector<std::uint8_t>> files_;
};

// The build's packaged data folder as the resource reader.
class BuildData {
public:
    BuildData() {
        Resources::SetReader(
            [](const std::string& path) -> std::optional<std::vector<std::uint8_t>> {
                std::ifstream in(std::filesystem::path(TESSEL_DATA_DIR) / path, std::ios::binary);
                if (!in) {
                    return std::nullopt;
                }
                return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), {});
            });
    }
    ~BuildData() { Resources::SetReader(nullptr); }
};

// A drawing pass that lives as long as the test needs it.
class ScopedPass {
public:
    ScopedPass(int order, Renderer::Pass pass) : id_(Renderer::AddPass(order, std::move(pass))) {}
    ~ScopedPass() { Renderer::RemovePass(id_); }
    ScopedPass(const ScopedPass&) = delete;
    ScopedPass& operator=(const ScopedPass&) = delete;

private:
    int id_;
};

struct Rgba {
    int r, g, b, a;
    bool operator==(const Rgba&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const Rgba& c) {
    return out << "(" << c.r << ", " << c.g << ", " << c.b << ", " << c.a << ")";
}

// A pixel of a read-back frame; x from the left, y from the BOTTOM like the drawing calls.
inline Rgba PixelAt(const std::vector<std::uint8_t>& rgba, int width, int height, int x, int y) {
    const size_t at = (static_cast<size_t>(height - 1 - y) * width + x) * 4;
    return {rgba[at], rgba[at + 1], rgba[at + 2], rgba[at + 3]};
}

}  // namespace Platform::Testing
