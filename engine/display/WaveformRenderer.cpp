/*
 * Draws one horizontal lane per channel, with the waveform around the lane's centre line. When a
 * frame is wider than a pixel and samples are there, Render hands over to DrawJoinedSamples, which
 * joins the samples with a line. Otherwise it draws a vertical bar per pixel column from the
 * lowest to the highest value that ColumnExtent finds, either in the raw samples or in the pyramid
 * level chosen by LevelFor.
 */
#include "engine/display/WaveformRenderer.h"

#include <algorithm>
#include <vector>

#include <QPainter>
#include <QPolygonF>

#include "engine/display/DisplayColors.h"
#include "engine/display/Viewport.h"
#include "engine/pcm/PeakPyramid.h"

using echoloop::engine::PeakPyramid;

namespace echoloop::display {

namespace {

// Samples read per column when no pyramid covers the content: enough to catch the envelope of
// speech, few enough that an hour still draws at once.
constexpr uint64_t kMaxRawPerColumn = 4096;

} // namespace

// Picks the last level, counting up from 0, whose blocks still fit in one pixel, so a column reads
// few peaks without being blurred by blocks wider than itself. Level 0 is the answer even when its
// own blocks are wider.
int WaveformRenderer::LevelFor(const PeakPyramid& peaks, uint64_t framesPerPixel) {
    int level = 0;
    while (level + 1 < peaks.Levels() && peaks.BlockFrames(level + 1) <= framesPerPixel) {
        ++level;
    }
    return level;
}

WaveformRenderer::Extent WaveformRenderer::ColumnExtent(const Source& source, int channel, uint64_t first,
                                                        uint64_t last, int level) {
    // An inverted range: if nothing is read, max stays below min and Render skips the column.
    Extent e{INT16_MAX, INT16_MIN};
    if (level >= 0) {
        const uint64_t block = source.peaks->BlockFrames(level);
        const std::vector<PeakPyramid::Peak>& peaks = source.peaks->Level(level);
        const uint64_t count = peaks.size() / source.channels;
        // Rounds the end up, as the loop's start rounds down, so partly covered blocks count too.
        // With blocks of 256, frames 1000 to 1600 read blocks 3 to 6. The bound by count keeps the
        // index inside the level.
        const uint64_t to = std::min(count, (last + block - 1) / block);
        for (uint64_t i = first / block; i < to; ++i) {
            const PeakPyramid::Peak p = peaks[i * source.channels + channel];
            e.min = std::min<int>(e.min, p.min);
            e.max = std::max<int>(e.max, p.max);
        }
        return e;
    }
    // The division rounds down, so a span of 8191 frames still reads every frame and one of 8192
    // reads every second. A column therefore reads at most about twice kMaxRawPerColumn.
    const uint64_t step = std::max<uint64_t>(1, (last - first) / kMaxRawPerColumn);
    // Start one frame early so neighbouring bars meet and a steep slope stays continuous.
    for (uint64_t f = first > 0 ? first - 1 : 0; f < last; f += step) {
        const int v = source.samples[f * source.channels + channel];
        e.min = std::min(e.min, v);
        e.max = std::max(e.max, v);
    }
    return e;
}

void WaveformRenderer::Render(QImage& image, const Source& source, const Viewport& view) const {
    image.fill(colors::kBackground);
    const int width = image.width();
    const int height = image.height();
    const int channels = std::max(1, source.channels);
    if (width <= 0 || height <= 0) {
        return;
    }
    QRgb* pixels = reinterpret_cast<QRgb*>(image.bits());
    // Counted in pixels rather than bytes, because a scan line may be padded beyond the image's
    // width.
    const qsizetype stride = image.bytesPerLine() / static_cast<qsizetype>(sizeof(QRgb));
    // Rows left over by the division stay background at the bottom: a height of 101 with two
    // channels gives lanes of 50 and one spare row.
    const int laneHeight = height / channels;
    if (laneHeight < 1) {
        return;
    }

    for (int c = 0; c < channels; ++c) {
        const int centre = c * laneHeight + laneHeight / 2;
        std::fill_n(pixels + centre * stride, width, colors::kCentreLine);
        if (c > 0) {
            std::fill_n(pixels + c * laneHeight * stride, width, colors::kLaneSeparator);
        }
    }
    if (source.length == 0 || (source.peaks == nullptr && source.samples == nullptr)) {
        return;
    }
    // Whole division: 0 means fewer frames than pixels are visible.
    const uint64_t framesPerPixel = view.Visible() / static_cast<uint64_t>(view.Width());
    if (framesPerPixel < 1 && source.samples != nullptr) {
        DrawJoinedSamples(image, source, view);
        return;
    }
    // A pyramid that ends before the content or has another channel count is not used, since its
    // peaks are indexed by frame and channel together.
    const bool pyramidCovers = source.peaks != nullptr && source.peaks->Frames() >= source.length &&
                               source.peaks->Channels() == channels;
    // -1 tells ColumnExtent to read raw samples. That needs source.samples, hence the return when
    // there are neither samples nor a fitting pyramid.
    int level = -1;
    if (pyramidCovers && (framesPerPixel >= kRawBelow || source.samples == nullptr)) {
        level = LevelFor(*source.peaks, framesPerPixel);
    } else if (source.samples == nullptr) {
        return;
    }

    for (int x = 0; x < width; ++x) {
        const uint64_t first = view.ColumnStart(x);
        if (first >= source.length) {
            break;
        }
        const uint64_t last = std::min(source.length, std::max(first + 1, view.ColumnStart(x + 1)));
        for (int c = 0; c < channels; ++c) {
            const Extent e = ColumnExtent(source, c, first, last, level);
            if (e.max < e.min) {
                continue;
            }
            const int centre = c * laneHeight + laneHeight / 2;
            // In a second lane of height 100, the centre is 150 and half is 49, so a sample of
            // -32768 lands on row 199, the lane's last. The clamps keep very low lanes from
            // drawing into their neighbours.
            const int half = std::max(1, laneHeight / 2 - 1);
            const int top =
                std::clamp(centre - e.max * half / 32768, c * laneHeight, (c + 1) * laneHeight - 1);
            const int bottom =
                std::clamp(centre - e.min * half / 32768, c * laneHeight, (c + 1) * laneHeight - 1);
            // Both ends are included, so silence still draws one pixel on the centre line.
            for (int y = top; y <= bottom; ++y) {
                pixels[y * stride + x] = colors::kWave;
            }
        }
    }
}

void WaveformRenderer::DrawJoinedSamples(QImage& image, const Source& source, const Viewport& view) {
    const int channels = std::max(1, source.channels);
    const int laneHeight = image.height() / channels;
    const int half = std::max(1, laneHeight / 2 - 1);
    // One extra frame on each side, where the content has it, lets the line run in and out at the
    // picture's edges.
    const uint64_t first = view.First() > 0 ? view.First() - 1 : 0;
    const uint64_t last = std::min(source.length, view.First() + view.Visible() + 1);
    const double pixelsPerFrame = static_cast<double>(view.Width()) / static_cast<double>(view.Visible());

    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor::fromRgb(colors::kWave), 1.5));
    for (int c = 0; c < channels; ++c) {
        const double centre = c * laneHeight + laneHeight / 2.0;
        QPolygonF line;
        line.reserve(static_cast<qsizetype>(last - first));
        for (uint64_t f = first; f < last; ++f) {
            // Each sample sits at the middle of the columns its frame covers.
            const double x =
                (static_cast<double>(f) - static_cast<double>(view.First()) + 0.5) * pixelsPerFrame;
            // At 8 pixels per frame, the view's first frame sits at x = 4 and the one before it at
            // -4, outside the picture.
            line << QPointF(x, centre - source.samples[f * channels + c] * half / 32768.0);
        }
        painter.drawPolyline(line);
        // Dots are 3 pixels across before the pen's width, so they appear only once samples are at
        // least 6 pixels apart. The brush stays set for the next channel, but a polyline is not
        // filled.
        if (pixelsPerFrame >= 6.0) {
            painter.setBrush(QColor::fromRgb(colors::kWave));
            for (const QPointF& p : line) {
                painter.drawEllipse(p, 1.5, 1.5);
            }
        }
    }
}

} // namespace echoloop::display
