#pragma once

#include <random>

#include <QString>
#include <QStringList>

class CRizeDUZuzerIvazidView;
class ISettingsStore;

// The favourites and playlist object the view keeps for its whole life: the playlist, its position,
// sort type and shuffle flag live here, and the dialog window ("收藏夹与播放列表") is built from it
// afresh for every showing. The view's playback reads the same fields.
class CCollectDlg {
public:
    explicit CCollectDlg(CRizeDUZuzerIvazidView* view) : m_view(view) {}

    /// Reads the playlist, its position and sort type from the settings (the view's construction).
    void LoadPlaylist(const ISettingsStore& settings);
    /// Shows the dialog modally; true when it closed with OK (or an open or play that counts as OK).
    bool DoModal();

    /// The entries playback may use: the stored ones, fewer while the dialog holds unsaved edits.
    int PlayableCount() const;
    /// The stored entry at index, empty beyond the stored entries.
    QString EntryAt(int index) const;
    /// The index of the next (or previous) entry to play: a shuffled pick, or the position stepped
    /// with wrap-around and kept. PlayableCount must be above 0.
    int ChooseIndex(bool forward);
    /// A shuffled pick among the first count entries: never the entry of the file loaded now when
    /// there are others to choose.
    int ShufflePick(int count);

    /// Writes items as the stored playlist: PLAYLIST/COUNT and F0 ... (keys beyond stay).
    void WriteBackPlaylist(ISettingsStore& settings, const QStringList& items);
    /// Cancel: count, position and sort type as the settings hold them (the entries stay).
    void ReloadPosition(const ISettingsStore& settings);
    /// Shutdown: the position file beside the first entry, then PLAYLISTPOS and SORTTYPE. Why
    /// the position file could not be written, empty when it was.
    QString SaveAtExit(ISettingsStore& settings);

    // ===== state (the view's playback and the dialog window use it directly) =====
    QStringList m_playlist;          // stored entries, full paths in playing order
    int m_playlistCount = 0;         // entries; while the dialog is open, the items of its playlist list
    int m_playlistPos = 0;           // current entry, 0-based
    int m_sortType = 0;              // a playlist::SortType
    bool m_shuffle = false;          // never stored
    bool m_playlistModified = false; // the dialog's playlist list was edited (until the program ends)
    CRizeDUZuzerIvazidView* m_view;

private:
    // Seeded once: picks in quick succession are as random as picks far apart.
    std::mt19937 m_shuffleDraws{std::random_device{}()};
};
