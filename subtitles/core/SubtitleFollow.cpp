/*
 * Works out which lyric line, row or sentence to show or select, and when the follow timer should
 * fire next. The functions are pure: they use only their arguments and touch no widget or timer,
 * so the caller has to carry out the result. Sentences count from 1 and lyric lines from 0, hence
 * the steps of one between them.
 */
#include "subtitles/core/SubtitleFollow.h"

#include <algorithm>
#include <limits>

namespace echoloop::subtitles {

int SentenceToFollow(bool repeatMode, int currentSentence, int markCount, int foundAfterCursor) {
    if (repeatMode && currentSentence >= 1 && currentSentence < markCount) {
        return currentSentence;
    }
    return foundAfterCursor;
}

FollowStep DecideSubtitleFollow(const FollowInput& input) {
    FollowStep step;
    if (input.lineCount <= 0) {
        step.stop = true;
        return step;
    }
    const int sentence = std::max(input.sentence, 1);
    // With 5 lines, sentence 9 shows index 4, and sentence 0, raised to 1 above, shows index 0.
    step.lyricIndex = std::min(sentence - 1, input.lineCount - 1);
    if (input.sentence < 1 || !input.cursorMoving) {
        // Outside every sentence there is no end to wait for, and a cursor that stands still
        // never reaches one: look again at the pace of a row edit.
        step.nextMs = kFollowIdleMs;
        return step;
    }
    // Clamped while still 64 bits wide, so the cast to int cannot lose anything.
    const int64_t ms =
        std::clamp<int64_t>(input.msToSentenceEnd, kFollowMinMs, std::numeric_limits<int>::max());
    step.nextMs = static_cast<int>(ms);
    return step;
}

std::optional<int> LineForRow(int row, int lineCount) {
    const int line = std::max(row - 1, 0);
    if (row < 0 || line >= lineCount) {
        return std::nullopt;
    }
    return line;
}

bool HotTrackShowsRow(bool hasLyrics, bool subtitleBar, bool labelEditActive, bool playing) {
    return hasLyrics && subtitleBar && !labelEditActive && !playing;
}

bool BackspaceStepsBack(int cursorPosition, bool hasSelection) {
    return cursorPosition == 0 && !hasSelection;
}

std::optional<int> LineForSentence(bool hasLyrics, int sentence, int lineCount) {
    if (!hasLyrics || sentence < 1 || sentence > lineCount) {
        return std::nullopt;
    }
    return sentence - 1;
}

std::optional<int> RowAfterArrow(int row, bool down, int rowCount) {
    const int target = down ? row + 1 : row - 1;
    // With 4 rows, Down from 3 and Up from 1 both give nullopt.
    if (row < 0 || target < 1 || target >= rowCount) {
        return std::nullopt;
    }
    return target;
}

int SentenceForActivatedRow(int found, int markCount) {
    return (found < 1 || found > markCount) ? 1 : found;
}

} // namespace echoloop::subtitles
