// The view's side of the sentence texts. The subtitle bar and the dictation list are not built
// yet: these operations keep their callers' calls in place and do what applies without them.
#include "player/CRizeDUZuzerIvazidView.h"
#include "player/core/ViewTimerIds.h"

namespace ViewTimer = echoloop::player::ViewTimer;

void CRizeDUZuzerIvazidView::FollowSentenceInList(int) {
    // Nothing to follow without the dictation list.
}

void CRizeDUZuzerIvazidView::StartSubtitleTimer() {
    if (m_hasLyrics && (m_subtitleBar || m_dictationMode)) {
        m_timers->SetTimer(ViewTimer::Subtitle, ViewTimer::kSubtitlePeriodMs);
    }
}

void CRizeDUZuzerIvazidView::ToggleDictation(bool, bool, bool) {
    // The dictation list arrives with its own window; a remembered style cannot restore it yet.
}

void CRizeDUZuzerIvazidView::ToggleSubtitleBar() {
    // The subtitle bar arrives with its own drawing; a remembered style cannot restore it yet.
}
