#pragma once

#include <cstdint>

#include "resume/core/ResumeEntry.h"

namespace echoloop::resume {

/// The player's state at the moment a recording is closed.
struct PlayerPlace {
    int sentence = 1;
    int sentenceCount = 0; ///< sentences the marks make (marks − 1), 0 without marks
    int speed = 100;
    bool repeatMode = false;
    uint32_t cursor = 0; ///< frames
    uint32_t length = 0; ///< the recording's length, frames
};

/// A cursor this close to the end (frames) means the recording was heard to its end.
inline constexpr uint32_t kHeardToEndFrames = 5000;

/// What to remember of a recording being closed: its sentence (at least 1), the speed only where
/// the player uses one (repeat mode with sentences; else 100), repeat mode, and the cursor,
/// except that a recording heard to its end in normal mode comes back at its start. Any thread.
ResumePlace PlaceToRemember(const PlayerPlace& now);

/// What to restore of a remembered place into a recording that now has sentenceCount sentences and
/// length frames: the sentence when it still exists, else sentence 1 (the marks were cut anew);
/// the speed within 60-140 in repeat mode with sentences, else 100; repeat mode as it was; the
/// cursor when it lies inside the recording, else 0. Any thread.
ResumePlace PlaceToRestore(const ResumePlace& remembered, int sentenceCount, uint32_t length);

} // namespace echoloop::resume
