/*
 * Computes the split band's next position from the current one; each move returns a changed copy,
 * which the caller has to keep.
 */
#include "app/core/SplitBand.h"

namespace echoloop::app {

QRect SplitBand::InitialRect(QSize screen) {
    const int half = (screen.height() - kBottomReserve) / 2;
    return QRect(0, half, screen.width(), half);
}

SplitBand SplitBand::MovedDown(int screenHeight, int step) const {
    const int usable = screenHeight - kBottomReserve;
    const int half = usable / 2;
    SplitBand next = *this;
    if (phase == 0) {
        if (top < half) {
            next.top = top + step;
            next.bottom = usable;
        } else {
            // With a screen height of 1080, usable is 1052 and half 526, so the initial band (top
            // 526) flips on the first move down to 0..526.
            next.phase = 1;
            next.top = 0;
            next.bottom = half;
        }
    } else if (bottom + step < usable) {
        next.bottom = bottom + step;
    } else {
        // The band now fills the usable height, and phase 0 makes the next move down shrink it
        // from the top.
        next.bottom = usable;
        next.phase = 0;
    }
    return next;
}

SplitBand SplitBand::MovedUp(int screenHeight, int step) const {
    const int half = (screenHeight - kBottomReserve) / 2;
    SplitBand next = *this;
    if (phase == 0) {
        if (top - step > 0) {
            next.top = top - step;
        }
    } else if (bottom > half) {
        next.bottom = bottom - step;
    }
    return next;
}

} // namespace echoloop::app
