#pragma once

#include <QRect>
#include <QSize>

namespace echoloop::app {

// The split display's band: a full-width, always-on-top window over part of the screen, moved
// step by step. 28 pixels at the bottom stay free for the desktop's panel. Screen pixels.
struct SplitBand {
    static constexpr int kBottomReserve = 28;

    int top = 0;
    int bottom = 0;
    int phase = 0; // 0: anchored at the bottom edge, 1: anchored at the top edge

    /// The band when split display is switched on: the lower half of the usable height.
    static QRect InitialRect(QSize screen);
    /// Down (window down / next track): shrinks from the top, then flips to the upper half and grows.
    SplitBand MovedDown(int screenHeight, int step) const;
    /// Up (window up / previous track): grows upwards, never reaching the top edge in phase 0.
    SplitBand MovedUp(int screenHeight, int step) const;
    /// The window rectangle for this band on a screen of the given width.
    QRect Rect(int screenWidth) const { return QRect(0, top, screenWidth, bottom - top); }
};

} // namespace echoloop::app
