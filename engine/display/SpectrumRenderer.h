#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include <QImage>
#include <QSize>

#include "engine/display/FlamePalette.h"
#include "engine/display/PowerSpectrum.h"
#include "engine/display/SpectrumLevels.h"

namespace echoloop::display {

class Viewport;

// The "烈焰" picture: one short-time spectrum per pixel column (channels mixed), low frequencies at
// the bottom, log magnitude through the flame palette. The cost depends on the width only, never
// on the zoom, because each column reads one window around its centre.
//
// A column depends only on the samples, its centre frame and the height, so computed columns are
// kept by centre: repainting the same view, scrolling by whole columns (a page, a wheel notch
// where the zoom divides evenly) or zooming back only computes the columns not seen lately.
// GUI thread only.
class SpectrumRenderer {
public:
    static constexpr int kFftSize = 512;
    /// Magnitudes at or below this many dB under a full-scale sine are black.
    static constexpr float kFloorDb = -96.0f;
    /// Magnitudes at or above this many dB under a full-scale sine are white.
    static constexpr float kCeilingDb = -12.0f;

    SpectrumRenderer();

    /// Draws the visible columns of `view` into a new image of `size`. samples: interleaved,
    /// `length` frames; null gives a black picture.
    QImage Render(const int16_t* samples, int channels, uint64_t length, const Viewport& view, QSize size);

    /// Drops the kept columns; call whenever the samples may have changed, even at the same
    /// address and length (an edit).
    void ForgetColumns();

    /// Columns computed (not taken from the kept ones) by the last Render.
    int ComputedColumns() const { return m_computed; }

private:
    struct Source {
        const int16_t* samples = nullptr;
        int channels = 0;
        uint64_t length = 0;
        int height = 0;
        bool operator==(const Source&) const = default;
    };
    using Column = std::vector<uint8_t>; // palette level of each row, top to bottom

    const Column& ColumnAt(uint64_t centre);
    void ComputeColumn(uint64_t centre, uint8_t* rows);

    PowerSpectrum m_spectrum;
    SpectrumLevels m_levels;
    std::vector<float> m_window;
    FlamePalette m_palette;
    std::vector<float> m_block;
    std::vector<float> m_power;
    std::vector<uint8_t> m_binLevels;
    std::vector<int> m_rowFirst; // row -> bins [first, last): each row shows the loudest
    std::vector<int> m_rowLast;

    Source m_source;
    // Two generations: columns move from the older to the newer as they are used, and the older
    // is dropped when the newer has grown past a few screens, so memory stays bounded.
    std::unordered_map<uint64_t, Column> m_recent;
    std::unordered_map<uint64_t, Column> m_older;
    int m_computed = 0;
};

} // namespace echoloop::display
