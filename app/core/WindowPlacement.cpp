#include "app/core/WindowPlacement.h"

#include <algorithm>
#include <cstdint>

namespace echoloop::app {

namespace {
constexpr int kFirstRunWidth = 772;
constexpr int kFirstRunHeight = 333;
// Larger than any desktop; a bigger stored size is corruption.
constexpr int64_t kLargestSide = 100000;

int64_t OverlapArea(const QRect& a, const QRect& b) {
    const QRect both = a.intersected(b);
    return both.isEmpty() ? 0 : int64_t{both.width()} * both.height();
}
} // namespace

WindowPlacement WindowPlacement::FromStored(int maximizedState, int left, int top, int right, int bottom) {
    WindowPlacement placement;
    // 64-bit: the stored values may be anything, and right - left must not overflow.
    const int64_t width = int64_t{right} - left;
    const int64_t height = int64_t{bottom} - top;
    const bool sane = width > 0 && height > 0 && width <= kLargestSide && height <= kLargestSide;
    placement.rect = sane ? QRect(left, top, static_cast<int>(width), static_cast<int>(height))
                          : QRect(0, 0, kFirstRunWidth, kFirstRunHeight);
    placement.maximised = maximizedState == kMaximised;
    // A minimised or any other saved state comes back normal; only a never-saved one is centred.
    placement.centre = maximizedState == kNeverSaved;
    return placement;
}

QRect WindowPlacement::FittedOnto(const QRect& rect, const QList<QRect>& screens) {
    if (screens.isEmpty()) {
        return rect;
    }
    const auto best = std::max_element(screens.begin(), screens.end(), [&](const QRect& a, const QRect& b) {
        return OverlapArea(rect, a) < OverlapArea(rect, b);
    });
    const QRect screen = OverlapArea(rect, *best) > 0 ? *best : screens.front();
    QRect fitted(rect.topLeft(), rect.size().boundedTo(screen.size()));
    fitted.moveLeft(
        std::clamp(fitted.left(), screen.left(), screen.left() + screen.width() - fitted.width()));
    fitted.moveTop(std::clamp(fitted.top(), screen.top(), screen.top() + screen.height() - fitted.height()));
    return fitted;
}

} // namespace echoloop::app
