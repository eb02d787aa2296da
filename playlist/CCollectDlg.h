#pragma once

#include <random>

#include <QString>
#include <QStringList>

class IPlayback;
class IPrompts;
class ISettingsStore;
class QWidget;

// The favourites and playlist object the playlist feature keeps for the player's whole life: the
// playlist, its position, sort type and shuffle flag live here, and the dialog window
// ("收藏夹与播放列表") is built from it afresh for every showing.
class CCollectDlg {
public:
    /// The dialog opens recordings through playback, over window; prompts and settings may be null
    /// where no dialog is ever shown.
    CCollectDlg(IPlayback& playback, IPrompts* prompts, ISettingsStore* settings, QWidget* window)
        : m_playback(playback), m_prompts(prompts), m_settings(settings), m_window(window) {}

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

private:
    IPlayback& m_playback;
    IPrompts* m_prompts;
    ISettingsStore* m_settings;
    QWidget* m_window;
    // Seeded once: picks in quick succession are as random as picks far apart.
    std::mt19937 m_shuffleDraws{std::random_device{}()};
};
