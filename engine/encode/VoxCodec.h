#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace echoloop::engine {

// Dialogic / OKI 4-bit ADPCM as found in raw .vox files: 12-bit samples, high nibble first, the
// predictor starting at 0 with the smallest step. .vox files carry no header; they are 8000 Hz mono
// by convention.

/// The sample rate (Hz) of .vox files.
inline constexpr int kVoxRate = 8000;

/// Decodes raw ADPCM bytes to 16-bit mono samples, two per byte. Any thread.
std::vector<int16_t> DecodeVox(const uint8_t* data, size_t size);

/// Encodes 16-bit mono samples (at kVoxRate) to raw ADPCM bytes; an odd count is padded with one
/// silent sample. Any thread.
std::vector<uint8_t> EncodeVox(const int16_t* mono8k, size_t n);

} // namespace echoloop::engine
