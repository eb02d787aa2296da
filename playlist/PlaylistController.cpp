// The playlist feature: stepping through the playlist, starting it, the move to the next file
// after one has ended, the playlist and shuffle switches, and the favourites dialog.
#include "playlist/PlaylistController.h"

#include <QScopedValueRollback>

#include "player/CommandRegistry.h"
#include "player/IPlayback.h"
#include "player/core/CommandIds.h"
#include "settings/ISettingsStore.h"

namespace echoloop::playlist {

namespace Cmd = player::Cmd;
using player::OpenOrigin;
using player::OpenOutcome;

PlaylistController::PlaylistController(IPlayback& playback, IPrompts* prompts, ISettingsStore* settings,
                                       QWidget* window)
    : m_collectDlg(playback, prompts, settings, window), m_playback(playback), m_settings(settings) {
    if (m_settings) {
        m_collectDlg.LoadPlaylist(*m_settings);
        m_autoJump = m_settings->Read(Keys::PrefAutoJump);
    }
}

void PlaylistController::RegisterCommands(CommandRegistry& r) {
    r.Add(Cmd::Favourites, {[this] { OnFavourites(); }});
    r.Add(Cmd::WindowUpOrPreviousTrack, {[this] { StepPlaylist(false); }});
    r.Add(Cmd::WindowDownOrNextTrack, {[this] { StepPlaylist(true); }});
    r.Add(Cmd::StartPlaylist, {[this] { OnPlaylistToggle(); }, [this] { return m_playlistActive == 1; }});
    r.Add(Cmd::ShufflePlaylist, {[this] { OnShuffleToggle(); }, [this] { return m_collectDlg.m_shuffle; }});
    r.Add(Cmd::PlaylistAutoJump, {[this] { OnAutoJumpToggle(); }, [this] { return m_autoJump != 0; }});
}

int PlaylistController::PlayableCount() const {
    return m_collectDlg.PlayableCount();
}

QString PlaylistController::SaveAtExit(ISettingsStore& settings) {
    return m_collectDlg.SaveAtExit(settings);
}

void PlaylistController::StepPlaylist(bool forward) {
    if (PlayableCount() <= 1) {
        return;
    }
    // An entry that cannot be opened was reported; the file still loaded is not played instead.
    const QString entry = m_collectDlg.EntryAt(m_collectDlg.ChooseIndex(forward));
    if (m_playback.OpenRecording(entry, OpenOrigin::PlaylistStep) == OpenOutcome::Opened) {
        m_playback.StartPlayback();
    }
}

void PlaylistController::StartAtPosition() {
    m_playlistActive = 1;
    if (const QString entry = m_collectDlg.EntryAt(m_collectDlg.m_playlistPos); !entry.isEmpty()) {
        m_playback.OpenRecording(entry, OpenOrigin::PlaylistStep);
    }
    if (m_playback.FileLoaded()) {
        m_playback.StartPlayback();
    }
}

void PlaylistController::AdvanceIfRequested() {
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
    if (PlayableCount() <= 1) {
        // Back to the start: a one-file playlist plays its file again, its marks kept as they are.
        if (!m_playback.SaveMarksUnasked()) {
            m_playlistActive = 0;
            return;
        }
        m_playback.OnStop();
    } else if (m_playback.OpenRecording(m_collectDlg.EntryAt(m_collectDlg.ChooseIndex(true)),
                                        OpenOrigin::PlaylistAdvance) != OpenOutcome::Opened) {
        return; // told; the playlist stopped there, and Page Down skips the entry
    }
    if (m_playback.RepeatMode()) {
        m_playback.SelectCurrentSentence();
    }
    m_playback.StartPlayback();
}

void PlaylistController::OnPlaylistToggle() {
    m_playlistActive = !m_playlistActive;
    if (m_playlistActive && !m_playback.FileLoaded() && PlayableCount() > 0) {
        StartAtPosition();
    }
}

void PlaylistController::OnShuffleToggle() {
    m_collectDlg.m_shuffle = !m_collectDlg.m_shuffle;
}

void PlaylistController::OnAutoJumpToggle() {
    // A preference switched from the menu is written at once.
    m_autoJump = !m_autoJump;
    if (m_settings) {
        m_settings->Write(Keys::PrefAutoJump, m_autoJump);
    }
}

void PlaylistController::OnFavourites() {
    m_collectDlg.DoModal();
    m_playback.ModalDialogClosed();
}

} // namespace echoloop::playlist
