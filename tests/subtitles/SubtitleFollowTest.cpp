/*
 * Checks the small decisions that keep the shown subtitle line and the selected row in step with
 * playback. They are plain functions of numbers and flags, so tables of inputs and answers
 * suffice, with no timer or window. Sentences count from 1 and lyric lines from 0, which puts
 * sentence n on line n - 1; sentence 0 means the cursor is in none. Where there may be no answer,
 * an empty optional says so.
 */
#include "subtitles/core/SubtitleFollow.h"

#include <gtest/gtest.h>

namespace echoloop::subtitles {
namespace {

// The input holds the sentence, the number of lyric lines, whether the cursor moves, and the
// milliseconds to the sentence's end; the expected step holds the stop flag, the line and the wait
// before the next fire.
struct FollowCase {
    const char* name;
    FollowInput input;
    FollowStep expected;
};

const FollowCase kFollowCases[] = {
    // 441 frames before the end of sentence 2 in a 44100 Hz file are 10 ms.
    {"the next fire is at the end of the sentence", {2, 4, true, 10}, {false, 1, 10}},
    {"a long way to the end", {1, 4, true, 2500}, {false, 0, 2500}},
    {"a frame before the end does not fire back to back", {3, 4, true, 0}, {false, 2, kFollowMinMs}},
    {"before the first or after the last mark: the first line, at the idle pace",
     {0, 4, true, -900},
     {false, 0, kFollowIdleMs}},
    {"a cursor that stands still never reaches the end", {2, 4, false, 10}, {false, 1, kFollowIdleMs}},
    {"a lyric list shorter than the marks shows its last line", {5, 3, true, 40}, {false, 2, 40}},
    {"an empty lyric list stops the timer", {2, 0, true, 10}, {true, 0, 0}},
};

TEST(DecideSubtitleFollow, ShowsTheSentencesLineAndWaitsForItsEnd) {
    for (const FollowCase& c : kFollowCases) {
        const FollowStep step = DecideSubtitleFollow(c.input);
        EXPECT_EQ(step.stop, c.expected.stop) << c.name;
        // Once the timer is to stop, the line and the wait mean nothing, so they are not compared.
        if (!c.expected.stop) {
            EXPECT_EQ(step.lyricIndex, c.expected.lyricIndex) << c.name;
            EXPECT_EQ(step.nextMs, c.expected.nextMs) << c.name;
        }
    }
}

// Five marks bound four sentences, so in repeat mode a current sentence from 1 to 4 is kept,
// whatever the cursor found. 5 and 0 lie outside that range and give way to the found sentence.
TEST(SentenceToFollow, RepeatModeKeepsTheSentenceBeingRepeated) {
    const struct {
        bool repeat;
        int current, markCount, found, sentence;
    } cases[] = {
        {true, 2, 5, 3, 2},  // the play ended on the mark that starts sentence 3
        {true, 4, 5, 0, 4},  // the last sentence's end lies in no sentence
        {false, 2, 5, 3, 3}, // without repeat mode the cursor decides
        {true, 5, 5, 1, 1},  // a sentence number past the marks is not trusted
        {true, 0, 5, 2, 2},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SentenceToFollow(c.repeat, c.current, c.markCount, c.found), c.sentence)
            << c.repeat << " " << c.current << " " << c.found;
    }
}

TEST(LineForRow, RowsStandForTheLineBeforeThemAndNeverPastTheList) {
    const struct {
        int row, lineCount;
        std::optional<int> line;
    } cases[] = {
        {0, 3, 0},
        {1, 3, 0},
        {3, 3, 2},
        {4, 3, std::nullopt}, // one row more than lines
        {0, 0, std::nullopt},
        {1, 0, std::nullopt}, // an emptied lyric list
        {-1, 3, std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(LineForRow(c.row, c.lineCount), c.line) << c.row << " of " << c.lineCount;
    }
}

// The first row is the one that shows; each of the others changes a single flag of it, so every
// condition is seen to block on its own.
TEST(HotTrackShowsRow, OnlyWhileStoppedOrPausedWithTheBarAndNoEdit) {
    const struct {
        bool hasLyrics, bar, editing, playing, shows;
    } cases[] = {
        {true, true, false, false, true},   {true, true, false, true, false},
        {false, true, false, false, false}, {true, false, false, false, false},
        {true, true, true, false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(HotTrackShowsRow(c.hasLyrics, c.bar, c.editing, c.playing), c.shows)
            << c.hasLyrics << c.bar << c.editing << c.playing;
    }
}

// With a selection Backspace has text to delete, so it does not step back even at position 0.
TEST(BackspaceStepsBack, OnlyAtTheVeryStartWithNothingSelected) {
    const struct {
        int cursor;
        bool selection, steps;
    } cases[] = {{0, false, true}, {0, true, false}, {1, false, false}, {5, true, false}};
    for (const auto& c : cases) {
        EXPECT_EQ(BackspaceStepsBack(c.cursor, c.selection), c.steps) << c.cursor << c.selection;
    }
}

// With five marks, 2 and 4 are kept; 0, -1 and 6 name no sentence and become 1, so activating a
// row always yields a sentence to go to.
TEST(SentenceForActivatedRow, FallsBackToTheFirstSentence) {
    const struct {
        int found, markCount, sentence;
    } cases[] = {{2, 5, 2}, {4, 5, 4}, {0, 5, 1}, {-1, 5, 1}, {6, 5, 1}};
    for (const auto& c : cases) {
        EXPECT_EQ(SentenceForActivatedRow(c.found, c.markCount), c.sentence) << c.found;
    }
}

// Nothing is clamped here: sentence 5 of 4 lines has no line, whereas DecideSubtitleFollow would
// show the last one.
TEST(LineForSentence, TheSentencesOwnLineOrNone) {
    const struct {
        bool hasLyrics;
        int sentence, lineCount;
        std::optional<int> line;
    } cases[] = {
        {true, 1, 4, 0},
        {true, 4, 4, 3},
        {true, 0, 4, std::nullopt}, // the cursor in no sentence: nothing, not the first line
        {true, 5, 4, std::nullopt}, // a lyric list shorter than the marks
        {false, 2, 4, std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(LineForSentence(c.hasLyrics, c.sentence, c.lineCount), c.line)
            << c.hasLyrics << " " << c.sentence << " of " << c.lineCount;
    }
}

// The row count includes the header at row 0, so 5 rows hold sentences 1 to 4. Down from 4 would
// be row 5 and up from 1 would be the header, and neither has a target. A row of -1 gets none
// either, although one step down from it would be 0.
TEST(RowAfterArrow, MovesBetweenSentenceRowsOnly) {
    const struct {
        int row;
        bool down;
        int rowCount;
        std::optional<int> target;
    } cases[] = {
        {1, true, 5, 2},
        {3, false, 5, 2},
        {4, false, 5, 3},
        {4, true, 5, std::nullopt},  // past the last row
        {1, false, 5, std::nullopt}, // never into the header row
        {0, true, 5, 1},             // from the header down to sentence 1
        {-1, true, 5, std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(RowAfterArrow(c.row, c.down, c.rowCount), c.target)
            << c.row << (c.down ? " down" : " up") << " of " << c.rowCount;
    }
}

} // namespace
} // namespace echoloop::subtitles
