#pragma once

#include <cstdint>

namespace echoloop::player {

/// What the 50 ms tick sees of the player when it decides what comes next.
struct TickState {
    bool busy = false; // instance 1 or the speed player is playing
    bool repeatMode = false;
    bool playStarted = false; // instance 1 or the speed player was started (and has ended)
    int repeatCount = 0;      // plays of the sentence so far
    int repeatTimes = 0;      // plays wanted
    bool pauseRunning = false;
    bool pauseDone = false;
    bool followRead = false;
    int recorderState = 0;  // an EditorState; read only when a follow-read pause is done
    int64_t sentenceMs = 0; // the current sentence's length; read only when idle in repeat mode
    int pausePercent = 0;
    int speed = 100;
    bool playlistActive = false;
    bool playlistHasEntries = false;
    int sentence = 1;
    int markCount = 0;
};

/// The one thing the tick does next.
enum class TickStep {
    Busy,              // a player is playing: nothing, not even the playlist's advance
    Wait,              // idle, but nothing to start yet (no play began, a pause or a replay runs)
    StopAtEnd,         // normal mode: the play has ended
    StartPause,        // a play has ended: start the pause after it
    StartTakeAndPause, // ... and record the learner's take meanwhile
    FinishTake,        // the pause is over while a take records: stop it, play it back when voiced
    PlayAgain,         // the pause is over and more plays are to come
    NextSentence,      // the pause after the last play is over: on to the next sentence
    HoldForNextFile,   // ... but the playlist's file has no sentence after this one: stay
};

struct TickDecision {
    TickStep step = TickStep::Wait;
    uint32_t pauseMs = 0;                // StartPause, StartTakeAndPause
    bool stopSubtitleFollow = false;     // first, the subtitle follow stops (a replay restarts it)
    bool restoreRecorderVolume = false;  // first, the recorder's output returns to the play volume
    bool requestPlaylistAdvance = false; // with NextSentence or HoldForNextFile: the next file is due
    bool pauseTooShortForTake = false;   // StartPause with follow-read on: no take fits the pause
};

/// Pauses no longer than this are too short for a take. Milliseconds.
inline constexpr uint32_t kShortestPauseForTakeMs = 500;

/// The tick's next step for state. Any thread.
TickDecision DecideTick(const TickState& state);

} // namespace echoloop::player
