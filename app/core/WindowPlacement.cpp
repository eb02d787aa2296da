#include "app/core/WindowPlacement.h"

namespace echoloop::app {

WindowPlacement WindowPlacement::FromStored(int maximizedState, int left, int top, int right, int bottom) {
    WindowPlacement placement;
    placement.rect = QRect(left, top, right - left, bottom - top);
    placement.maximised = maximizedState == kMaximised;
    // A minimised or any other saved state comes back normal; only a never-saved one is centred.
    placement.centre = maximizedState == kNeverSaved;
    return placement;
}

} // namespace echoloop::app
