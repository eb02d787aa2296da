#pragma once

#include <QList>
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
    /// A rectangle of no or absurd size (a corrupt or edited file) gives the first-run size.
    static WindowPlacement FromStored(int maximizedState, int left, int top, int right, int bottom);

    /// rect moved (and shrunk if need be) onto the screen it overlaps most, the first screen when
    /// it overlaps none: a window saved on a monitor since unplugged must not stay invisible.
    /// screens are the screens' available areas; none leaves rect as it is.
    static QRect FittedOnto(const QRect& rect, const QList<QRect>& screens);
};

} // namespace echoloop::app
