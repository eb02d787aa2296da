#pragma once

#include "player/IPlaylist.h"
#include "playlist/CCollectDlg.h"

class IPrompts;
class QWidget;
class CommandRegistry;
class IPlayback;

namespace echoloop::playlist {

// The playlist feature: the favourites and playlist dialog's data, whether the playlist runs, and
// every move from one entry to the next (stepped by the learner, or on by itself when a file ends).
// It asks the player to open and play through IPlayback.
class PlaylistController : public IPlaylist {
public:
    /// window: the dialog's parent; prompts and settings may be null where no dialog is shown.
    PlaylistController(IPlayback& playback, IPrompts* prompts, ISettingsStore* settings, QWidget* window);

    /// The playlist's commands, registered next to their handlers below.
    void RegisterCommands(CommandRegistry& commands);

    // IPlaylist
    int PlayableCount() const override;
    bool Active() const override { return m_playlistActive != 0; }
    void SetActive(bool active) override { m_playlistActive = active ? 1 : 0; }
    void StartAtPosition() override;
    void RequestAdvance() override { m_advancePlaylist = 1; }
    void AdvanceIfRequested() override;
    bool Advancing() const override { return m_advancing; }
    void SetAutoAdvance(bool on) override { m_autoJump = on ? 1 : 0; }
    QString SaveAtExit(ISettingsStore& settings) override;

    /// Page Up/Down outside the split display: the previous or next entry, opened and played.
    void StepPlaylist(bool forward);
    void OnPlaylistToggle();
    void OnShuffleToggle();
    void OnAutoJumpToggle();
    /// The favourites and playlist dialog (F5).
    void OnFavourites() override;

    // The dialog object carries the playlist for the player's whole life.
    CCollectDlg m_collectDlg;
    int m_playlistActive = 0;
    int m_advancePlaylist = 0; // the tick saw the file end: the next entry is due
    int m_autoJump = 1;        // the preference: move on by itself when a file ends

private:
    IPlayback& m_playback;
    ISettingsStore* m_settings;
    // A message box runs its own event loop, in which the tick keeps firing.
    bool m_advancing = false; // moving on (a message may be open): the tick waits
};

} // namespace echoloop::playlist
