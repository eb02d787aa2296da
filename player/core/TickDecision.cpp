/*
 * Decides what one tick of the repeat loop does, from a snapshot and without side effects.
 * DecideTick rules out a busy player, normal mode and a play not yet begun, then hands over to one
 * of two helpers: one starts the pause when a play has ended, the other chooses what follows when
 * that pause is done. The caller carries out the step and the flags beside it.
 */
#include "player/core/TickDecision.h"

#include "engine/IEditor.h"
#include "player/core/RepeatMath.h"

namespace echoloop::player {
namespace {

namespace EditorState = echoloop::engine::EditorState;

TickDecision StartPauseAfterPlay(const TickState& s, bool morePlays) {
    TickDecision d;
    d.pauseMs = morePlays ? PauseBetweenPlays(s.sentenceMs, s.pausePercent, s.speed)
                          : PauseAfterLastPlay(s.sentenceMs, s.pausePercent);
    // The limit is exclusive: 500 ms still gives a plain pause with the too-short flag set, 501 ms
    // a take.
    d.step = s.followRead && d.pauseMs > kShortestPauseForTakeMs ? TickStep::StartTakeAndPause
                                                                 : TickStep::StartPause;
    d.pauseTooShortForTake = s.followRead && d.step == TickStep::StartPause;
    return d;
}

// With follow-read this runs over several ticks while pauseDone stays set: first the take is
// finished, then its replay is waited for, and only an idle recorder lets the loop go on.
TickDecision AfterPause(const TickState& s, bool morePlays) {
    TickDecision d;
    d.stopSubtitleFollow = morePlays;
    if (s.followRead && s.recorderState == EditorState::Recording) {
        d.step = TickStep::FinishTake; // the pause stays done until the take's replay has ended
        return d;
    }
    if (s.followRead && s.recorderState != EditorState::Idle) {
        d.step = TickStep::Wait; // the take is being played back
        return d;
    }
    d.restoreRecorderVolume = s.followRead;
    if (morePlays) {
        d.step = TickStep::PlayAgain;
        return d;
    }
    // Five marks make four sentences, so sentence 4 is the last. A file without marks also counts
    // as finished, but not in follow-read.
    const bool lastSentence = s.sentence == s.markCount - 1;
    d.requestPlaylistAdvance =
        s.playlistActive && s.playlistHasEntries && (lastSentence || (!s.followRead && s.markCount == 0));
    d.step =
        s.playlistActive && s.sentence >= s.markCount ? TickStep::HoldForNextFile : TickStep::NextSentence;
    return d;
}

} // namespace

TickDecision DecideTick(const TickState& s) {
    TickDecision d;
    if (s.busy) {
        d.step = TickStep::Busy;
        return d;
    }
    if (!s.repeatMode) {
        d.step = TickStep::StopAtEnd;
        return d;
    }
    if (!s.playStarted) {
        return d;
    }
    // Compared unsigned: a count taken below 0 by "back to the start" means no plays are left.
    const bool morePlays = static_cast<uint32_t>(s.repeatCount) < static_cast<uint32_t>(s.repeatTimes);
    if (s.pauseDone) {
        return AfterPause(s, morePlays);
    }
    if (s.pauseRunning) {
        return d;
    }
    return StartPauseAfterPlay(s, morePlays);
}

} // namespace echoloop::player
