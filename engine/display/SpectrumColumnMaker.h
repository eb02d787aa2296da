#pragma once

#include <cstdint>
#include <vector>

#include "engine/display/PowerSpectrum.h"
#include "engine/display/SpectrumLevels.h"

namespace echoloop::display {

// One column of the "烈焰" picture: the short-time spectrum of a window around a centre frame
// (channels mixed), as flame palette levels, low frequencies at the bottom. A column depends only
// on the samples, its centre and the height. Holds its scratch: one object per thread.
class SpectrumColumnMaker {
public:
    static constexpr int kFftSize = 512;
    /// Magnitudes at or below this many dB under a full-scale sine are black.
    static constexpr float kFloorDb = -96.0f;
    /// Magnitudes at or above this many dB under a full-scale sine are white.
    static constexpr float kCeilingDb = -12.0f;

    SpectrumColumnMaker();

    /// Writes the palette level of each of `height` rows, top to bottom, into rows. samples:
    /// interleaved, `length` frames; frames outside them count as silence.
    void Compute(const int16_t* samples, int channels, uint64_t length, uint64_t centre, int height,
                 uint8_t* rows);

private:
    void MapRows(int height);

    PowerSpectrum m_spectrum;
    SpectrumLevels m_levels;
    std::vector<float> m_window;
    std::vector<float> m_block;
    std::vector<float> m_power;
    std::vector<uint8_t> m_binLevels;
    int m_height = 0;
    std::vector<int> m_rowFirst; // row -> bins [first, last): each row shows the loudest
    std::vector<int> m_rowLast;
};

} // namespace echoloop::display
