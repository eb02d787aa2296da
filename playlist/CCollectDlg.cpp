/*
 * Keeps the playlist and its position between the settings, the dialog and playback. LoadPlaylist
 * fills the state, which the dialog window then works on directly; WriteBackPlaylist stores an
 * edited list, while ReloadPosition returns to the stored numbers. Playback asks for an index and
 * fetches the entry with it. Wherever the count is read or changed here, the position is passed
 * through TakeOverPosition afterwards, so the count must be set first.
 */
#include "playlist/CCollectDlg.h"

#include <algorithm>

#include <QCoreApplication>

#include "player/IPlayback.h"
#include "player/IPrompts.h"
#include "playlist/CollectDialogWindow.h"
#include "playlist/core/PlaylistOrder.h"
#include "playlist/core/PositionFile.h"
#include "settings/ISettingsStore.h"

using echoloop::playlist::TakeOverPosition;

void CCollectDlg::LoadPlaylist(const ISettingsStore& settings) {
    m_playlistCount = settings.Read(Keys::PlaylistCount);
    m_playlist.clear();
    m_playlist.reserve(m_playlistCount);
    for (int n = 0; n < m_playlistCount; ++n) {
        m_playlist.append(settings.ReadString(Keys::kPlaylistSection, Keys::EntryKey(n)));
    }
    m_sortType = settings.Read(Keys::PlaylistSortType);
    m_playlistPos = TakeOverPosition(settings.Read(Keys::PlaylistPos), m_playlistCount);
    m_shuffle = false;
    m_playlistModified = false;
}

// Needs both the prompts and the settings, as it dereferences them. The window lives only for this
// call; what must outlast it belongs in this object.
bool CCollectDlg::DoModal() {
    echoloop::playlist::CollectDialogWindow window(*this, m_playback, *m_settings, *m_prompts, m_window);
    const bool accepted = m_prompts->RunDialog(window);
    // A dialog that was answered without being shown ends here, as a shown one ends by a button.
    window.Finish(accepted);
    return window.result() == QDialog::Accepted;
}

int CCollectDlg::PlayableCount() const {
    // The count follows the dialog's list while m_playlist still holds the stored entries, so the
    // smaller one bounds the index. Three stored entries and five in the dialog give 3, two in the
    // dialog give 2.
    return std::max(0, std::min<int>(m_playlistCount, m_playlist.size()));
}

QString CCollectDlg::EntryAt(int index) const {
    return index >= 0 && index < m_playlist.size() ? m_playlist[index] : QString();
}

int CCollectDlg::ShufflePick(int count) {
    // The file that just played is the one still loaded; the learner wants to hear another.
    const int playing = m_playback.FileLoaded() ? int(m_playlist.indexOf(m_playback.LoadedRecording())) : -1;
    // playing is -1 when no file is loaded or the loaded one is not in the playlist, so no entry
    // is then marked as the one just heard.
    return echoloop::playlist::ShuffleIndex(static_cast<uint32_t>(m_shuffleDraws()), count, playing);
}

// A shuffled pick ignores the direction and leaves m_playlistPos alone; only a step moves the
// position.
int CCollectDlg::ChooseIndex(bool forward) {
    const int count = PlayableCount();
    if (m_shuffle) {
        return ShufflePick(count);
    }
    m_playlistPos = echoloop::playlist::StepIndex(m_playlistPos, count, forward);
    return m_playlistPos;
}

void CCollectDlg::WriteBackPlaylist(ISettingsStore& settings, const QStringList& items) {
    m_playlistCount = int(items.size());
    // Keys of a longer former list remain in the settings, so this count is what keeps
    // LoadPlaylist from reading them back.
    settings.Write(Keys::PlaylistCount, m_playlistCount);
    m_playlist = items;
    for (int n = 0; n < m_playlistCount; ++n) {
        settings.WriteString(Keys::kPlaylistSection, Keys::EntryKey(n), items[n]);
    }
    // After deletions the position may point past the end.
    m_playlistPos = TakeOverPosition(m_playlistPos, m_playlistCount);
}

// Brings back the stored count too, since the dialog changes it and PlayableCount depends on it.
void CCollectDlg::ReloadPosition(const ISettingsStore& settings) {
    m_playlistCount = settings.Read(Keys::PlaylistCount);
    m_sortType = settings.Read(Keys::PlaylistSortType);
    m_playlistPos = TakeOverPosition(settings.Read(Keys::PlaylistPos), m_playlistCount);
}

QString CCollectDlg::SaveAtExit(ISettingsStore& settings) {
    QString lost;
    // The position file's place is derived from the first entry, so an empty playlist has none to
    // write.
    if (m_playlistCount != 0 && !m_playlist.isEmpty()) {
        const auto outcome = echoloop::playlist::WritePositionFile(
            echoloop::playlist::PositionFileForEntry(m_playlist.first()), {m_playlistPos, m_sortType});
        if (!outcome.Written()) {
            lost = QCoreApplication::translate("CCollectDlg", "没能记下播放列表放到了哪里：%1")
                       .arg(outcome.reason);
        }
    }
    // Written even when the position file failed, so the settings still hold the place; the
    // failure only travels back as text.
    settings.Write(Keys::PlaylistPos, m_playlistPos);
    settings.Write(Keys::PlaylistSortType, m_sortType);
    return lost;
}
