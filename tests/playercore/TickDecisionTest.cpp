/*
 * Checks the decision taken on a player tick: wait, start a pause, record or finish a take, play
 * again, or move on. Cases start from one common state and change a few fields, so a row shows
 * just what matters to it. DecideTick takes that state and returns a step with its side requests,
 * which are compared one by one.
 */
#include "player/core/TickDecision.h"

#include <gtest/gtest.h>

#include "engine/IEditor.h"

namespace echoloop::player {
namespace {

namespace EditorState = engine::EditorState;

// A sentence of 3 s in repeat mode, played once of three, the pause not started.
TickState Played() {
    // Unchanged, this state gives a 3000 ms pause between plays, as one play of three is done and
    // the pause is 100 % of the sentence at normal speed.
    TickState s;
    s.repeatMode = true;
    s.playStarted = true;
    s.repeatCount = 1;
    s.repeatTimes = 3;
    s.sentenceMs = 3000;
    s.pausePercent = 100;
    s.speed = 100;
    s.sentence = 1;
    s.markCount = 5; // four sentences
    return s;
}

// The defaults are expectations too: a row that leaves out a flag requires it to be false, and a
// left-out pause must be 0.
struct Case {
    const char* name;
    TickState state;
    TickStep step;
    uint32_t pauseMs = 0;
    bool stopSubtitleFollow = false;
    bool restoreRecorderVolume = false;
    bool requestPlaylistAdvance = false;
};

// Applies the change to a fresh copy, so no row affects another.
template <typename F> TickState With(F change) {
    TickState s = Played();
    change(s);
    return s;
}

const Case kCases[] = {
    {"a player is busy", With([](TickState& s) { s.busy = true; }), TickStep::Busy},
    {"normal mode, the play ended", With([](TickState& s) { s.repeatMode = false; }), TickStep::StopAtEnd},
    {"repeat mode, nothing was started", With([](TickState& s) { s.playStarted = false; }), TickStep::Wait},
    {"a pause runs", With([](TickState& s) { s.pauseRunning = true; }), TickStep::Wait},
    {"pause between plays", Played(), TickStep::StartPause, 3000},
    {"the pause between plays follows the speed", With([](TickState& s) { s.speed = 80; }),
     TickStep::StartPause, 3750},
    {"the pause after the last play does not", With([](TickState& s) {
         // Three plays of three are done, so speed 80 no longer stretches the pause: 3000 ms, not
         // 3750.
         s.speed = 80;
         s.repeatCount = 3;
     }),
     TickStep::StartPause, 3000},
    {"a count below 0 has no plays left", With([](TickState& s) {
         // 10 % of 3000 ms is 300. A pause between plays at speed 80 would be 375, so the result
         // shows that the count is treated as finished.
         s.repeatCount = -1;
         s.pausePercent = 10;
         s.speed = 80;
     }),
     TickStep::StartPause, 300},
    {"follow-read records in a pause over 500 ms", With([](TickState& s) {
         // The limit is exclusive: 501 ms at 100 % starts a take, 500 ms does not.
         s.followRead = true;
         s.sentenceMs = 501;
     }),
     TickStep::StartTakeAndPause, 501},
    {"but not in one of exactly 500 ms", With([](TickState& s) {
         s.followRead = true;
         s.sentenceMs = 500;
     }),
     TickStep::StartPause, 500},
    {"nor in a zero pause", With([](TickState& s) {
         s.followRead = true;
         s.pausePercent = 0;
     }),
     TickStep::StartPause, 0},
    {"the pause is over: play again", With([](TickState& s) { s.pauseDone = true; }), TickStep::PlayAgain, 0,
     true},
    {"the pause is over while a take records", With([](TickState& s) {
         // The take is finished first; the sentence is not played again on this tick.
         s.pauseDone = true;
         s.followRead = true;
         s.recorderState = EditorState::Recording;
     }),
     TickStep::FinishTake, 0, true},
    {"the take is being played back", With([](TickState& s) {
         s.pauseDone = true;
         s.followRead = true;
         s.recorderState = EditorState::Playing;
     }),
     TickStep::Wait, 0, true},
    {"the take's replay has ended", With([](TickState& s) {
         // The recorder state keeps its default, neither Recording nor Playing, so the sentence
         // plays again and the recorder volume is restored.
         s.pauseDone = true;
         s.followRead = true;
     }),
     TickStep::PlayAgain, 0, true, true},
    {"all plays done: the next sentence", With([](TickState& s) {
         // With the pause over, a count of 3 out of 3 moves on instead of playing again.
         s.pauseDone = true;
         s.repeatCount = 3;
     }),
     TickStep::NextSentence},
    {"the last sentence of a playlist file", With([](TickState& s) {
         // Sentence 4 is the last, since five marks make four sentences. The playlist must be
         // active and have entries before an advance is requested; the next row lacks entries and
         // requests none.
         s.pauseDone = true;
         s.repeatCount = 3;
         s.sentence = 4;
         s.playlistActive = true;
         s.playlistHasEntries = true;
     }),
     TickStep::NextSentence, 0, false, false, true},
    {"the last sentence, the playlist empty", With([](TickState& s) {
         s.pauseDone = true;
         s.repeatCount = 3;
         s.sentence = 4;
         s.playlistActive = true;
     }),
     TickStep::NextSentence},
    {"a playlist file without marks", With([](TickState& s) {
         // Without marks there is no next sentence to go to, so the step holds while the playlist
         // is asked to advance.
         s.pauseDone = true;
         s.repeatCount = 3;
         s.markCount = 0;
         s.playlistActive = true;
         s.playlistHasEntries = true;
     }),
     TickStep::HoldForNextFile, 0, false, false, true},
    {"a playlist file without marks, with follow-read", With([](TickState& s) {
         // With follow-read on, the same state restores the recorder volume on this tick and does
         // not ask for the advance.
         s.pauseDone = true;
         s.repeatCount = 3;
         s.markCount = 0;
         s.playlistActive = true;
         s.playlistHasEntries = true;
         s.followRead = true;
     }),
     TickStep::HoldForNextFile, 0, false, true, false},
};

TEST(TickDecision, WhatTheTickDoesNext) {
    for (const Case& c : kCases) {
        const TickDecision d = DecideTick(c.state);
        EXPECT_EQ(d.step, c.step) << c.name;
        EXPECT_EQ(d.pauseMs, c.pauseMs) << c.name;
        EXPECT_EQ(d.stopSubtitleFollow, c.stopSubtitleFollow) << c.name;
        EXPECT_EQ(d.restoreRecorderVolume, c.restoreRecorderVolume) << c.name;
        EXPECT_EQ(d.requestPlaylistAdvance, c.requestPlaylistAdvance) << c.name;
    }
}

// The learner is told when follow-read is on but no take fits the pause, rather than left waiting.
TEST(TickDecision, APauseTooShortForATakeIsNamed) {
    const struct {
        bool followRead;
        int64_t sentenceMs;
        int pausePercent;
        bool tooShort;
    } cases[] = {
        {true, 3000, 0, true},   // the default INTERVAL 0
        {true, 500, 100, true},  // exactly 500 ms
        {true, 501, 100, false}, // a take is recorded
        {false, 3000, 0, false}, // follow-read off: nothing to say
        {false, 3000, 100, false},
    };
    for (const auto& c : cases) {
        // One play of three at normal speed, so the pause is simply sentenceMs * pausePercent /
        // 100.
        TickState s = Played();
        s.followRead = c.followRead;
        s.sentenceMs = c.sentenceMs;
        s.pausePercent = c.pausePercent;
        EXPECT_EQ(DecideTick(s).pauseTooShortForTake, c.tooShort)
            << c.followRead << " " << c.sentenceMs << " ms at " << c.pausePercent << " %";
    }
}

} // namespace
} // namespace echoloop::player
