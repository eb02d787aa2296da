#pragma once

#include <optional>

namespace echoloop::player {

/// Who asked for a recording to be opened. The origin alone decides what happens to unsaved marks
/// and to the playlist flag, so every way into a recording behaves the same.
enum class OpenOrigin {
    Learner,         // the open dialog
    RecentFile,      // the frame's list of recent files
    Favourite,       // a favourite in the favourites and playlist dialog
    PlaylistEntry,   // the learner picked an entry of the playlist in that dialog
    PlaylistStep,    // Page Up/Down, or starting the playlist at its position
    PlaylistAdvance, // the playlist moving on by itself when a file has ended
    CommandLine,     // the file named when the program started
};

/// What became of an open.
enum class OpenOutcome {
    Opened,
    MarksKept, // the open recording's marks could not be saved (the learner was told): nothing opened
    Failed,    // the new file could not be opened (the learner was told, unless they cancelled it);
               // the recording open before stays as it was
};

/// What happens to unsaved marks of the recording open before.
enum class UnsavedMarks {
    Ask,        // the learner chose to leave it: asked whether to save
    SaveUnasked // the playlist moves on: saved without a question, as the learner cannot answer
};

struct OpenRules {
    UnsavedMarks unsavedMarks;
    std::optional<bool> playlistWhenOpened; // nullopt: the flag stays as it was
    std::optional<bool> playlistWhenNot;    // the open did not happen (marks kept or file failed)
};

OpenRules OpenRulesFor(OpenOrigin origin);

} // namespace echoloop::player
