#pragma once

#include <cstdint>

#include <QString>

class QPainter;
class QRect;

namespace echoloop::display {

class Viewport;

// The time scale above the waveform: "mm:ss" labels at a round interval that leaves room for the
// text, with minor ticks between them.
class TimeRuler {
public:
    static constexpr int kHeight = 18;
    /// Least distance between two labels, pixels.
    static constexpr int kMinLabelSpacing = 80;

    /// Round label interval, milliseconds, for a scale of msPerPixel.
    static int64_t StepMs(double msPerPixel);
    /// Label of a time: minutes (not wrapped at the hour) and seconds, with as many decimals as
    /// the step needs, e.g. "01:05", "75:00", "00:03.5", "00:00.25".
    static QString Label(int64_t ms, int64_t stepMs);

    /// Paints the ruler into `rect` for the visible part of `view`. GUI thread.
    static void Paint(QPainter& painter, const QRect& rect, const Viewport& view, int sampleRate);
};

} // namespace echoloop::display
