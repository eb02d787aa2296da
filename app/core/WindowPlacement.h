#pragma once

#include <QRect>

namespace echoloop::app {

// How the main window comes back at start from the stored VIEW placement keys.
struct WindowPlacement {
    static constexpr int kNeverSaved = 1999;
    static constexpr int kMaximised = 3;
    static constexpr int kNormal = 1;

    QRect rect;             // the normal-position rectangle, screen pixels
    bool maximised = false; // shown maximised over rect
    bool centre = false;    // centred on the screen after being placed

    /// maximizedState is VIEW/MAXIMIZED; left/top/right/bottom the stored normal rectangle
    /// (right and bottom exclusive, as stored).
    static WindowPlacement FromStored(int maximizedState, int left, int top, int right, int bottom);
};

} // namespace echoloop::app
