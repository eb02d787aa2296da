/*
 * Paints a time scale whose ticks and labels sit at round times. Paint derives the milliseconds
 * per pixel from the view, StepMs picks the label interval, MinorStep divides it for the ticks,
 * and Label writes the text with the decimals that interval needs. Nothing is kept between calls.
 */
#include "engine/display/TimeRuler.h"

#include <QPainter>
#include <QRect>

#include "engine/display/DisplayColors.h"
#include "engine/display/Viewport.h"

namespace echoloop::display {

namespace {

// Milliseconds, in rising order: StepMs returns the first entry that is wide enough.
constexpr int64_t kSteps[] = {1,      2,      5,      10,     20,      50,     100,   200,
                              500,    1000,   2000,   5000,   10000,   15000,  30000, 60000,
                              120000, 300000, 600000, 900000, 1800000, 3600000};

// 15000 gives 3000, 2 gives 1, and 1 stays 1. The result divides each step in kSteps evenly, so
// Paint meets every label time while walking the minor ticks.
int64_t MinorStep(int64_t step) {
    if (step % 5 == 0 && step >= 5) {
        return step / 5;
    }
    return step >= 2 ? step / 2 : step;
}

} // namespace

// At 10 ms per pixel a label needs 80 * 10 = 800 ms, so the step is 1000. Scales above 45000 ms
// per pixel fall through to the last entry, one hour.
int64_t TimeRuler::StepMs(double msPerPixel) {
    for (int64_t step : kSteps) {
        if (static_cast<double>(step) >= msPerPixel * kMinLabelSpacing) {
            return step;
        }
    }
    return kSteps[std::size(kSteps) - 1];
}

QString TimeRuler::Label(int64_t ms, int64_t stepMs) {
    const int64_t minutes = ms / 60000;
    const int64_t seconds = ms / 1000 % 60;
    QString text = QStringLiteral("%1:%2").arg(minutes, 2, 10, QChar('0')).arg(seconds, 2, 10, QChar('0'));
    if (stepMs % 1000 == 0) {
        return text;
    }
    if (stepMs % 100 == 0) {
        return text + QStringLiteral(".%1").arg(ms / 100 % 10);
    }
    // For 1250 ms at a step of 50, 1250 / 10 % 100 is 25, giving "00:01.25".
    if (stepMs % 10 == 0) {
        return text + QStringLiteral(".%1").arg(ms / 10 % 100, 2, 10, QChar('0'));
    }
    return text + QStringLiteral(".%1").arg(ms % 1000, 3, 10, QChar('0'));
}

void TimeRuler::Paint(QPainter& painter, const QRect& rect, const Viewport& view, int sampleRate) {
    painter.fillRect(rect, QColor::fromRgb(colors::kRulerBackground));
    if (sampleRate <= 0 || view.Length() == 0) {
        return;
    }
    const double msPerPixel =
        static_cast<double>(view.Visible()) * 1000.0 / sampleRate / static_cast<double>(view.Width());
    const int64_t step = StepMs(msPerPixel);
    const int64_t minor = MinorStep(step);
    const int64_t firstMs = static_cast<int64_t>(view.First()) * 1000 / sampleRate;
    const int64_t lastMs = static_cast<int64_t>(view.First() + view.Visible()) * 1000 / sampleRate;

    painter.save();
    QFont font = painter.font();
    font.setPixelSize(11);
    painter.setFont(font);
    const int bottom = rect.bottom();
    // Starts at the first multiple of minor not before firstMs: 1234 with a minor step of 200
    // gives 1400. Ticks thus stay tied to their times when the view scrolls.
    for (int64_t ms = (firstMs + minor - 1) / minor * minor; ms <= lastMs; ms += minor) {
        const int x = rect.left() + static_cast<int>(view.XOf(static_cast<uint64_t>(ms * sampleRate / 1000)));
        const bool major = ms % step == 0;
        painter.setPen(QColor::fromRgb(colors::kRulerTick));
        painter.drawLine(x, bottom - (major ? 6 : 3), x, bottom);
        if (major) {
            painter.setPen(QColor::fromRgb(colors::kRulerText));
            painter.drawText(QRect(x + 3, rect.top(), kMinLabelSpacing, rect.height() - 3),
                             Qt::AlignLeft | Qt::AlignVCenter, Label(ms, step));
        }
    }
    painter.restore();
}

} // namespace echoloop::display
