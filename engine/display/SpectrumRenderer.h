#pragma once

#include <complex>
#include <cstdint>
#include <vector>

#include <QImage>
#include <QSize>

#include "engine/display/Fft.h"
#include "engine/display/FlamePalette.h"

namespace echoloop::display {

class Viewport;

// The "烈焰" picture: one short-time spectrum per pixel column (channels mixed), low frequencies at
// the bottom, log magnitude through the flame palette. The cost depends on the width only, never
// on the zoom, because each column reads one window around its centre.
class SpectrumRenderer {
public:
    static constexpr int kFftSize = 512;
    /// Magnitudes at or below this many dB under a full-scale sine are black.
    static constexpr float kFloorDb = -96.0f;
    /// Magnitudes at or above this many dB under a full-scale sine are white.
    static constexpr float kCeilingDb = -12.0f;

    SpectrumRenderer();

    /// Draws the visible columns of `view` into a new image of `size`. samples: interleaved,
    /// `length` frames; null gives a black picture. GUI thread.
    QImage Render(const int16_t* samples, int channels, uint64_t length, const Viewport& view,
                  QSize size) const;

private:
    void ColumnLevels(const int16_t* samples, int channels, uint64_t length, int64_t centre,
                      std::vector<float>& levels) const;

    Fft m_fft;
    std::vector<float> m_window;
    FlamePalette m_palette;
    mutable std::vector<std::complex<float>> m_buffer;
};

} // namespace echoloop::display
