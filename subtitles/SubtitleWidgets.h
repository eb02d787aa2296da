#pragma once

#include "player/IPlayerEvents.h"

class CRizeDUZuzerIvazidView;

namespace echoloop::subtitles {

// The subtitle bar and the dictation list as children of the player: placed where the player's
// layout puts them, the list given the focus with the window, and the list let go while the texts
// it writes into still live.
class SubtitleWidgets : public IPlayerEvents {
public:
    explicit SubtitleWidgets(CRizeDUZuzerIvazidView& view) : m_view(view) {}
    ~SubtitleWidgets() override;

    void ChildrenPlaced(const player::ViewLayout& layout) override;
    void FocusChanged(bool focused) override;

private:
    CRizeDUZuzerIvazidView& m_view;
};

} // namespace echoloop::subtitles
