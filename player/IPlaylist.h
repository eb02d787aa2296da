#pragma once

#include <QString>

class ISettingsStore;

// What the player needs of the playlist: whether it runs, how many entries it has, and the moves
// the tick and the play commands ask for. The playlist feature implements it and owns every
// transition from one entry to the next.
class IPlaylist {
public:
    virtual ~IPlaylist() = default;

    /// Entries playback can use.
    virtual int PlayableCount() const = 0;
    /// Whether playback goes on through the playlist when a file ends.
    virtual bool Active() const = 0;
    virtual void SetActive(bool active) = 0;
    /// Opens the entry at the playlist's position and plays it (play with nothing open).
    virtual void StartAtPosition() = 0;
    /// The tick saw the open file end while the playlist runs: the next entry is due.
    virtual void RequestAdvance() = 0;
    /// Moves on to the next entry when one was requested and the automatic advance is on.
    virtual void AdvanceIfRequested() = 0;
    /// The playlist is moving on (a message about it may be open): the tick waits.
    virtual bool Advancing() const = 0;
    /// The automatic advance switch of the preferences.
    virtual void SetAutoAdvance(bool on) = 0;
    /// The favourites and playlist dialog.
    virtual void OnFavourites() = 0;
    /// Keeps the playlist's place at exit; why it could not be written, empty when it was.
    virtual QString SaveAtExit(ISettingsStore& settings) = 0;
};
