#include "engine/display/OverlayPainter.h"

#include <algorithm>
#include <vector>

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QRect>

#include "engine/IRegions.h"
#include "engine/display/DisplayColors.h"
#include "engine/display/RegionLabels.h"
#include "engine/display/Viewport.h"

using echoloop::engine::IRegions;

namespace echoloop::display {

namespace {

// Column span [left, right) of the frames [start, end) inside an area of `width`; false when off
// screen. A non-empty span is at least one pixel wide so a short region still shows.
bool Span(const Viewport& view, int width, uint64_t start, uint64_t end, int& left, int& right) {
    const int64_t x0 = view.XOf(start);
    const int64_t x1 = std::max(view.XOf(end), x0 + 1);
    if (x1 <= 0 || x0 >= width) {
        return false;
    }
    left = static_cast<int>(std::max<int64_t>(0, x0));
    right = static_cast<int>(std::min<int64_t>(width, x1));
    return true;
}

} // namespace

void OverlayPainter::TintRegions(QImage& layer, const Viewport& view, const IRegions& regions) {
    const int width = layer.width();
    const int count = regions.GetCount();
    if (count == 0 || width <= 0) {
        return;
    }
    // Per column: 0 none, 1 odd band, 2 even band, 3 odd start line, 4 even start line.
    constexpr QRgb kTints[] = {0, colors::kRegionOdd, colors::kRegionEven, colors::kRegionEdgeOdd,
                               colors::kRegionEdgeEven};
    std::vector<uint8_t> tint(width, 0);
    for (int n = 1; n <= count; ++n) {
        const IRegions::Region r = regions.GetRegion(n);
        int left = 0;
        int right = 0;
        if (!Span(view, width, r.start, uint64_t(r.start) + r.length, left, right)) {
            continue;
        }
        const uint8_t band = n % 2 == 1 ? 1 : 2;
        for (int x = left; x < right; ++x) {
            // A start line is never covered by a neighbour's band.
            if (tint[x] < 3) {
                tint[x] = band;
            }
        }
        if (view.XOf(r.start) >= 0) {
            tint[left] = band + 2;
        }
    }
    // Premultiplied tint and the weight left to the pixel below, per tint.
    int tr[5], tg[5], tb[5], keep[5];
    for (int t = 1; t < 5; ++t) {
        const int a = qAlpha(kTints[t]);
        tr[t] = qRed(kTints[t]) * a;
        tg[t] = qGreen(kTints[t]) * a;
        tb[t] = qBlue(kTints[t]) * a;
        keep[t] = 255 - a;
    }
    // (v * 257 + 257) >> 16 divides 0..65025 by 255 exactly enough for colours.
    const auto div255 = [](int v) { return (v * 257 + 257) >> 16; };
    for (int y = 0; y < layer.height(); ++y) {
        QRgb* row = reinterpret_cast<QRgb*>(layer.scanLine(y));
        for (int x = 0; x < width; ++x) {
            const int t = tint[x];
            if (t == 0) {
                continue;
            }
            const QRgb p = row[x];
            row[x] = qRgb(div255(tr[t] + qRed(p) * keep[t]), div255(tg[t] + qGreen(p) * keep[t]),
                          div255(tb[t] + qBlue(p) * keep[t]));
        }
    }
}

void OverlayPainter::PaintRegionNumbers(QPainter& painter, const QRect& area, const Viewport& view,
                                        const IRegions& regions) {
    const int count = regions.GetCount();
    const QFontMetrics metrics(painter.font());
    // No number fits a band narrower than this; skipping those keeps a wide zoom cheap.
    const int narrowest = metrics.horizontalAdvance(QStringLiteral("0")) + 6;
    painter.setPen(QColor::fromRgb(colors::kRegionNumber));
    const std::vector<int> labels = RegionLabelsInTimeOrder(regions);
    for (int n = 1; n <= count; ++n) {
        const IRegions::Region r = regions.GetRegion(n);
        int left = 0;
        int right = 0;
        if (!Span(view, area.width(), r.start, uint64_t(r.start) + r.length, left, right) ||
            right - left < narrowest) {
            continue;
        }
        const QString text = QString::number(labels[n - 1]);
        if (metrics.horizontalAdvance(text) + 6 <= right - left) {
            painter.drawText(area.left() + left + 3, area.top() + 2 + metrics.ascent(), text);
        }
    }
}

void OverlayPainter::PaintSelection(QPainter& painter, const QRect& area, const Viewport& view,
                                    uint64_t start, uint64_t end) {
    int left = 0;
    int right = 0;
    if (start >= end || !Span(view, area.width(), start, end, left, right)) {
        return;
    }
    painter.fillRect(QRect(area.left() + left, area.top(), right - left, area.height()),
                     QColor::fromRgba(colors::kSelection));
}

void OverlayPainter::PaintCursor(QPainter& painter, const QRect& area, const Viewport& view, uint64_t frame,
                                 QRgb color) {
    int64_t x = view.XOf(frame);
    // The very end of the content is the right edge, not one past it.
    if (x == area.width() && frame == view.First() + view.Visible()) {
        x = area.width() - 1;
    }
    if (x < 0 || x >= area.width()) {
        return;
    }
    painter.fillRect(QRect(area.left() + static_cast<int>(x), area.top(), 1, area.height()),
                     QColor::fromRgb(color));
}

} // namespace echoloop::display
