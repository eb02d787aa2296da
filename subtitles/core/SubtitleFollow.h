#pragma once

#include <cstdint>
#include <optional>

namespace echoloop::subtitles {

// The decisions behind the subtitle bar and the dictation list following playback: which lyric
// line to show, when to look again, which rows a pointer or a key may act on.

/// The follow timer's first period after a play starts or the bar is shown.
inline constexpr int kFollowStartMs = 200;
/// Its period after a row edit, and whenever the cursor stands still or lies in no sentence.
inline constexpr int kFollowIdleMs = 1000;
/// The shortest period while playing: a cursor a frame before a sentence's end must not make the
/// timer fire back to back.
inline constexpr int kFollowMinMs = 10;

/// What the follow timer sees when it fires.
struct FollowInput {
    int sentence = 0;            // the sentence holding the cursor (cursor + 1 frame), 0 for none
    int lineCount = 0;           // lines in the lyric list
    bool cursorMoving = false;   // instance 1 plays, so its cursor reaches the sentence's end
    int64_t msToSentenceEnd = 0; // from the cursor to that sentence's end mark; unused without one
};

/// What it does about it.
struct FollowStep {
    bool stop = false;  // nothing to show: the timer stays off
    int lyricIndex = 0; // the lyric line to show
    int nextMs = 0;     // when to fire again
};

/// The sentence the follow timer shows: in repeat mode the sentence being repeated (the cursor
/// rests on its end mark between two plays, which already belongs to the next one), otherwise
/// the one found after the cursor. Any thread.
int SentenceToFollow(bool repeatMode, int currentSentence, int markCount, int foundAfterCursor);

/// One fire of the follow timer: the line of the sentence under the cursor (the first line
/// outside every sentence, the last when the lyric list is shorter), and a period that ends at
/// that sentence's end while playing, never below kFollowMinMs; kFollowIdleMs while the cursor
/// stands still or lies in no sentence. Any thread.
FollowStep DecideSubtitleFollow(const FollowInput& input);

/// The lyric line that row `row` of the dictation list stands for when its text is shown in the
/// bar: row r is line r - 1, and row 0 (the header) line 0; nullopt when the lyric list has no
/// such line. Any thread.
std::optional<int> LineForRow(int row, int lineCount);

/// Whether pointing at a row shows its line in the bar: only with a lyric list and the bar shown,
/// while no row is being edited and instance 1 does not play (it is stopped or paused), so
/// pointing never fights the follow timer. Any thread.
bool HotTrackShowsRow(bool hasLyrics, bool subtitleBar, bool labelEditActive, bool playing);

/// Whether Backspace in a row's editor steps to the previous sentence instead of deleting: only
/// with the caret at the very start and nothing selected. Any thread.
bool BackspaceStepsBack(int cursorPosition, bool hasSelection);

/// The lyric line that shows sentence's text: line sentence - 1; nullopt without lyrics, for no
/// sentence (0) and past the lyric list. Any thread.
std::optional<int> LineForSentence(bool hasLyrics, int sentence, int lineCount);

/// The row that Up (down false) or Down in row's editor goes to: the sentence row above or below,
/// never the header row 0 nor past the last of rowCount rows; nullopt where there is none. Any
/// thread.
std::optional<int> RowAfterArrow(int row, bool down, int rowCount);

/// The sentence a row activated in repeat mode selects, from the sentence found one thousand
/// frames after the row's time: sentence 1 when none or one past the mark list was found.
/// Any thread.
int SentenceForActivatedRow(int found, int markCount);

} // namespace echoloop::subtitles
