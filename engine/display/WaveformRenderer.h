#pragma once

#include <cstdint>

#include <QImage>

namespace echoloop::engine {
class PeakPyramid;
}

namespace echoloop::display {

class Viewport;

// Draws the waveform, one lane per channel, as a min/max bar per pixel column. Above
// kRawBelow frames per pixel it reads the pyramid level whose block is the largest not above the
// column width, so a repaint touches about two peaks per column at any zoom; below it reads the
// samples themselves, and below one frame per pixel it joins the samples with a line.
class WaveformRenderer {
public:
    static constexpr uint64_t kRawBelow = 64;

    struct Source {
        const echoloop::engine::PeakPyramid* peaks = nullptr; ///< may be null or shorter than the content
        const int16_t* samples = nullptr;                     ///< interleaved; may be null
        int channels = 1;
        uint64_t length = 0; ///< frames
    };

    /// Fills `image` (RGB32, the drawing area) with the background and the waveform of the
    /// visible part of `view`. GUI thread.
    void Render(QImage& image, const Source& source, const Viewport& view) const;

    /// The pyramid level for a column of framesPerPixel frames: the coarsest whose block fits.
    static int LevelFor(const echoloop::engine::PeakPyramid& peaks, uint64_t framesPerPixel);

private:
    struct Extent {
        int min = 0;
        int max = -1; ///< max < min: nothing to draw
    };
    static Extent ColumnExtent(const Source& source, int channel, uint64_t first, uint64_t last, int level);
    static void DrawJoinedSamples(QImage& image, const Source& source, const Viewport& view);
};

} // namespace echoloop::display
