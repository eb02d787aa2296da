#pragma once

#include <cstdint>

#include <QRgb>

class QImage;

class QPainter;
class QRect;
namespace echoloop::engine {
class IRegions;
}

namespace echoloop::display {

class Viewport;

// What is drawn over the cached waveform on every paint: the regions, the selection and the
// cursor. All of it is cheap, so moving the cursor never redraws the audio.
class OverlayPainter {
public:
    /// Blends the regions into `layer` (RGB32, the drawing area) as alternating blue/amber
    /// translucent bands with a line at each start. Works on the pixels directly: an hour of
    /// sentences is a thousand bands, too many for one painter call each. GUI thread.
    static void TintRegions(QImage& layer, const Viewport& view, const echoloop::engine::IRegions& regions);
    /// Each region's place in time near the top of its band, where the band is wide enough for it.
    static void PaintRegionNumbers(QPainter& painter, const QRect& area, const Viewport& view,
                                   const echoloop::engine::IRegions& regions);
    /// The frames [start, end) as a light band; nothing when empty.
    static void PaintSelection(QPainter& painter, const QRect& area, const Viewport& view, uint64_t start,
                               uint64_t end);
    /// A one-pixel vertical line at the frame's column when it is on screen.
    static void PaintCursor(QPainter& painter, const QRect& area, const Viewport& view, uint64_t frame,
                            QRgb color);
};

} // namespace echoloop::display
