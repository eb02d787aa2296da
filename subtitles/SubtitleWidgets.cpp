#include "subtitles/SubtitleWidgets.h"

#include "player/CRizeDUZuzerIvazidView.h"
#include "player/core/ViewLayout.h"
#include "subtitles/CDictationList.h"
#include "subtitles/CSubtitleBar.h"

namespace echoloop::subtitles {

SubtitleWidgets::~SubtitleWidgets() {
    // The list reports its edits into the player's texts: it goes while they live.
    if (CDictationList*& list = m_view.m_lyricList) {
        list->EndEdit();
        delete list;
        list = nullptr;
    }
}

void SubtitleWidgets::ChildrenPlaced(const player::ViewLayout& layout) {
    if (CSubtitleBar* bar = m_view.m_barWidget) {
        bar->setGeometry(m_view.m_subtitleRect);
        bar->setVisible(m_view.m_subtitleBar != 0);
    }
    if (CDictationList* list = m_view.m_lyricList) {
        // Switched off, the list keeps its rows but takes no room and no focus.
        list->setGeometry(layout.list);
        list->setVisible(m_view.m_dictationMode != 0);
    }
}

void SubtitleWidgets::FocusChanged(bool) {
    if (m_view.m_dictationMode && m_view.m_lyricList) {
        m_view.m_lyricList->TakeFocus();
    }
}

} // namespace echoloop::subtitles
