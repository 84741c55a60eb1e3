#pragma once

#include <cstdint>
#include <vector>

#include "Wav.h"

namespace TesselCook {

// A complete Ogg Vorbis file of mono `samples` (-1 to 1) at the encoder's variable bit rate for
// `quality` (-0.1 smallest to 1 best). The file holds exactly the samples given, so a piece
// that loops without a seam still does once decoded.
std::vector<std::uint8_t> EncodeVorbis(const std::vector<float>& samples, float quality,
                                       int sampleRate = SampleRate);

}  // namespace TesselCook
