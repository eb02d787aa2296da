// The view's playlist playback: stepping through the playlist, starting it, the move to the next
// file after one has ended, the playlist and shuffle toggles, and the favourites dialog.
#include <QScopedValueRollback>

#include "player/CRizeDUZuzerIvazidView.h"
#include "playlist/CCollectDlg.h"

int CRizeDUZuzerIvazidView::PlaylistCount() const {
    return m_collectDlg.PlayableCount();
}

bool CRizeDUZuzerIvazidView::SaveMarksUnasked() {
    if (!m_marksDirty) {
        return true;
    }
    // A save that did not happen keeps the marks in memory and the file open.
    if (!SaveMarks()) {
        return false;
    }
    m_marksDirty = 0;
    return true;
}

void CRizeDUZuzerIvazidView::StepPlaylist(bool forward) {
    if (PlaylistCount() <= 1) {
        return;
    }
    m_playlistActive = 1;
    if (!SaveMarksUnasked()) {
        return;
    }
    m_mediaPath = m_collectDlg.EntryAt(m_collectDlg.ChooseIndex(forward));
    // An entry that cannot be opened was reported; the file still loaded is not played instead.
    if (OpenMediaFile()) {
        StartPlayback();
    }
}

void CRizeDUZuzerIvazidView::StartPlaylistAtPosition() {
    m_playlistActive = 1;
    m_mediaPath = m_collectDlg.EntryAt(m_collectDlg.m_playlistPos);
    if (!m_mediaPath.isEmpty()) {
        OpenMediaFile();
    }
    if (m_fileLoaded) {
        StartPlayback();
    }
}

void CRizeDUZuzerIvazidView::AdvancePlaylist() {
    if (!m_autoJump) {
        m_advancePlaylist = 0;
        return;
    }
    if (!m_advancePlaylist || m_advancing) {
        return;
    }
    // Saving and opening may tell the learner of a failure, and the message's event loop keeps
    // the tick running: the request is taken now and the tick waits until the move is over, so
    // one end of a file moves on once.
    m_advancePlaylist = 0;
    const QScopedValueRollback<bool> advancing(m_advancing, true);
    if (!SaveMarksUnasked()) {
        m_playlistActive = 0;
        return;
    }
    bool opened = true;
    if (PlaylistCount() <= 1) {
        OnStop(); // back to the start: a one-file playlist plays its file again
    } else {
        m_mediaPath = m_collectDlg.EntryAt(m_collectDlg.ChooseIndex(true));
        opened = OpenMediaFile();
    }
    if (opened) {
        if (m_repeatMode) {
            SelectCurrentSentence();
        }
        StartPlayback();
    } else {
        // The entry was reported; going on would ask again at every following entry that fails
        // and play the old file meanwhile. The playlist stops here; Page Down skips the entry.
        m_playlistActive = 0;
    }
}

void CRizeDUZuzerIvazidView::OnPlaylistToggle() {
    m_playlistActive = !m_playlistActive;
    if (m_playlistActive && !m_fileLoaded && PlaylistCount() > 0) {
        StartPlaylistAtPosition();
    }
}

void CRizeDUZuzerIvazidView::OnShuffleToggle() {
    m_collectDlg.m_shuffle = !m_collectDlg.m_shuffle;
}

void CRizeDUZuzerIvazidView::OnFavourites() {
    m_collectDlg.DoModal();
    m_labelEditActive = 0;
}
