#pragma once

#include <filesystem>

#include "Image.h"

namespace TesselCook {

// Writes the picture as a 32-bit RGBA PNG. `dither` spreads the rounding to 8 bits over a fixed
// pattern, so that wide gentle gradients show no bands. Throws std::runtime_error on failure.
void SavePng(const Image& image, const std::filesystem::path& path, bool dither = false);

}  // namespace TesselCook
